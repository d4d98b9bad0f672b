/*
 * Tests how the story acts on the game and the game on the story: actions, checks, items,
 * commissions, settlements and endings. Most tests play to a certain point, then choose options or
 * hand Narrative() an action through Act, and compare the run, the saved story, the toasts or the
 * error text. Checks are settled by ConfirmDice with a chosen number. CurrentRun() and
 * Adventurer() give access to the live state, which tests also write to directly in order to set
 * up a case. Replaced resources are written before Launch, so that the game started there is the
 * one that uses them.
 */
#include "board/BackpackBoard.h"
#include "board/ItemView.h"
#include "board/PlacedItem.h"
#include "core/ConfigDatabase.h"
#include "core/DailyCommissionSystem.h"
#include "core/Events.h"
#include "core/Ids.h"
#include "core/SystemManager.h"
#include "engine/storage/Record.h"
#include "narrative/ReceptionTest.h"
#include "screens/BackpackPanel.h"
#include "screens/CommissionPanel.h"
#include "screens/DailySettlementPanel.h"
#include "screens/DiceCheckPanel.h"
#include "screens/EndingCredits.h"
#include "screens/PlayerBuildPanel.h"
#include "screens/RouteSelectionPanel.h"
#include "ui/ToastManager.h"

#include <nlohmann/json.hpp>

#include <fstream>

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

class DirectorTest : public ReceptionTest {
protected:
    // Runs an action as the story would, with the prefix added here; error messages quote it with
    // that prefix.
    static void Act(const std::string& action) { Narrative().HandleAction("action:" + action); }
    // A reference into the live run, so assigning to it changes the adventurer.
    static int& Courage() { return Adventurer(Myth).currentSevenStats.at(SevenDimension::Courage); }
    static const std::vector<CommissionEntry>& Commissions() {
        return SystemManager::Instance().DailyCommission()->All();
    }

    // Sets a thought directly and marks it as confirmed for the current phase, in place of playing
    // up to the choice. It also moves the run to day 2.
    static void AdoptThought(int thought) {
        CurrentRun().currentDay = 2;
        CurrentRun().player.thought = thought;
        CurrentRun().player.thoughtConfirmedPhase = CurrentRun().currentPhase;
    }

    // Plays through two days, with a thought confirmed between them, up to the choice of a
    // successor. The ASSERT leaves only this helper, so a caller carries on after it fails.
    void ReachSuccession() {
        ReachMenu();
        ReachEvening();
        Choose("赔钱");
        ReadUntil([] { return Narrative().IsPreparing(); });
        Settle();
        ASSERT_TRUE(Narrative().ConfirmThought(-1));
        Tap("StartReception");
        RefuseCommission();
        ReadUntil([] { return UI().IsOpen<DailySettlementPanel>(); });
        Step();
        Tap("CompleteSettlement");
        ReadUntil([] { return Narrative().Stage() == NarrativeStage::EndingSelection; });
    }
};

TEST_F(DirectorTest, ATopicCostsAPointAndItsCheckTrainsInformsAndInfluences) {
    ReachMenu();
    const int perception = CurrentRun().player.perception;
    Choose("交谈");
    ReadToOptions();
    EXPECT_THAT(Options().front(), StartsWith("问面具\n<size=22><color=#6A4D27>（检定—感知　难度："));

    Choose("问面具");
    // 90 passes the check. The topic has taken one point, which leaves 4, and the attribute that
    // was tested grows by 1.
    ConfirmDice(90);
    EXPECT_EQ(CurrentRun().actionPoint, 4);
    EXPECT_EQ(CurrentRun().player.perception, perception + 1);
    Wait(1);
    EXPECT_EQ(Portrait(), "MY_hurt");

    Choose("鼓励她");
    EXPECT_THAT(Adventurer(Myth).validInfo, ElementsAre("批注\nMyth：是师父的批注。"));
    ConfirmDice(90);
    // The influence adds 10. At 60 courage nothing is lacking for the succession, which is why the
    // tendency in the toast turns to willing.
    EXPECT_EQ(Courage(), 60);
    EXPECT_TRUE(Toasts("Myth：勇气＋10；接任倾向：不感兴趣→容易接受"));
}

