// The real tutorials and help cards, on the real screens.
#include "board/BackpackBoard.h"
#include "board/BoardIncomeCalculator.h"
#include "board/ItemView.h"
#include "core/ConfigDatabase.h"
#include "core/D20Service.h"
#include "core/DailyCommissionSystem.h"
#include "core/MonsterStorageModel.h"
#include "core/RunStateManager.h"
#include "engine/Strings.h"
#include "narrative/NarrativeSystem.h"
#include "screens/EvolutionPanel.h"
#include "support/GameTest.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/GuideTopicAnchor.h"
#include "ui/Widgets.h"

#include <set>

using namespace dungeon;
using namespace engine;
using testing::HasSubstr;

namespace {

// Plays the first run of a new player, and reads all that the guide has to say on the way.
class GuideTourTest : public GameTest, public testing::WithParamInterface<Vec2i> {
protected:
    // Both have to happen here, since SetUp launches the game and StartApplication reads the flag
    // during that launch.
    GuideTourTest() {
        wantsTutorials = true;
        OverlayResources(FIXTURE_STORIES_DIR "/two_days");
    }
    // Replaces the default launch, so that the whole tour runs at the screen size of the
    // parameter.
    void SetUp() override { Launch(GetParam()); }

    void TourPreparation();
    void TourReception();

    // The topic's tutorial has to start by itself, and before any other.
    void Read(const std::string& topic) {
        SCOPED_TRACE(topic);
        const GuideCatalog::Entry* entry = GuideCatalog::Find(topic);
        ASSERT_TRUE(entry);
        // A topic without an intro has no tutorial to wait for, so only its help card is read.
        if (entry->HasIntro())
            ReadTutorial(*entry);
        ReadHelp(*entry);
        topicsRead.insert(topic);
    }

    // The limit of 60 seconds replaces the default of 600, so a tutorial that never starts fails
    // sooner.
    void TalkUntilTutorial() { TalkUntil(GuideHelpOverlay::IsShowing, 60); }

    // Looks for an option whose label contains the words and leaves it in the captured pointer for
    // the tap. While none is there, TalkUntil goes on tapping and takes the first option of any
    // other list, so the words have to be reachable along that path.
    void Choose(const std::string& words) {
        const Text* option = nullptr;
        TalkUntil([&] { return (option = FindOption(words)); }, 60);
        Wait(0.3f);
        Tap(*option);
        Settle();
    }

    std::set<std::string> topicsRead;

private:
    // Matches a part of the label, so the story may put more words around it. Gives null while no
    // sheet is open, which the caller takes as "not yet".
    static const Text* FindOption(const std::string& words) {
        if (const Node* sheet = TryFind("OptionSheet"))
            for (const Text* label : sheet->GetAllInChildren<Text>())
                if (label->IsLive() && label->text.find(words) != std::string::npos)
                    return label;
        return nullptr;
    }

    // Hidden anchors are passed over, because a tap or a highlight makes sense only on the screen
    // in front. It returns a reference and so throws when nothing fits.
    static GuideTopicAnchor& AnchorOf(const std::string& topic) {
        for (GuideTopicAnchor* anchor : Scenes::FindAll<GuideTopicAnchor>())
            if (anchor->IsVisible() && anchor->Topic() == topic)
                return *anchor;
        throw std::runtime_error("No anchor shows for " + topic + ".");
    }

    // Goes through the tutorial one tap per step, and checks each step before the tap that leaves
    // it.
    void ReadTutorial(const GuideCatalog::Entry& entry) {
        ASSERT_TRUE(StepUntil(GuideHelpOverlay::IsTutorial));
        ASSERT_EQ(GuideHelpOverlay::ActiveTopic(), entry.id);
        // The targets are either left out or given for each step, which keeps the index in the
        // loop within range.
        ASSERT_TRUE(entry.introTargets.empty() || entry.introTargets.size() == entry.intro.size());
        for (int step = 0; step < std::ssize(entry.intro); ++step) {
            SCOPED_TRACE(step);
            // A tap that follows the last one too soon is ignored, and the loop would then check
            // the same step twice.
            Wait(0.3f);
            Shoot(fmt::format("{}-{}", entry.id, step));
            // Without a list of targets the step's own number is the target: step 2 points at
            // target 2. With the list [1, 0], step 0 points at target 1.
            CheckStep(AnchorOf(entry.id), entry.introTargets.empty() ? step : entry.introTargets[step]);
            Tap("StepText");
        }
        ASSERT_FALSE(GuideHelpOverlay::IsShowing());
        Settle();
    }

