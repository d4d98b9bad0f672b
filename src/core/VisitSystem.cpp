/*
 * Walks through the day's visitors by an index and tells listeners who is at the counter. A new
 * list loses its dead and restarts the queue; each finished visit heals the visitor, moves the
 * index on and announces the next one, or NoVisitor after the last. A story may instead put any id
 * at the counter, in the queue or not.
 */
#include "core/VisitSystem.h"

#include "core/ConfigDatabase.h"
#include "core/Events.h"
#include "core/RunStateManager.h"
#include "engine/Log.h"

using namespace engine;

namespace dungeon {

// A list announced before this registration would be missed, so one that the run already holds is
// taken in by hand.
void VisitSystem::Init() {
    TodayVisitorsReadyEvent::Register(this, &VisitSystem::OnVisitorsReady);
    if (!_runState.Run().todayVisitors.empty())
        OnVisitorsReady(_runState.Run().todayVisitors);
}

void VisitSystem::Dispose() {
    TodayVisitorsReadyEvent::UnRegister(this, &VisitSystem::OnVisitorsReady);
    OnCurrentVisitorChanged.Clear();
    OnDayVisitsFinished.Clear();
}

int VisitSystem::CurrentDay() const {
    return _runState.Run().currentDay;
}

// Tests only the upper end, because the index starts at 0 and is never negative. With three
// visitors, 2 is in the queue and 3 is not.
bool VisitSystem::IsInQueue(int index) const {
    return index < std::ssize(_todayVisitors);
}

bool VisitSystem::HasNextVisitor() const {
    return IsInQueue(_visitorIndex + 1);
}

std::string VisitSystem::GetCurrentDialogueKey() const {
    const AdventurerConfig* visitor = _currentVisitorId < 0 ? nullptr : _config.Adventurers.Find(_currentVisitorId);
    return visitor ? fmt::format("{}_day{}", visitor->name, CurrentDay()) : std::string();
}

// Only a record marked dead is dropped; an id without a record stays. Of 4, 7 and 9 with 7 dead,
// the queue is 4, 9. An empty queue announces NoVisitor but does not raise OnDayVisitsFinished.
void VisitSystem::OnVisitorsReady(const std::vector<int>& ids) {
    std::vector<int> living;
    for (const int id : ids) {
        const AdventurerRuntimeData* adventurer = _runState.Run().adventurers.Find(id);
        if (adventurer && adventurer->isDead)
            Log::Info("[访客] 冒险者{} 已死亡，跳过来访", id);
        else
            living.push_back(id);
    }
    _todayVisitors = std::move(living);
    _visitorIndex = 0;
    NotifyCurrent();
}

void VisitSystem::NotifyCurrent() {
    _currentVisitorId = IsInQueue(_visitorIndex) ? _todayVisitors[_visitorIndex] : NoVisitor;
    OnCurrentVisitorChanged.Raise(_currentVisitorId);
}

// With two visitors the first call moves the index to 1 and returns true. The second moves it to
// 2, announces NoVisitor, then raises the day's end and returns false. Further calls do nothing,
// as the index rests past the end.
bool VisitSystem::OnVisitorFinished() {
    if (!IsInQueue(_visitorIndex))
        return false;
    // Must come before NotifyCurrent, which overwrites _currentVisitorId.
    TickInjuryOnVisit(_currentVisitorId);
    const bool somebodyFollows = IsInQueue(++_visitorIndex);
    NotifyCurrent();
    if (!somebodyFollows)
        OnDayVisitsFinished.Raise();
    return somebodyFollows;
}

// Clears flag and countdown, so the tick in OnVisitorFinished goes straight to normal health.
// Without this, a refusal would only take one visit off the countdown.
void VisitSystem::OnRefuseCurrentVisitor() {
    AdventurerRuntimeData* visitor = _runState.Run().adventurers.Find(_currentVisitorId);
    if (!visitor || !visitor->isSeverelyInjured)
        return;
    // The health follows when the visit is finished.
    visitor->isSeverelyInjured = false;
    visitor->severeInjuryDelay = 0;
    Log::Info("[拒绝] 冒险者{} 因拒绝接待而恢复伤势", _currentVisitorId);
}

// An id outside the queue leaves the index where it was, and is announced all the same.
void VisitSystem::SelectNarrativeVisitor(int id) {
    _currentVisitorId = id;
    if (const auto found = std::ranges::find(_todayVisitors, id); found != _todayVisitors.end())
        _visitorIndex = static_cast<int>(found - _todayVisitors.begin());
    OnCurrentVisitorChanged.Raise(id);
}

// A delay of 3 takes three visits: 3 to 2, 2 to 1, then recovery. A delay of 1 or 0 recovers at
// once.
void VisitSystem::TickInjuryOnVisit(int id) {
    AdventurerRuntimeData* adventurer = _runState.Run().adventurers.Find(id);
    if (!adventurer)
        return;
    if (adventurer->isSeverelyInjured) {
        if (adventurer->severeInjuryDelay > 1) {
            --adventurer->severeInjuryDelay;
            Log::Info("[伤势] 冒险者{} 仍重伤，还需 {} 次来访", id, adventurer->severeInjuryDelay);
            return;
        }
        adventurer->isSeverelyInjured = false;
        adventurer->severeInjuryDelay = 0;
        Log::Info("[伤势] 冒险者{} 重伤恢复", id);
    }
    adventurer->health = HealthState::Normal;
}

} // namespace dungeon
