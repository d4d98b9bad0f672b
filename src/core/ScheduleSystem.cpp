/*
 * Moves the run to its next business day when NextDayEvent fires: it ends a phase that is due,
 * raises the day, derives phase, payments and shop from it, and then announces the visitors. Day
 * and phase live in the run of RunStateManager, so without a run these calls throw.
 */
#include "core/ScheduleSystem.h"

#include "board/BackpackBoard.h"
#include "board/ItemView.h"
#include "core/ConfigDatabase.h"
#include "core/Events.h"
#include "core/Ids.h"
#include "core/RunStateManager.h"
#include "core/Saturate.h"
#include "core/SystemManager.h"
#include "engine/Log.h"

using namespace engine;

namespace dungeon {

void ScheduleSystem::Init() {
    NextDayEvent::Register(this, &ScheduleSystem::AdvanceDay);
}

void ScheduleSystem::Dispose() {
    NextDayEvent::UnRegister(this, &ScheduleSystem::AdvanceDay);
}

void ScheduleSystem::AdvanceDay() {
    // A story ends its phases itself.
    if (!SystemManager::Instance().IsStoryMode() && IsPhaseEndDay(CurrentDay()))
        EndPhase();

    RunState& run = _runState.Run();
    run.currentDay = SaturatingAdd(run.currentDay, 1);
    // The table decides the phase and replaces the number that EndPhase may just have set. The two
    // calls below read the new day and phase, so they must follow.
    run.currentPhase = _config.GetPhaseOfDay(run.currentDay);
    RefreshScheduleData();
    run.EnsureBusinessDay();
    // Yesterday's hosts have finished resting.
    if (const BackpackBoard* board = BackpackBoard::Instance())
        for (ItemView* view : board->Items())
            view->Rebuild();
    Log::Info("进入第 {} 天", run.currentDay);

    for (auto& [id, monster] : run.monsters)
        monster.isReception = false;
    run.resolvedVisitors.clear();
    run.todayVisitors = GetTodayVisitors();
    TodayVisitorsReadyEvent::Trigger(GetTodayVisitors());

    if (CurrentDay() > LastBusinessDay) {
        Log::Info("{} 天结束", LastBusinessDay);
        GamePassEvent::Trigger();
    }
}

void ScheduleSystem::RefreshScheduleData() {
    RunState& run = _runState.Run();
    run.remainingDays = _config.GetRemainingDays(run.currentDay, run.currentPhase);
    run.installmentPayment = _config.GetInstallmentPayment(run.currentPhase);
}

// With a deadline of 7, day 6 gives false, and 7 or 8 gives true. A phase without a row never
// ends.
bool ScheduleSystem::IsPhaseEndDay(int day) const {
    const ScheduleConfig* row = _config.GetSchedule(CurrentPhase());
    return row && day >= row->deadlineDay;
}

void ScheduleSystem::EndPhase() {
    const int phase = CurrentPhase();
    if (!_config.GetSchedule(phase))
        return;
    Log::Info("阶段 {} 结束", phase);
    // Listeners run while the run still holds the phase that is ending.
    PhaseEndedEvent::Trigger(phase);
    _runState.Run().currentPhase = SaturatingAdd(phase, 1);
}

const std::vector<int>& ScheduleSystem::GetTodayVisitors() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<int> Nobody;
    const VisitOrder* order = _config.VisitOrders.Find(CurrentDay());
    return order ? order->visitors : Nobody;
}

int ScheduleSystem::CurrentDay() const {
    return _runState.Run().currentDay;
}

int ScheduleSystem::CurrentPhase() const {
    return _runState.Run().currentPhase;
}

} // namespace dungeon