TEST_F(DirectorTest, AHurtPoseNeedsAnInjuryAndAHiddenOneShowsNoPortrait) {
    // The keys name places in the story. The first cue hides the portrait at the line awaited
    // below, and the second asks for the hurt pose.
    WriteResource("Narrative/portraitCues.json",
                  R"({"MY01.0.7": {"actor": "MY", "hide": true}, "MY01_TOPICS.c-0.1.8.0": {"pose": "hurt"}})");
    Launch();
    ReachFirstPreparation();
    PlaceMonster(Slime);
    Tap("StartReception");
    ReadUntil([] { return Line() == "她盯着地图。"; });
    Wait(1);
    EXPECT_EQ(Portrait(), "");

    Choose("交谈");
    Choose("问面具");
    ConfirmDice(90);
    Wait(1);
    EXPECT_EQ(Line(), "是师父的批注。");
    // The serious pose is shown in place of the hurt one that the cue asks for.
    EXPECT_EQ(Portrait(), "MY_serious");
}

TEST_F(DirectorTest, PointsThatTheStoryTakesAreToldButNotANewDaysPoints) {
    std::set<std::string> toasts;
    // Wraps a condition so that each poll also collects the texts on the screen, since a toast may
    // be gone by the time a test looks for it. The condition is captured by copy because the
    // returned function outlives the parameter.
    const auto watching = [&](const std::function<bool()>& condition) {
        return [&toasts, condition] {
            for (const std::string& text : ShownTexts())
                toasts.insert(text);
            return condition();
        };
    };
    // The condition never holds, so this collects for the whole time and StepUntil is expected to
    // return false.
    const auto watch = [&](float seconds) { EXPECT_FALSE(StepUntil(watching([] { return false; }), seconds)); };

    ReachMenu();
    Choose("交谈");
    Choose("问面具");
    ConfirmDice(90);
    watch(6);
    EXPECT_THAT(toasts, Contains("行动点-1"));

    Choose("先聊到这里");
    ReachEvening();
    ReadToOptions();
    ASSERT_EQ(CurrentRun().actionPoint, 4);
    // Forgets the toast of the topic's point. From here the points go from 4 to 5 with the new
    // day, and no toast may tell of it.
    toasts.clear();
    Choose("赔钱");
    ReadUntil(watching([] { return Narrative().IsPreparing(); }));
    watch(8);
    EXPECT_EQ(CurrentRun().actionPoint, 5);
    EXPECT_THAT(toasts, Each(Not(AnyOf(StartsWith("行动点+"), StartsWith("行动点-")))));
}

TEST_F(DirectorTest, AFailedCheckUnderTheMadmansThoughtRewardsAnotherAttribute) {
    ReachMenu();
    AdoptThought(2);
    Choose("交谈");
    Choose("问面具");
    // A roll of 6 fails the perception check. The bonus of 10 then goes to willpower, for Myth
    // only: perception and Ferdia get none.
    ConfirmDice(6);

    EXPECT_TRUE(Toasts("思维“地牢精神病人”生效"));
    EXPECT_TRUE(StepUntil([&] { return Line() == "挡灰用的。"; }));
    EXPECT_EQ(Narrative().BuildCheckContext("influence", "MY", "willpower", 0, true).thoughtBonus, 10);
    EXPECT_EQ(Narrative().BuildCheckContext("influence", "MY", "perception", 0, true).thoughtBonus, 0);
    EXPECT_EQ(Narrative().BuildCheckContext("influence", "FE", "willpower", 0, true).thoughtBonus, 0);
}

