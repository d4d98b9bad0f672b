/*
 * Passes cash requests on to the run state, which holds the amounts, and settles the installment
 * when a phase ends. It hears of that end between Init and Dispose. The charge goes through
 * SpendCash, like the spending of other systems.
 */
#include "core/EconomySystem.h"

#include "core/ConfigDatabase.h"
#include "core/Events.h"
#include "core/RunStateManager.h"
#include "core/SystemManager.h"
#include "engine/Log.h"

using namespace engine;

namespace dungeon {

void EconomySystem::Init() {
    PhaseEndedEvent::Register(this, &EconomySystem::OnPhaseEnded);
}

void EconomySystem::Dispose() {
    PhaseEndedEvent::UnRegister(this, &EconomySystem::OnPhaseEnded);
}

int EconomySystem::Cash() const {
    return _runState.Run().cash;
}

int EconomySystem::Nutrient() const {
    return _runState.Run().nutrient;
}

void EconomySystem::AddCash(int amount) {
    _runState.AddCash(amount);
}

bool EconomySystem::SpendCash(int amount) {
    return _runState.TrySpendCash(amount);
}

// Charges the amount in the schedule row of the phase that ended; without a database or a row
// nothing is due.
void EconomySystem::OnPhaseEnded(int phase) {
    // A story has collected the installment before it announces the phase's end.
    if (SystemManager::Instance().IsStoryMode())
        return;
    const ConfigDatabase* config = ConfigDatabase::Instance();
    const ScheduleConfig* row = config ? config->GetSchedule(phase) : nullptr;
    if (!row)
        return;
    // A refused payment raises the game's end and is not tried again.
    if (!SpendCash(row->installmentAmount)) {
        Log::Error("现金不足，契约逾期");
        GamePassEvent::Trigger();
        return;
    }
    Log::Info("扣除分期 {}，剩余现金 {}", row->installmentAmount, Cash());
}

} // namespace dungeon