    // Checks that a step points at something on screen, that its card leaves the target's centre
    // free, and that its text fits the card.
    static void CheckStep(const GuideTopicAnchor& anchor, int highlight) {
        // The archive has no list: it turns its pages and names the target itself.
        if (!anchor.highlights.empty()) {
            // With two highlights, 0 and 1 pass and 2 fails.
            ASSERT_THAT(highlight, testing::AllOf(testing::Ge(0), testing::Lt(std::ssize(anchor.highlights))));
        }
        const Node* target = anchor.TutorialTarget(highlight);
        ASSERT_TRUE(target && target->IsActiveInScene()) << "the step points at nothing";
        // Only the centre has to stay clear. A large target may still reach under the card.
        EXPECT_FALSE(Find("TutorialCard").ContainsScreenPoint(target->ScreenBounds().Centre()));
        const auto& text = *Find("TutorialScroll").GetInChildren<Text>();
        const Vec2 room = Find("TutorialScroll").Size();
        // The height is the one the text needs when wrapped to the width of the scroll area, so a
        // narrow screen can fail where a wide one passes.
        EXPECT_LE(text.PreferredHeight(room.x), room.y) << "the step has to be scrolled";
    }

    // Opens the help card through its real button. If something else lies over the button it gets
    // the tap, and the topic check fails.
    void ReadHelp(const GuideCatalog::Entry& entry) {
        Tap(*AnchorOf(entry.id).help);
        ASSERT_EQ(GuideHelpOverlay::ActiveTopic(), entry.id) << "the help button cannot be reached";
        Tap("GuideDetails");
        Shoot(entry.id + "-help");
        // The unfolded details have to end where the close button begins or before it, so that the
        // two never overlap in height.
        EXPECT_GE(Find("DetailsScroll").ScreenBounds().min.y, Find("GuideClose").ScreenBounds().max.y);
        Tap("GuideClose");
        Settle();
    }