TEST_F(DirectorTest, TheOddsFollowTheKindTheAttributesAndTheThought) {
    // With an empty rules object the odds have to come out right without any entry from this file.
    WriteResource("Config/d100Rules.json", "{}");
    Launch();
    ReachMenu();
    // Inputs for the table below. Only Myth has known facts, and under thought 0 the same
    // influence check gives her a modifier of 15 and Ferdia -5.
    Adventurer(Ferdia).currentSevenStats[SevenDimension::Courage] = 81;
    Adventurer(Myth).validInfo = {"一", "二"};
    const struct {
        int thought;
        const char *kind, *actor, *attribute;
        int bonus;
        bool player;
        int target, modifier;
    } cases[] = {
        {-1, "information", "MY", "perception", 1, true, 65, 6 + 15},
        {-1, "personal", "MY", "", -9, false, 58, -24},
        {-1, "cooperate", "FE", "", 0, false, 62, 7},
        {-1, "revenge", "FE", "", 1, false, 35, 0},
        {-1, "revenge_gift", "FE", "", 9, false, 1, 0},
        {0, "influence", "MY", "willpower", 0, true, 60, 15}, // switches to the better attribute
        {0, "influence", "FE", "willpower", 0, true, 60, -5}, // too little is known
        {1, "influence", "MY", "willpower", 0, true, 60, 5},
        {1, "information", "MY", "willpower", 0, true, 65, -5},
    };
    for (const auto& c : cases) {
        // The thought is state of the run and not an argument of the check, so it is set again for
        // each row.
        AdoptThought(c.thought);
        const auto odds = Narrative().BuildCheckContext(c.kind, c.actor, c.attribute, c.bonus, c.player);
        EXPECT_EQ(std::pair(odds.target, odds.modifier), std::pair(c.target, c.modifier)) << c.kind << c.thought;
    }
}

TEST_F(DirectorTest, AttributeChangesStayInRangeAndFeelTheCakeOnlyAtTheUsualAmount) {
    ReachMenu();
    Courage() = 2;
    // Courage starts at 2 and stops at 0 instead of going negative.
    Act("attribute stat=courage direction=down");
    EXPECT_EQ(Courage(), 0);

    PlayerBuildState& player = CurrentRun().player;
    // Puts the cake's influence on Myth in force, for changes by the usual amount.
    player.influenceKey = "story:1";
    player.influenceActor = Myth;
    player.influenceCakeDefault = true;
    Act("attribute stat=courage");
    // Doubled spaces and a part without a key do no harm, and amount=config stands for the usual
    // amount. The two actions together raise courage from 0 to 4.
    Act("attribute  stat=courage amount=config =junk");
    EXPECT_EQ(Courage(), 4);
    // A stated amount counts as it is: 4 becomes 7.
    Act("attribute stat=courage amount=3");
    EXPECT_EQ(Courage(), 7);
    // The largest int on top of 7 would overflow a plain int sum, yet the result has to stop at
    // 100.
    Act("attribute stat=courage amount=2147483647");
    EXPECT_EQ(Courage(), 100);
}

TEST_F(DirectorTest, AFrameTellsTheNetChangeOfEachAttributeOnce) {
    ReachMenu();
    Courage() = 50;
    // Courage nets 5 - 2 = 3 and is told once. Lucidity nets 4 - 4 = 0 and is not told at all.
    Act("attribute stat=courage amount=5");
    Act("attribute stat=courage amount=2 direction=down");
    Act("attribute stat=lucidity amount=4");
    Act("attribute stat=lucidity amount=4 direction=down");
    Choose("交谈");

    std::vector<std::string> told;
    // Runs for the full eight seconds, as the condition stays false, and notes each different text
    // about Myth.
    EXPECT_FALSE(StepUntil(
        [&] {
            for (const std::string& text : ShownTexts())
                if (text.starts_with("Myth：") && !std::ranges::count(told, text))
                    told.push_back(text);
            return false;
        },
        8));
    ASSERT_THAT(told, ElementsAre(StartsWith("Myth：勇气＋3")));
    EXPECT_THAT(told.front(), Not(HasSubstr("理智")));
}

TEST_F(DirectorTest, AuthoringErrorsAreNamed) {
    ReachMenu();
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "未接线的剧情动作：action:dance"},
        {"attribute stat=luck", "未知七维属性：luck"},
        {"item kind=bone_trap", "道具入口未检查库存：action:item kind=bone_trap"},
        {"day phase=start number=3", "剧情日期与游戏日期不一致。"},
    };
    // The exact text is compared, because it is what tells an author which entry is wrong.
    for (const auto& [action, message] : cases)
        EXPECT_THAT([action = action] { Act(action); }, ThrowsMessage<std::exception>(StrEq(message)));

    // Sets the node that the next check looks up, and the error then names it.
    Act("check_context node=NOWHERE.1");
    EXPECT_THAT([] { Narrative().Check("influence", "MY", 0); },
                ThrowsMessage<std::exception>(StrEq("剧情检定没有对应节点配置：NOWHERE.1 / influence")));
    Adventurer(Myth).isDead = true;
    // The node is still unknown, but with a dead actor the check returns false instead of
    // throwing.
    EXPECT_FALSE(Narrative().Check("influence", "MY", 0));
}

