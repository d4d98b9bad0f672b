/*
 * Changes the seven stats of whoever is at the counter, and counts correct answers. The add and
 * reduce calls both end in ModifyCurrentVisitorStat, which finds the visitor through the visit
 * system, shifts the stat and tells the interface.
 */
#include "core/RunState.h"

#include "core/Events.h"
#include "core/Saturate.h"
#include "core/SevenDimensionDisplay.h"
#include "core/SystemManager.h"
#include "core/VisitSystem.h"
#include "ui/ToastManager.h"

namespace dungeon {

namespace {

int CurrentVisitorId() {
    const VisitSystem* visits = SystemManager::Instance().VisitSystem();
    return visits ? visits->CurrentVisitorId() : VisitSystem::NoVisitor;
}

} // namespace

void RunState::ModifyCurrentVisitorStat(SevenDimension stat, int delta) {
    AdventurerRuntimeData* visitor = adventurers.Find(CurrentVisitorId());
    if (!visitor)
        return;
    // A missing stat reads as 0. Comparing before and after means a shift without effect shows no
    // toast, though the top bar is still refreshed.
    const int before = visitor->currentSevenStats.ValueOr(stat, 0);
    visitor->ShiftStat(stat, delta);
    if (const int after = visitor->currentSevenStats.at(stat); after != before) {
        const char* change = after > before ? "上升了。" : "下降了。";
        ToastManager::Show(visitor->Name() + "的" + SevenDimensionDisplay::GetName(stat) + change,
                           engine::Random::NewId());
    }
    TopBarRefreshEvent::Trigger();
}

void RunState::AddAdventurerStat(SevenDimension stat, int value) {
    ModifyCurrentVisitorStat(stat, value);
}

void RunState::ReduceAdventurerStat(SevenDimension stat, int value) {
    // Widened to 64 bits before the sign is turned, because the smallest int has no positive
    // counterpart in int.
    ModifyCurrentVisitorStat(stat, Saturate(-std::int64_t{value}));
}

// Unlike the modifying calls, this does not tolerate an empty counter: the visitor and the stat
// must both exist.
int RunState::GetAdventurerRuntime(SevenDimension stat) const {
    return adventurers.at(CurrentVisitorId()).currentSevenStats.at(stat);
}

void RunState::AddCorrectAnswer() {
    correctAnswerCount = SaturatingAdd(correctAnswerCount, 1);
}

} // namespace dungeon
