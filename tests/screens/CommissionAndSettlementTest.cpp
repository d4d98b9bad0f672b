/*
 * Plays a commission from its panel through choosing a monster to the recorded entry, and the
 * daily settlement up to the next day. The first fixture runs with the story, which brings up the
 * panels and follows the player's stage; the second removes the story file, so the panels must
 * make the entry and pay by themselves. Tests change the contract in the configuration database
 * before opening the panel with its id.
 */
#include "board/BoardFixture.h"
#include "core/ConfigDatabase.h"
#include "core/DailyCommissionSystem.h"
#include "core/SystemManager.h"
#include "narrative/NarrativeSystem.h"
#include "screens/CommissionPanel.h"
#include "screens/DailySettlementPanel.h"
#include "screens/DescriptionPanel.h"
#include "screens/RouteSelectionPanel.h"

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

const std::vector<CommissionEntry>& Commissions() {
    return SystemManager::Instance().DailyCommission()->All();
}

class CommissionScreenTest : public BoardFixture {
protected:
    // Myth's, who wants a slime.
    void ReachTheFirstCommission() {
        // The talk has to be played through before the panel opens, and Settle lets the screen
        // come to rest before a test taps on it.
        Tap("StartReception");
        TalkUntil([] { return UI().IsOpen<CommissionPanel>(); });
        Settle();
    }
};

TEST_F(CommissionScreenTest, TheStorysWordingIsUsedUnlessItIsAPlaceholder) {
    // The contract is filled in before the panel opens, because the panel looks it up by id. The
    // id is passed as text here and as a number in the storyless tests; both must work.
    ContractConfig& contract = ConfigDatabase::Instance()->Contracts[900];
    contract.targetMonsterId = Goblin;
    contract.reward = 150;
    CommissionPanel& panel = *UI().Open<CommissionPanel>(std::string("900"));
    // Empty or placeholder wording gives way to the contract's own category and reward. Story
    // payment that already names the amount, such as 给你150, stands alone, while 一顿饭 gets 150 金币
    // added on a second line.
    const struct {
        const char *objective, *payment, *shownObjective, *shownPayment;
    } cases[] = {{"", "", "目标类别：哥布林类", "150 金币"},
                 {"（待主策配置）", "由委托配置显示", "目标类别：哥布林类", "150 金币"},
                 {"一只靴子", "给你150", "一只靴子", "给你150"},
                 {"一只靴子", "一顿饭", "一只靴子", "一顿饭\n150 金币"}};
    for (const auto& [objective, payment, shownObjective, shownPayment] : cases) {
        panel.SetTextContext(objective, payment);
        EXPECT_THAT(ShownTexts(), IsSupersetOf({shownObjective, shownPayment}));
    }
}

TEST_F(CommissionScreenTest, AButtonThatTheLayoutLacksIsReported) {
    // An empty view leaves both buttons unset, and each missing one must be logged, the close
    // button first.
    Scenes::CreateRoot("Bare").Add<CommissionPanel>(CommissionPanel::View{});
    EXPECT_THAT(TakeLog(Log::Level::Error),
                ElementsAre("[CommissionPanel] CloseButton 未赋值!", "[CommissionPanel] btn_AcceptCommission 未赋值!"));
}

TEST_F(CommissionScreenTest, ARouteCanBeWeighedTakenBackAndConfirmed) {
    const PlacedItem& slime = Put(Slime, {0, 0});
    Put(Cook, {3, 3});
    // This cook has already worked today, so two of the three monsters are rested, which the
    // screen shows as 2／3.
    Put(Cook, {3, 4}).UsedDay = CurrentRun().currentDay;
    // Measured before the route screen opens, to check later that going back returns the board to
    // the same place.
    const Vec2 home = Cell({0, 0});
    ReachTheFirstCommission();
    Tap("AcceptCommission");
    EXPECT_THAT(ShownTexts(), Shows("精神充沛 2／3"));
    // A resting monster cannot be sent, so tapping it opens no details.
    Tap(Cell({3, 4}));
    EXPECT_FALSE(UI().IsOpen<DescriptionPanel>());
    Drag(Cell({0, 0}), Cell({0, 3}));
    EXPECT_EQ(At({0, 0}), &slime) << "the board cannot be edited here";

    Tap(Cell({3, 3}));
    EXPECT_THAT(ShownTexts(), Contains("类别：不符　生还报酬：0金币\n当前伤势：无伤"));
    Tap("CloseDetails");
    Tap("ReturnToCommission");
    EXPECT_EQ(Narrative().Stage(), "commission");
    EXPECT_EQ(Cell({0, 0}), home);

    Tap("AcceptCommission");
    // The slime also covers {1, 0}, so a tap there selects it.
    Tap(Cell({1, 0}));
    EXPECT_THAT(ShownTexts(), Shows("类别：符合"));
    Tap("ConfirmRoute");
    EXPECT_FALSE(UI().IsOpen<CommissionPanel>());
    ASSERT_THAT(Commissions(), SizeIs(1));
    EXPECT_EQ(Commissions().front().targetUid, slime.Uid);
    // Confirming uses up the monster's day as well as recording the entry.
    EXPECT_TRUE(slime.IsResting());
}