TEST_F(DirectorTest, RulesThatLackAnActorsEntryNameIt) {
    // Starts from the fixture's complete rules and removes only Ferdia's entries, so that each
    // error comes from the entry that is gone.
    auto rules = nlohmann::ordered_json::parse(std::ifstream(FIXTURE_STORIES_DIR "/revenge/Narrative/rules.json"));
    for (const char* table : {"portraitVariants", "successionRules", "endingCG"})
        rules[table].erase("FE");
    WriteResource("Narrative/rules.json", rules.dump());
    Launch();
    StartNewGame();

    const auto names = [](const char* message) { return ThrowsMessage<std::runtime_error>(StrEq(message)); };
    EXPECT_THAT([] { Narrative().BasePortrait(Ferdia); },
                names("Narrative/rules 的 portraitVariants 缺少 FE 的 neutral。"));
    EXPECT_THAT([] { Narrative().AssessSuccession(Ferdia); }, names("Narrative/rules 的 successionRules 缺少 FE。"));
    // Sets the ending's actor, which the two calls for the picture and the name then look up. FE
    // exists but has no picture, and XX belongs to no adventurer.
    Act("ending kind=succession actor=FE");
    EXPECT_THAT([] { Narrative().EndingCGAddress(); }, names("Narrative/rules 的 endingCG 缺少 FE。"));
    Act("ending kind=succession actor=XX");
    EXPECT_THAT([] { Narrative().EndingActorName(); }, names("剧情结局的角色代号 XX 没有对应的冒险者。"));
}

TEST_F(DirectorTest, ADayActionForTodayKeepsTheCalendarAndTheEveningLetsTheVisitorGo) {
    ReachMenu();
    Tracked listener;
    int days = 0;
    NextDayEvent::Register(&listener, [&] { ++days; });

    // The number matches the current day, so the preparation opens without a next-day event. A
    // number that does not match is an error.
    Act("day phase=start number=1");
    EXPECT_EQ(days, 0);
    EXPECT_EQ(CurrentRun().currentDay, 1);
    EXPECT_TRUE(Narrative().IsPreparing());

    ASSERT_EQ(Narrative().Saved().departingVisitor, Myth);
    // The evening moves on to the settlement checks and lets the departing visitor go, with -1 for
    // nobody. The calendar still does not advance.
    Act("day phase=end");
    EXPECT_EQ(Narrative().Stage(), NarrativeStage::SettlementChecks);
    EXPECT_EQ(Narrative().Saved().departingVisitor, -1);
    EXPECT_EQ(days, 0);
}

TEST_F(DirectorTest, AnInstallmentIsAskedForOnceWhetherOrNotItCanBePaid) {
    ReachMenu();
    Tracked listener;
    std::vector<int> ended;
    PhaseEndedEvent::Register(&listener, [&](int phase) { ended.push_back(phase); });

    // Enough for the first installment with 1 left over. The second cannot be paid, so the cash
    // stays at 1 and no phase end is announced.
    CurrentRun().cash = ConfigDatabase::Instance()->GetInstallmentPayment(1) + 1;
    Act("fee phase=1");
    Act("fee phase=2");
    EXPECT_EQ(CurrentRun().cash, 1);
    // There is plenty of money now, but both phases have been asked for already, so neither takes
    // anything.
    CurrentRun().cash = 1'000'000;
    Act("fee phase=1");
    Act("fee phase=2");
    EXPECT_EQ(CurrentRun().cash, 1'000'000);
    EXPECT_THAT(ended, ElementsAre(1));
}