    // The width in the name keeps the pictures of the three screen sizes apart, as in
    // "guide-1024-talk-help".
    void Shoot(const std::string& name) { Screenshot(fmt::format("guide-{}-{}", GetParam().x, name)); }
};

// Visits the screens of the preparation in an order in which each one can be opened from the last.
// Leaving a screen is followed by Settle, so that the next tap is not lost.
void GuideTourTest::TourPreparation() {
    Read("preparation");
    Tap("AltarButton");
    Read("altar");
    Tap("NewMonster");
    Read("shop");

    // Puts a monster straight into storage, so that the first slot has something to drag.
    MonsterStorageModel::Instance().Add(101);
    Tap("StorageButton");
    Read("storage");
    // The drag is a press held for 0.4 seconds, a move and a release, sent as separate events as a
    // finger would.
    Press(Find("StorageSlot_1").ScreenBounds().Centre());
    Wait(0.4f);
    MoveTo(Find("A5").ScreenBounds().Centre());
    Release(Find("A5").ScreenBounds().Centre());
    Settle();
    // The decompose and evolution steps below need this monster on the board; front() would have
    // nothing to return without it.
    ASSERT_EQ(BackpackBoard::Instance()->Items().size(), 1u);

    Tap("AltarButton");
    Tap("ReturnMonster");
    Read("decompose");
    // Leaves the decompose screen without confirming, since the evolution screen takes the same
    // monster from the board.
    PressKey(Key::Back);
    Settle();
    Tap("BackpackButton");
    Read("backpack");
    UI().Open<EvolutionPanel>(BackpackBoard::Instance()->Items().front()->Item()->Uid);
    Read("evolution");
    PressKey(Key::Back);
    Settle();
    Tap("PlayerButton");
    Read("player_status");
    Tap("PlayerBack");
    Settle();
}

// Follows one visitor of the two-day story from the first options to the confirmed route. The
// quoted words are parts of that story's options, so a change to the story has to be matched here.
void GuideTourTest::TourReception() {
    Tap("StartReception");
    TalkUntil([] { return TryFind("OptionSheet"); });
    Read("talk");
    Tap("CharacterArchiveButton");
    Read("archive");
    PressKey(Key::Back);
    Settle();

    Choose("交谈");
    Choose("问面具");
    TalkUntilTutorial();
    Read("dice");
    Tap("ContinueButton");
    Choose("先聊到这里");
    Choose("查看委托");
    Read("commission");
    Tap("AcceptCommission");
    Read("route");
    // A5 is the tile on which TourPreparation dropped the monster.
    Tap("A5");
    Read("route_detail");
    Tap("ConfirmRoute");
    Settle();
}

TEST_P(GuideTourTest, EveryTopicIsTaughtOnItsScreenAndPointsAtSomethingShown) {
    // Turns every further visitor away, and confirms the dice and the settlements.
    const auto playUntilTutorial = [this] {
        // The condition also plays: it acts on the screen it finds and returns true only once a
        // tutorial shows. TalkUntil supplies the taps on options and dialogue in between.
        TalkUntil(
            [this] {
                // Comes first, so that no button is tapped while a tutorial is up.
                if (GuideHelpOverlay::IsShowing())
                    return true;
                if (TryFind("AcceptCommission")) {
                    // The key steps a frame and changes the screen, so the buttons are looked up
                    // afresh on the next call.
                    PressKey(Key::Back);
                    return false;
                }
                // While the settlement topic is unread and its button shows, none of the three is
                // tapped, which leaves the screen open until its tutorial starts. Once it has been
                // seen, any of them that exists is tapped.
                for (const char* button : {"ContinueButton", "CompleteSettlement", "StartReception"})
                    if (TryFind(button) && (GuideHelpOverlay::HasSeen("settlement") || !TryFind("CompleteSettlement")))
                        Tap(button);
                return false;
            },
            120);
    };

    StartNewGame();
    Read("player_type");
    CreateCharacter();
    TalkUntilTutorial();
    // A fatal assertion ends only the helper it stands in. This wrapper ends the test as well, so
    // that the tour does not go on from the wrong screen.
    ASSERT_NO_FATAL_FAILURE(TourPreparation());
    ASSERT_NO_FATAL_FAILURE(TourReception());
    playUntilTutorial();
    Read("settlement");
    playUntilTutorial();
    Read("thought");
    // Declines the thought, so that the days run on to the succession.
    Tap("NoThought");
    playUntilTutorial();
    Read("succession");

    // The two loops check both directions: a topic added to the catalog needs a stop on this tour,
    // and an anchor needs a topic that the catalog knows.
    for (const GuideCatalog::Entry& entry : GuideCatalog::Entries())
        EXPECT_THAT(topicsRead, testing::Contains(entry.id));
    for (const GuideTopicAnchor* anchor : Scenes::FindAll<GuideTopicAnchor>())
        EXPECT_TRUE(GuideCatalog::Find(anchor->topic)) << anchor->topic;
}

// The sizes cover the shapes 16:9, 4:3 and 20:9, where cards and targets have different room.
INSTANTIATE_TEST_SUITE_P(Screens, GuideTourTest,
                         testing::Values(Vec2i{1920, 1080}, Vec2i{1024, 768}, Vec2i{2400, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

// Compares the numbers written in the guide's prose with those the rules work out. No story is
// overlaid here, so the texts are held against the game's own data.
class GuideFiguresTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ReachFirstPreparation();
    }

    // An unknown topic gives an empty text, so that the comparison fails with the topic's name.
    static std::string TextOf(const std::string& topic) {
        const GuideCatalog::Entry* entry = GuideCatalog::Find(topic);
        return entry ? Join(entry->intro, "\n") + Join(entry->main, "\n") + Join(entry->details, "\n") : "";
    }
};

TEST_F(GuideFiguresTest, TheFiguresQuotedAreThoseOfTheRules) {
    using namespace BoardIncomeCalculator;
    using fmt::format;
    const CheckBalance& dice = D20Service::Balance();
    const NarrativeRules& rules = Narrative().LoadedRules();
    const int terrain = TileAffinityConfig::GetAdaptedIncome(SpecialTileType::OreBlock);
    const auto percent = [](Level monster) {
        // Rounds instead of cutting off, so that a factor stored slightly below its decimal value
        // does not lose a percent.
        return std::lround(100 * DailyCommissionSystem::RankFactor(Level::D, monster));
    };
    // Climbs from 0 to the first chance that bears the word. If that were 35, the result would be
    // the word followed by "35%起". A word that is never used stops at 100.
    const auto leastChance = [](const std::string& word) {
        int chance = 0;
        while (chance < 100 && NarrativeSystem::Difficulty(chance) != word)
            ++chance;
        return format("{}{}%起", word, chance);
    };
    std::vector<std::string> deadlines;
    for (const ScheduleConfig& phase : ConfigDatabase::Require().Schedules)
        deadlines.push_back(std::to_string(phase.deadlineDay));
    const std::string dueDays = format("分期在第{}天", Join(deadlines, "、"));
    // The two limits split the totals into three bands. With severeMax 5 and lightMax 10, 11 and
    // more is unhurt, 6 to 10 is light and 5 or less is severe.
    const std::string injuries = format("合计{}及以上无伤，{}至{}轻伤，{}及以下重伤", dice.lightMax + 1,
                                        dice.severeMax + 1, dice.lightMax, dice.severeMax);
    const int bonus = Narrative().BuildCheckContext("information", "MY", "perception", 0, true).attributeBonus;
    // Taking the bonus from the attribute gives the value at which the bonus is zero. A perception
    // of 7 with a bonus of 2 would give 5.
    const std::string neutral = format("属性比{}高多少", CurrentRun().player.perception - bonus);

    PlayerBuildState pupil;
    int growth = 0;
    // Each round trains with new strings, so a refusal comes from the limit on growth and not from
    // a repeat. The bound of 100 ends the loop if no limit applies.
    while (growth < 100 && pupil.TrainInformation(std::to_string(growth), std::to_string(growth), "perception", true))
        ++growth;

    // Pairs a topic with words its text has to contain. Some quotes keep the punctuation after the
    // number, which makes the match exact: "＋1。" is not found in "＋10。".
    const std::vector<std::pair<std::string, std::string>> quotes{
        {"preparation", format("契约分{}个阶段", deadlines.size())},
        {"preparation", dueDays},
        {"preparation", format("最多放{}只", BackpackBoard::MaxMonsters)},
        {"preparation", format("同类魔物＋{}，每挨着一只异类魔物＋{}", IncomeSameType, IncomeDiffType)},
        {"preparation", format("地形＋{}。", terrain)},
        {"storage", format("异类邻居＋{}，同类＋{}，每片合适的地形＋{}。", IncomeDiffType, IncomeSameType, terrain)},
        {"storage", format("能存{}只魔物，棋盘最多放{}只", MonsterStorageModel::Capacity, BackpackBoard::MaxMonsters)},
        {"altar", format("最多提供{}种", CurrentRun().monsterOffers.size())},
        {"altar", format("第{}阶段起A级", static_cast<int>(Level::A))},
        {"player_status", format("最多成长{}点", growth)},
        {"shop", format("存满{}只", MonsterStorageModel::Capacity)},
        {"evolution", format("一项属性−{0}，另一项＋{0}。", rules.evolutionDelta)},
        {"talk", format("每天有{}点", RunStateManager::InitialActionPoint)},
        {"talk", format("每天只有{}点", RunStateManager::InitialActionPoint)},
        {"dice", format("{}至100是大成功，1至{}是大失败", dice.criticalMin, dice.fumbleMax)},
        {"dice", format("一个{}至{}的点数", dice.fumbleMax + 1, dice.criticalMin - 1)},
        {"dice", Join({leastChance("极易"), leastChance("轻松"), leastChance("一般"), leastChance("困难")}, "，")},
        {"dice", injuries},
        {"route_detail", injuries},
        {"route_detail", format("检定＋{0}；每低一级则−{0}。", dice.levelStep)},
        {"route_detail", format("检定再−{}，", dice.severePenalty)},
        {"commission", format("相同得{}%，差一级{}%，差两级{}%，差三级{}%", percent(Level::D), percent(Level::C),
                              percent(Level::B), percent(Level::A))},
        {"archive", format("不超过{}点", rules.successionNearGap)},
        {"settlement", dueDays},
        {"player_type",
         format("一项为{}，其余两项为{}", PlayerBuildState::AptitudeAttribute, PlayerBuildState::BaseAttribute)},
        {"player_type", neutral},
        {"player_status", neutral},
        {"dice", neutral},
    };
    for (const auto& [topic, quote] : quotes)
        EXPECT_THAT(TextOf(topic), HasSubstr(quote)) << topic;
}

TEST_F(GuideFiguresTest, EachTerrainIsSaidToSuitTheTypesThatItPays) {
    const std::map<SpecialTileType, std::string> names{{SpecialTileType::OreBlock, "矿脉"},
                                                       {SpecialTileType::HumusPool, "腐殖池"},
                                                       {SpecialTileType::PrisonBlock, "囚牢"},
                                                       {SpecialTileType::RiftBlock, "裂隙"}};
    // A terrain in the configuration that has no name above makes at() throw, so a new one cannot
    // go unnoticed.
    for (const auto& [tile, suited] : BackpackBoard::Instance()->TileConfig()->entries) {
        std::vector<std::string> types;
        std::ranges::transform(suited, std::back_inserter(types), DailyCommissionSystem::TypeName);
        // The closing punctuation pins the end of the list, so a type too many in the text fails
        // as well as one missing. The order has to be that of the configuration.
        EXPECT_THAT(TextOf("preparation"),
                    testing::ContainsRegex(names.at(tile) + "适合" + Join(types, "、") + "(；|。)"));
    }
}

} // namespace
