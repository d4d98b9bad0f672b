/*
 * Keeps the action points in the run record: each NextDayEvent between Init and Dispose refills
 * them, and Spend takes them away and tells the player.
 */
#include "core/ActionPointSystem.h"

#include "core/Events.h"
#include "core/RunStateManager.h"
#include "ui/ToastManager.h"

namespace dungeon {

namespace {

constexpr int MaxTalkCost = 5;

} // namespace

void ActionPointSystem::Init() {
    NextDayEvent::Register(this, &ActionPointSystem::ResetDaily);
}

void ActionPointSystem::Dispose() {
    NextDayEvent::UnRegister(this, &ActionPointSystem::ResetDaily);
}

void ActionPointSystem::ResetDaily() {
    _runState.Run().actionPoint = RunStateManager::InitialActionPoint;
}

int ActionPointSystem::Current() const {
    return _runState.Run().actionPoint;
}

bool ActionPointSystem::Spend(int cost) {
    if (!CanSpend(cost)) {
        ToastManager::Show("行动点不足");
        return false;
    }
    // Zero succeeds without a toast or a refresh, and a negative cost is refused, so spending can
    // never add points.
    if (cost <= 0)
        return cost == 0;
    _runState.Run().actionPoint -= cost;
    ToastManager::Show("行动点-" + std::to_string(cost), engine::Random::NewId());
    TopBarRefreshEvent::Trigger();
    return true;
}

int ActionPointSystem::GetTalkCost(int formalTalkCount) {
    // Limiting the count before adding one also avoids overflow: 0 talks cost 1, 2 cost 3, and 4
    // or more cost 5.
    return std::clamp(formalTalkCount, 0, MaxTalkCost - 1) + 1;
}

} // namespace dungeon
