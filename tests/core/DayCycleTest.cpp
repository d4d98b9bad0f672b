/*
 * Raises NextDayEvent against the running systems and checks what a day start does to the run: its
 * phase and instalment, the visitor queue, cash and the day counter. Further tests cover healing,
 * spending and attribute limits on the same run. CurrentRun is the state they share, and a
 * relaunch picks it up again from its save, so a change that must survive Launch has to be saved
 * first.
 */
#include "core/ActionPointSystem.h"
#include "core/CoreTest.h"
#include "core/DailyCommissionSystem.h"
#include "core/Events.h"
#include "core/Ids.h"
#include "core/VisitSystem.h"
#include "engine/storage/Record.h"
#include "ui/ToastManager.h"

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

// Tracked lets a test pass the fixture itself as the receiver of an event or signal; a trigger
// skips receivers that have been destroyed.
class DayCycleTest : public CoreTest, public Tracked {
protected:
    // Two phases of two days, with visitors on day 1 only. The tables are written before Launch so
    // that the systems start with them.
    void UseShortCalendar() {
        WriteResource("Config/schedules.json", R"([
            {"phase": 1, "dayCount": 2, "deadlineDay": 2, "installmentAmount": 100},
            {"phase": 2, "dayCount": 2, "deadlineDay": 4, "installmentAmount": 9000}])");
        WriteResource("Config/visitOrders.json", R"([{"id": 1, "visitors": [3, 5, 2]}])");
        Launch();
    }

    static VisitSystem& Visits() { return *Systems().VisitSystem(); }
};

TEST_F(DayCycleTest, EachDayStartRefreshesTheDaysLeftAndTheInstallment) {
    UseShortCalendar();
    // The days left are the phase's deadline minus the day: 2-1, 2-0 days later gives 2-2, then
    // 4-3 and 4-4. The first 100 is taken at the start of day 3, which brings 2500 down to 2400.
    for (const auto& expected :
         {std::tuple(1, 1, 100, 2500), {1, 0, 100, 2500}, {2, 1, 9000, 2400}, {2, 0, 9000, 2400}}) {
        NextDayEvent::Trigger();
        const RunState& run = CurrentRun();
        EXPECT_EQ(std::tuple(run.currentPhase, run.remainingDays, run.installmentPayment, run.cash), expected);
    }

    // The fifth day start asks for 9000 with 2400 in hand. Nothing is deducted, the phase becomes
    // 5, an error is logged and the game is passed once.
    int passes = 0;
    GamePassEvent::Register(this, [&] { ++passes; });
    NextDayEvent::Trigger();
    EXPECT_EQ(std::tuple(passes, CurrentRun().cash, CurrentRun().currentPhase), std::tuple(1, 2400, 5));
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("现金不足，契约逾期"));
}

TEST_F(DayCycleTest, TheDeadAreSkippedAndALoadedRunHasItsQueueAgain) {
    UseShortCalendar();
    Adventurer(5).isDead = true;
    NextDayEvent::Trigger();
    Runs().Save();
    Launch();
    // The dead visitor 5 stays in the saved list. It is passed over when the queue advances, not
    // when the list is made.
    EXPECT_THAT(CurrentRun().todayVisitors, ElementsAre(3, 5, 2));
    EXPECT_EQ(Visits().CurrentVisitorId(), 3);

    std::vector<int> announced;
    Visits().OnCurrentVisitorChanged.Connect(this, [&](int id) { announced.push_back(id); });
    // Finishing 3 skips 5 and moves on to 2, so true means that another visitor is waiting. The
    // next call empties the queue and announces -1; one more call returns false again without a
    // second announcement.
    EXPECT_TRUE(Visits().OnVisitorFinished());
    EXPECT_EQ(Visits().GetCurrentDialogueKey(), "Ferdia_day1");
    EXPECT_FALSE(Visits().OnVisitorFinished());
    EXPECT_FALSE(Visits().OnVisitorFinished());
    EXPECT_THAT(announced, ElementsAre(2, -1));
}

TEST_F(DayCycleTest, ASevereInjuryHealsAfterTwoVisitsOrOneRefusal) {
    for (const int id : {1, 2}) {
        Adventurer(id).isSeverelyInjured = true;
        Adventurer(id).severeInjuryDelay = 2;
        Adventurer(id).health = HealthState::Critical;
    }
    // The refusal puts 2 ahead of 1. After the loop 1 has one visit behind it and stays critical,
    // while 2 has a refusal and a visit and is healed.
    Visits().SelectNarrativeVisitor(2);
    Visits().OnRefuseCurrentVisitor();
    for (const int id : {1, 2})
        Visits().FinishNarrativeVisitor(id);
    EXPECT_EQ(Adventurer(1).health, HealthState::Critical);
    EXPECT_EQ(Adventurer(2).health, HealthState::Normal);
    Visits().FinishNarrativeVisitor(1);
    EXPECT_EQ(std::pair(Adventurer(1).health, Adventurer(1).isSeverelyInjured), std::pair(HealthState::Normal, false));
}