TEST_F(DirectorTest, TheLensRevealsTheBackgroundInTwoStepsAndTheStimulantGivesPoints) {
    ReachMenu();
    Give(ItemIds::Lens);
    Give(ItemIds::Stimulant);
    // Counted after the gift, since the run may hold lenses of its own.
    const int lenses = Narrative().ItemCount(ItemIds::Lens);

    UseFromBackpack(ItemIds::Stimulant);
    UseFromBackpack(ItemIds::Lens);
    EXPECT_EQ(CurrentRun().actionPoint, 7);
    EXPECT_THAT(Adventurer(Myth).investigationArchive, ElementsAre(HasSubstr("没画完")));

    // The second use replaces the first text, so the archive still has one entry, and it reveals
    // the attributes that matter for the succession.
    UseFromBackpack(ItemIds::Lens);
    EXPECT_THAT(Adventurer(Myth).investigationArchive, ElementsAre(HasSubstr("她画错的")));
    EXPECT_EQ(Narrative().RevealedSuccessionFocus(Myth), "主属性：勇气　副属性：理智");

    // Nothing is left to reveal, so the use is refused and the backpack stays open. The refused
    // lens is not spent, as the count at the end shows.
    UseFromBackpack(ItemIds::Lens);
    ASSERT_TRUE(UI().IsOpen<BackpackPanel>());
    UI().Close<BackpackPanel>();
    EXPECT_TRUE(Toasts("这名冒险者的灵魂宫殿貌似已经干干净净了"));

    RefuseCommission();
    // The next visitor has not been examined yet, but the two uses so far have reached the limit
    // for the day.
    UseFromBackpack(ItemIds::Lens);
    UI().Close<BackpackPanel>();
    EXPECT_TRUE(Toasts("灵魂透镜使用达到当前经营日上限"));
    EXPECT_EQ(Narrative().ItemCount(ItemIds::Lens), lenses - 2);
    EXPECT_EQ(Narrative().ItemCount(ItemIds::Stimulant), 0);
}

TEST_F(DirectorTest, AFalseRouteIsToldToTheStoryAndComesBackHurtAndUnpaid) {
    ReachMenu();
    // Sends Myth away, so that the false route goes to Ferdia.
    RefuseCommission();
    Choose("查看委托");
    Tap("AcceptCommission");
    // Backing out of the route choice returns to the commission, which can then be accepted again.
    PressKey(Key::Back);
    EXPECT_EQ(Narrative().Stage(), NarrativeStage::Commission);
    Step();
    Tap("AcceptCommission");
    RouteTo(FirstMonster());
    Wait(1);
    EXPECT_EQ(Line(), "指了假路。");
    ASSERT_THAT(Commissions(), ElementsAre(Field(&CommissionEntry::wrongRoute, true)));

    ConfirmDice(1);
    const SettlementData settlement = SavedStory().settlement.value();
    EXPECT_EQ(settlement.legacyCommissionIncome, 0);
    EXPECT_THAT(SavedStory().returnStates, ElementsAre(Pair(Ferdia, 2)));

    const int cash = CurrentRun().cash;
    // Called twice on purpose: the income and the installment may be booked only once.
    Narrative().CompleteSettlement(settlement);
    Narrative().CompleteSettlement(settlement);
    EXPECT_EQ(CurrentRun().cash, cash + settlement.totalIncome - ConfigDatabase::Instance()->GetInstallmentPayment(1));
}

// The story may come back to a commission that was routed already. The first route stands, and the story hears of it.
TEST_F(DirectorTest, ASecondRouteForTheSameCommissionChangesNothing) {
    ReachMenu();
    PlacedItem& boots = PlaceMonster(111);
    Choose("查看委托");
    ASSERT_EQ(Narrative().Stage(), NarrativeStage::Commission);
    // Kept from before the route, so that the story can be put back to this point later.
    const std::string atCommission = SavedStory().storyState;
    Tap("AcceptCommission");
    RouteTo(FirstMonster());
    ASSERT_TRUE(Toasts("委托接取成功"));
    ASSERT_FALSE(boots.IsResting());

    // Takes the story back to the commission while the run keeps the one already routed. The frame
    // is dropped because it belongs to the later state.
    RewriteSave([&](RunState& run) {
        NarrativeSaveData story = FromJson<NarrativeSaveData>(run.narrativeSave);
        story.storyState = atCommission;
        story.stage = NarrativeStage::Commission;
        story.frame.reset();
        run.narrativeSave = ToJson(story);
    });
    Continue();
    // Otherwise the first route's toast could be mistaken for a second one.
    ToastManager::Clear();
    ASSERT_TRUE(UI().IsOpen<CommissionPanel>());
    Tap("AcceptCommission");
    PlacedItem& second = *BackpackBoard::Instance()->Items().at(1)->Item();
    RouteTo(second);
    Wait(1);

    // The second route leads to another monster, but the story is told the result of the first.
    EXPECT_EQ(Line(), "指了真路。");
    EXPECT_FALSE(Toasts("委托接取成功"));
    EXPECT_THAT(Commissions(), ElementsAre(AllOf(Field(&CommissionEntry::targetMonsterId, Slime),
                                                 Field(&CommissionEntry::wrongRoute, false))));
    EXPECT_FALSE(second.IsResting());
}

