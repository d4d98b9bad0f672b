/*
 * Plays the end of a day through the user interface, from the reception over the battle checks to
 * the settlement and the next morning. The tests add commissions directly, then tap their way on
 * and read the result notes, the log and the texts on screen. A battle's throw lies in the run as
 * pendingDice, where a test can replace it before it is confirmed and where it outlives quitting.
 */
#include "core/DailyCommissionSystem.h"
#include "core/SystemManager.h"
#include "screens/DailySettlementPanel.h"
#include "screens/DiceCheckPanel.h"
#include "support/GameTest.h"

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

class DayEndTest : public GameTest {
protected:
    // The story and the contract are laid down in the constructor, before a test starts the game.
    DayEndTest() {
        OverlayResources(FIXTURE_STORIES_DIR "/succession");
        WriteResource("Config/contracts.json", R"([{"id": 1, "targetMonsterId": 101, "reward": 100}])");
    }

    static DailyCommissionSystem& Commissions() { return *SystemManager::Instance().DailyCommission(); }

    // The game without a story, on two days of Ferdia's visits, with Myth after her on the first.
    void StartWithoutStory() {
        RemoveResource("Narrative/story27.json");
        WriteResource("Config/visitOrders.json", R"([{"id": 1, "visitors": [2, 1]}, {"id": 2, "visitors": [2]}])");
        // Each visit looks up a dialogue of its own by visitor and day. A single line keeps it
        // short to tap through.
        for (const std::string key : {"Ferdia_day1", "Myth_day1", "Ferdia_day2"})
            WriteResource("Narrative/Dialogues/" + key + ".json",
                          R"({"startNodeId": "a", "nodes": [{"id": "a", "lines": [{"content": "再会。"}]}]})");
        StartNewGame();
    }

    // Taps through the reception up to the settlement, and gives the narrator's reports on the visitors.
    std::vector<std::string> ReceiveUntilSettlement() {
        std::vector<std::string> reports;
        Tap("StartReception");
        // The condition runs again and again while a report stays on screen, so a text is
        // collected just the first time it is seen. The list keeps the order in which the reports
        // appeared.
        TalkUntil(
            [&] {
                for (const std::string& text : ShownTexts())
                    if (text.starts_with("访客 ") && text.ends_with("汇报了。") &&
                        std::ranges::count(reports, text) == 0)
                        reports.push_back(text);
                return UI().IsOpen<DailySettlementPanel>();
            },
            60);
        return reports;
    }

    // The wait covers the change to the next day, after which the tests read currentDay.
    void CompleteSettlement() {
        Tap("CompleteSettlement");
        Wait(2.5f);
    }

    // The roll may be replaced only once the panel has finished revealing it. Continue then
    // settles the battle with the number found in pendingDice.
    void ConfirmBattle(int roll) {
        ASSERT_TRUE(
            StepUntil([] { return DiceCheckPanel::IsShowing() && !UI().Get<DiceCheckPanel>()->IsRevealing(); }));
        CurrentRun().pendingDice->roll = roll;
        Tap("ContinueButton");
    }
};

TEST_F(DayEndTest, BattlesAreShownInTurnAndQuittingBetweenThemKeepsBothThrows) {
    ReachFirstPreparation();
    Commissions().AddNormal(1, 1, 1);
    Commissions().AddNormal(1, 2, 1);
    Tap("StartReception");
    ConfirmBattle(2);
    // Confirming the first battle leaves the throw of the second one pending, which the key shows.
    ASSERT_TRUE(CurrentRun().pendingDice);
    EXPECT_EQ(CurrentRun().pendingDice->key, "settle:1:2:1:battle");
    // A number chosen here can be recognised after the reload; a die thrown anew would hardly show
    // 77 again.
    CurrentRun().pendingDice->roll = 77;

    QuitAndContinue();
    EXPECT_EQ(CurrentRun().pendingDice->roll, 77);
    ConfirmBattle(77);
    EXPECT_TRUE(UI().IsOpen<DailySettlementPanel>());
    // The roll of 2 gave the severe injury and 77 the unhurt return, so the first result has
    // survived the quitting too.
    EXPECT_THAT(Commissions().ResultNotes(), ElementsAre(HasSubstr("重伤返回"), HasSubstr("无伤返回")));
}

TEST_F(DayEndTest, WithoutAStoryTheNarratorReportsOnEachVisitorOnlyAtTheScenesFirstDayEnd) {
    StartWithoutStory();
    Commissions().AddNormal(1, 2, 1);
    // Both visitors are reported in the order of the queue, although only visitor 2 has a
    // commission and thus a result note.
    EXPECT_THAT(ReceiveUntilSettlement(), ElementsAre("访客 2 回来汇报了。", "访客 1 回来汇报了。"));
    EXPECT_THAT(Commissions().ResultNotes(), SizeIs(1));

    CompleteSettlement();
    ASSERT_EQ(CurrentRun().currentDay, 2);
    EXPECT_THAT(ReceiveUntilSettlement(), IsEmpty());
}

TEST_F(DayEndTest, WithoutAStoryEveryDaysCommissionsAreFoughtBeforeItsSettlement) {
    // Every battle goes as badly as it can: the first wounds, the second kills.
    WriteResource("Config/d100Rules.json", R"({"criticalMin": 101, "fumbleMax": 100})");
    // The rules have to be in place before the game starts. No throw up to 100 reaches the
    // critical limit of 101, and all of them lie within the fumble limit.
    StartWithoutStory();
    // Looks the adventurer up on each call and returns a copy, so a check sees the state of that
    // moment.
    const auto ferdia = [] { return *CurrentRun().adventurers.Find(2); };
    for (int day = 1; day <= 2; ++day) {
        ASSERT_EQ(CurrentRun().currentDay, day);
        Commissions().AddNormal(1, 2, 1);
        ReceiveUntilSettlement();
        ASSERT_THAT(Commissions().All(), ElementsAre(Field(&CommissionEntry::checksResolved, true))) << day;
        // Taking the log also empties it, so each day counts just its own battle.
        EXPECT_THAT(TakeLog(Log::Level::Info), Contains(StartsWith("[战斗检定]")).Times(1)) << day;
        // The second day's settlement stays open, because the last check reads its income of 0
        // from the screen.
        if (day == 1) {
            EXPECT_TRUE(ferdia().isSeverelyInjured);
            CompleteSettlement();
        }
    }
    EXPECT_TRUE(ferdia().isDead);
    EXPECT_THAT(Commissions().ResultNotes(), ElementsAre(HasSubstr("没有回来。")));
    EXPECT_THAT(ShownTexts(), Contains("普通委托\n<size=42>0</size> 金币"));
}

} // namespace