TEST_F(DayCycleTest, NeitherCashNorPointsCanBeOverspentOrSpentBackwards) {
    Scenes::CreateRoot("Toasts").Add<ToastManager>();
    CurrentRun().cash = 10;
    // Cash starts at 10 and action points at 5, so 11 is too much for both. A negative amount is
    // refused because it would add to the balance, zero is allowed, and 4 leaves 6 and 1.
    for (const auto& [amount, allowed] : {std::pair(11, false), {-5, false}, {0, true}, {4, true}}) {
        EXPECT_EQ(Runs().TrySpendCash(amount), allowed) << amount;
        EXPECT_EQ(Systems().ActionPoint()->Spend(amount), allowed) << amount;
    }
    EXPECT_EQ(std::pair(CurrentRun().cash, CurrentRun().actionPoint), std::pair(6, 1));
    Step(2);
    EXPECT_THAT(ShownTexts(), Contains("行动点不足"));

    // The balance of 6 plus INT_MAX does not fit into an int, so the sum stops at INT_MAX instead
    // of wrapping round to a negative balance.
    Runs().AddCash(INT_MAX);
    EXPECT_EQ(CurrentRun().cash, INT_MAX);
}

TEST_F(DayCycleTest, AVisitorsAttributeStopsAtItsBoundAndOnlyARealChangeIsTold) {
    Scenes::CreateRoot("Toasts").Add<ToastManager>();
    Visits().SelectNarrativeVisitor(1);
    // Piety is already at 100, so adding 5 changes nothing and shows no toast. Taking 500 stops at
    // 0 and gives the single toast that is expected.
    Adventurer(1).currentSevenStats[SevenDimension::Piety] = 100;
    CurrentRun().AddAdventurerStat(SevenDimension::Piety, 5);
    CurrentRun().ReduceAdventurerStat(SevenDimension::Piety, 500);
    Step(2);
    EXPECT_THAT(ShownTexts(), ElementsAre("Myth的虔诚下降了。"));
    EXPECT_EQ(CurrentRun().GetAdventurerRuntime(SevenDimension::Piety), 0);
}

TEST_F(DayCycleTest, StartingTheSystemsAgainDoesNotDoubleTheDay) {
    // Without its systems the event has no effect on the day. Init twice must still leave one
    // registration, or the next trigger would move the day from 0 to 2.
    Systems().Dispose();
    NextDayEvent::Trigger();
    EXPECT_EQ(CurrentRun().currentDay, 0);
    Systems().Init();
    Systems().Init();
    NextDayEvent::Trigger();
    EXPECT_EQ(CurrentRun().currentDay, 1);
}

TEST_F(DayCycleTest, AWholeRunPaysEveryInstallmentAndLoadsBackEqualEachNight) {
    // Enough cash for all instalments, so that no day start can end the run early.
    int expectedCash = CurrentRun().cash = 1'000'000;
    int earned = 0;
    for (int day = 1; day <= LastBusinessDay; ++day) {
        NextDayEvent::Trigger();
        EXPECT_EQ(CurrentRun().todayVisitors, Tables().VisitOrders.at(day).visitors);
        EXPECT_THAT(CurrentRun().monsterOffers, SizeIs(4));

        DailyCommissionSystem& commissions = *Systems().DailyCommission();
        // OnVisitorFinished returns whether another visitor waits. The first check looks at the
        // list instead, because a day without visitors has no current one to take a commission
        // from.
        for (bool more = !Visits().TodayVisitors().empty(); more; more = Visits().OnVisitorFinished())
            commissions.AddNormal(Tables().Adventurers.at(Visits().CurrentVisitorId()).contractId,
                                  Visits().CurrentVisitorId(), 1);
        commissions.ResolveAllChecks();
        EXPECT_THAT(commissions.ResultNotes(), SizeIs(Visits().TodayVisitors().size()));
        earned += commissions.ComputeAll().Total();
        Runs().AddCash(commissions.ComputeAll().Total());

        Runs().Save();
        const std::string saved = ToJson(CurrentRun());
        Launch({1920, 1080}, day);
        // An assertion, because the following days would otherwise go on from a run that already
        // differs.
        ASSERT_EQ(ToJson(CurrentRun()), saved) << "day " << day;
    }

    int passes = 0;
    GamePassEvent::Register(this, [&] { ++passes; });
    // The last instalment falls due at the day start after the last business day, so one more
    // trigger is needed before the totals can be compared.
    NextDayEvent::Trigger();
    for (const ScheduleConfig& phase : Tables().Schedules)
        expectedCash -= phase.installmentAmount;
    // Guards the next check, which would also hold if no commission had ever paid.
    EXPECT_GT(earned, 0);
    EXPECT_EQ(CurrentRun().cash, expectedCash + earned);
    EXPECT_EQ(passes, 1);
}

} // namespace