// The backpack is answered while it is open.
TEST_F(DirectorTest, AnItemThatCannotServeIsRefusedAndTheStoryStaysWhereItWas) {
    ReachMenu();
    Choose("背包");
    ASSERT_EQ(Narrative().Stage(), NarrativeStage::Function);
    EXPECT_FALSE(Narrative().UseBagItem(ItemIds::Coin));
    EXPECT_TRUE(Toasts("该道具尚无可用的接待操作。"));
    // The stimulant is refused too while none is in stock, and the refused coin is not spent.
    EXPECT_FALSE(Narrative().UseBagItem(ItemIds::Stimulant));
    EXPECT_EQ(Narrative().ItemCount(ItemIds::Coin), 1);
    PressKey(Key::Back);

    ToastManager::Clear();
    Give(ItemIds::Lens);
    const int lenses = Narrative().ItemCount(ItemIds::Lens);
    // Two uses reveal something and the third is refused, so only two lenses are spent.
    for (int use = 0; use < 3; ++use)
        UseFromBackpack(ItemIds::Lens);
    ASSERT_TRUE(UI().IsOpen<BackpackPanel>());
    EXPECT_TRUE(Toasts("这名冒险者的灵魂宫殿貌似已经干干净净了"));
    EXPECT_EQ(Narrative().ItemCount(ItemIds::Lens), lenses - 2);
    PressKey(Key::Back);
    ReadToOptions();

    const Texts options = Options();
    // The item is checked before the story moves, so the option is turned down and the same
    // options stay on the screen.
    EXPECT_FALSE(Narrative().Choose({.text = "喝下醒神药剂", .param = 0}));
    EXPECT_TRUE(Toasts("背包里没有这件道具，请先在商店购买。"));
    Step(2);
    EXPECT_EQ(Narrative().Stage(), NarrativeStage::Playing);
    EXPECT_EQ(Options(), options);
}

TEST_F(DirectorTest, ARevengeOffersOnlyTheItemsInStock) {
    ReachMenu();
    ReachEvening();
    EXPECT_EQ(Line(), fmt::format("第一期的{}金币。", ConfigDatabase::Instance()->GetInstallmentPayment(1)));
    ReadToOptions();
    EXPECT_EQ(Portrait(), "FE_hurt");
    EXPECT_THAT(Options(), Contains("展开碎骨卷轴（需要：碎骨卷轴）"));
    EXPECT_EQ(Narrative().RevengeWarning(), "");
    Screenshot("talk_revenge");

    // No scroll is in stock, so choosing the option has no effect. After the gift the same choice
    // spends the scroll, kills Ferdia and leaves two residues.
    Choose("展开碎骨卷轴");
    EXPECT_FALSE(Adventurer(Ferdia).isDead);
    Give(ItemIds::BoneScroll);
    Step();
    Choose("展开碎骨卷轴");
    EXPECT_TRUE(Adventurer(Ferdia).isDead);
    EXPECT_EQ(Narrative().ItemCount(ItemIds::BoneScroll), 0);
    EXPECT_EQ(Narrative().ItemCount(ItemIds::Residue), 2);
}