TEST_F(CommissionScreenTest, ARestartComesBackToTheMonsterBeingWeighed) {
    Put(Cook, {3, 3});
    ReachTheFirstCommission();
    Tap("AcceptCommission");
    Tap(Cell({3, 3}));
    Launch();
    Continue();
    ASSERT_TRUE(StepUntil([] { return UI().IsOpen<DescriptionPanel>(); }));
    // The cook is not tapped again after the restart: the details reopen for it by themselves. It
    // is not the slime that was asked for, so the entry is marked as a wrong route.
    Tap("ConfirmRoute");
    ASSERT_THAT(Commissions(), SizeIs(1));
    EXPECT_TRUE(Commissions().front().wrongRoute);
}

TEST_F(CommissionScreenTest, OnlyItsButtonLeavesTheSettlementAndItPaysOnce) {
    Put(Slime, {0, 0});
    Tap("StartReception");
    TalkUntil([] {
        // Closing the commission panel whenever it comes up lets the day run on to its settlement
        // without accepting anything.
        UI().Close<CommissionPanel>();
        return UI().IsOpen<DailySettlementPanel>();
    });
    Settle();
    const int cash = CurrentRun().cash;
    EXPECT_THAT(ShownTexts(), Contains("今日收入\n<size=62>10</size> 金币"));
    Tap(Vec2{40, 300});
    PressKey(Key::Back);
    ASSERT_TRUE(UI().IsOpen<DailySettlementPanel>());

    const Button& button = *Find("CompleteSettlement").Get<Button>();
    Tap(button);
    // Raises the click once more without going through the screen, as a repeated press would. The
    // cash must still grow by 10 and not by 20.
    button.clicked.Raise();
    EXPECT_EQ(CurrentRun().cash, cash + 10);
    TalkUntil([] { return CurrentRun().currentDay == 2; });
}

class StorylessScreensTest : public BoardFixture {
protected:
    // The story file is taken away in the constructor, which GoogleTest runs before SetUp.
    StorylessScreensTest() { RemoveResource("Narrative/story27.json"); }
};

TEST_F(StorylessScreensTest, TheCommissionScreenMakesTheEntryItself) {
    Put(Cook, {3, 3});
    ContractConfig& contract = ConfigDatabase::Instance()->Contracts[900];
    contract.id = 900;
    contract.targetMonsterId = Slime;
    bool accepted = false;
    UI().Open<CommissionPanel>(900)->SetOnAccepted([&accepted] { accepted = true; });
    Tap("AcceptCommission");
    Tap(Cell({3, 3}));
    Tap("ConfirmRoute");
    EXPECT_TRUE(accepted);
    ASSERT_THAT(Commissions(), SizeIs(1));
    // The entry holds the monster that was sent, the cook, and not the slime that the contract
    // names.
    EXPECT_EQ(Commissions().front().targetMonsterId, Cook);
    EXPECT_TRUE(Commissions().front().wrongRoute);
}

TEST_F(StorylessScreensTest, AFailedOpenLeavesNoEarlierContractToAccept) {
    ConfigDatabase::Instance()->Contracts[900] = {.id = 900, .targetMonsterId = Slime};
    const std::pair<std::any, const char*> cases[] = {{{}, "[CommissionPanel] OnOpen 未传入委托 id"},
                                                      {std::string("九百"), "[CommissionPanel] 无法解析委托 id: 九百"},
                                                      {901, "[CommissionPanel] 找不到委托配置 id = 901"}};
    for (const auto& [data, error] : cases) {
        // Contract 900 is opened and closed first so that there is an earlier contract to leave
        // behind. After the failed open, accepting must not start a route for it.
        UI().Close(UI().Open<CommissionPanel>(900));
        UI().Open<CommissionPanel>(data);
        EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(error));
        Tap("AcceptCommission");
        ASSERT_FALSE(RouteSelectionPanel::IsShowing()) << error;
        UI().Close<CommissionPanel>();
    }
}

TEST_F(StorylessScreensTest, TheSettlementPaysAndTheNextDayWaitsForTheFade) {
    const int cash = CurrentRun().cash;
    UI().Open<DailySettlementPanel>(SettlementData(30, 0, 12, 42, 0));
    Tap("CompleteSettlement");
    // The money arrives during the fade but the day changes only later: after 1.8 seconds it is
    // still day 1, and after 2.2 it is day 2.
    Wait(1.8f);
    EXPECT_EQ(CurrentRun().cash, cash + 42);
    EXPECT_EQ(CurrentRun().currentDay, 1);
    Wait(0.4f);
    EXPECT_EQ(CurrentRun().currentDay, 2);
}

TEST_F(StorylessScreensTest, AMonsterOnTheBoardCanBeMovedAndLookedAt) {
    const PlacedItem& cook = Put(Cook, {3, 3});
    Drag(Cell({3, 3}), Cell({0, 3}));
    // The address is compared, so the move has to keep the same placed item and not make a new
    // one.
    EXPECT_EQ(At({0, 3}), &cook);
    Tap(Cell({0, 3}));
    EXPECT_TRUE(TryFind("CloseDetails"));
}

TEST_F(StorylessScreensTest, ClosingTheDecomposeScreenBringsTheCommandsBack) {
    Tap("AltarButton");
    Tap("ReturnMonster");
    EXPECT_FALSE(TryFind("StartReception"));
    // A single back key must leave the decompose screen and bring the reception button back with
    // it.
    PressKey(Key::Back);
    EXPECT_TRUE(TryFind("StartReception"));
}

} // namespace