TEST_F(DirectorTest, PlaceholdersAreFilledFromTheScheduleAndTheScene) {
    ReachMenu();
    const ConfigDatabase& config = *ConfigDatabase::Instance();
    int total = 0;
    // The amount owed is the sum of the installments of all phases.
    for (const ScheduleConfig& phase : config.Schedules)
        total += phase.installmentAmount;
    const std::string kind = DailyCommissionSystem::TypeName(config.Monsters.at(Slime).monsterType);

    const std::pair<const char*, std::string> cases[] = {
        {"27天后还【本局配置金额】", fmt::format("27天后还{}", total)},
        {"D20大失败", "D100的1～5大失败"},
        {"报酬展示：待定", "基础报酬：150金币"},
        {"目标需求：由委托配置显示", "目标类别：" + kind},
        {"目标需求：一勺烛泪", "目标需求：一勺烛泪"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Narrative().ExpandText(text), shown);
}

TEST_F(DirectorTest, ARunWithoutACharacterMakesOneBeforeItsFirstChoice) {
    ReachFirstPreparation();
    // Takes the character away, so that the panel for making one opens during the reception and
    // holds back the options until it is done.
    CurrentRun().player = {};
    Tap("StartReception");
    ReadUntil(PlayerBuildPanel::IsChoosing);
    EXPECT_THAT(Options(), IsEmpty());

    Step();
    CreateCharacter();
    ReadToOptions();
    EXPECT_EQ(Line(), "客人在等。");
}

TEST_F(DirectorTest, TheGapDecidesBetweenWillingDoubtfulAndHostile) {
    ReachMenu();
    // Courage falls short of 60 by the gap, and the target in these rows is 6 + 3 times the gap:
    // 6, 66 and 69. The tendency tips between a gap of 20 and one of 21, where the chance drops
    // from 50 to 0.
    const struct {
        int courage, gap, target, chance;
        const char* tendency;
    } cases[] = {{60, 0, 6, 100, "容易接受"}, {40, 20, 66, 50, "不感兴趣"}, {39, 21, 69, 0, "非常厌恶"}};
    for (const auto& c : cases) {
        Courage() = c.courage;
        const SuccessionAssessment standing = Narrative().AssessSuccession(Myth);
        EXPECT_EQ(std::tie(standing.gap, standing.target, standing.chance, standing.tendency),
                  std::tie(c.gap, c.target, c.chance, c.tendency));
    }
    // Courage is still 39 from the last row.
    EXPECT_EQ(Narrative().AssessSuccession(Myth).progress, "勇气 39 / ≥60　尚差21\n理智 50 / ≤50　已满足");
    // The succession gaps are cut out with or without spaces and with either arrow, and the
    // attribute change stays.
    EXPECT_EQ(NarrativeSystem::HidePrivateSuccessionProgress("接任差距 12 → 9\n勇气＋3接任差距3->0"), "勇气＋3");
}

TEST_F(DirectorTest, AWillingSuccessorAcceptsWhateverTheDieShows) {
    ReachSuccession();
    Courage() = 60;
    Adventurer(Ferdia).isDead = true;
    // A dead candidate cannot be previewed, so the selection stays open.
    Narrative().PreviewEndingCandidate(Ferdia);
    EXPECT_EQ(Narrative().Stage(), NarrativeStage::EndingSelection);

    Narrative().PreviewEndingCandidate(Myth);
    ASSERT_TRUE(Narrative().ConfirmSuccessor(Myth, "knowledge"));
    AwaitDice();
    EXPECT_FALSE(TryFind("CoinButton"));
    // The lowest roll is still accepted, since 60 courage leaves no gap.
    ConfirmDice(1);
    ReadUntil([] { return Narrative().IsTerminal(); });
    EXPECT_EQ(Narrative().Stage(), NarrativeStage::EndingCG);
    EXPECT_EQ(Narrative().EndingCGAddress(), "Art/Endings/MY");
}

TEST_F(DirectorTest, AFailedPersuasionGetsNoSecondTry) {
    ReachSuccession();
    Narrative().PreviewEndingCandidate(Myth);
    ASSERT_TRUE(Narrative().ConfirmSuccessor(Myth, "knowledge"));
    AwaitDice();
    // Read while the check is pending: it uses the attribute chosen for the persuasion.
    EXPECT_EQ(CurrentRun().pendingDice->playerAttribute, "knowledge");
    ConfirmDice(6);

    // After the failed roll the story goes straight on to its ending and the credits, with no
    // return to the selection.
    Choose("继续");
    EXPECT_EQ(Narrative().Ending(), "swallowed");
    EXPECT_TRUE(EndingCredits::IsShowing());
}

} // namespace
