/*
 * Copies the state of the run into the report and counts events that the game shows only as state.
 * Observe may be called any number of times: plain values are overwritten, while commissions and
 * revenges are counted through IsNew, which remembers a key for each. Day and cash are stored
 * first, because the later steps build their keys and fee entries from them.
 */
#include "playtest/Ledger.h"

#include "core/DailyCommissionSystem.h"
#include "core/Ids.h"
#include "core/SystemManager.h"
#include "narrative/DialogueHistoryModel.h"
#include "narrative/NarrativeRuntime.h"
#include "narrative/NarrativeSystem.h"
#include "playtest/Sight.h"

#include <fmt/format.h>

namespace playtest {

using namespace dungeon;

Ledger::Ledger(Report& report, int successor) : _report(report), _successor(successor) {
    // Successors count from 1, the codes from 0.
    _report.successor = ActorCodes.at(successor - 1);
}

void Ledger::Observe() {
    // Outside the game scene the report keeps what was seen last.
    if (!Sight::InGameScene())
        return;
    const RunState& run = Sight::Run();
    _report.day = run.currentDay;
    _report.cash = run.cash;
    _report.lines = DialogueHistoryModel::Instance()->Count();
    _report.deaths =
        static_cast<int>(std::ranges::count_if(run.adventurers, [](const auto& entry) { return entry.second.isDead; }));
    CountCommissions();
    if (Sight::Story())
        ObserveStory();
}

void Ledger::CountCommissions() {
    for (const CommissionEntry& entry : SystemManager::Instance().DailyCommission()->All()) {
        // The order matters: IsNew remembers the key even when asked too early, so an unresolved
        // commission must be turned away before it, or it would not be counted once resolved.
        if (!entry.checksResolved || !IsNew(fmt::format("commission {} {}", _report.day, entry.adventurerId)))
            continue;
        ++_report.commissions;
        _report.falseRoutes += entry.wrongRoute;
        _report.injuries += entry.injury != InjuryResult::None;
    }
}

void Ledger::ObserveStory() {
    const NarrativeSystem& story = *Sight::Story();
    const NarrativeSaveData& saved = story.Saved();
    _report.stage = story.Stage();
    _report.ending = story.Ending();

    const bool lastFeeFailed = story.Runtime()->Get("fee_failed").AsBool();
    // A failed fee is among the paid phases too: 3 phases with the last one failed make 2 fees
    // paid.
    _report.feesPaid = static_cast<int>(saved.paidPhases.size()) - lastFeeFailed;
    // The first look only sets the starting point, so fees from a continued save add no cash
    // entry. The maximum keeps an older save from lowering it, which would let the same fee count
    // twice.
    const std::size_t askedBefore = _feesAsked.value_or(saved.paidPhases.size());
    _feesAsked = std::max(askedBefore, saved.paidPhases.size());
    if (_feesAsked > askedBefore && !lastFeeFailed)
        _report.cashAfterFees.push_back(_report.cash);

    if (saved.activeRevengeActor > 0 && IsNew(fmt::format("revenge {} {}", _report.day, saved.activeRevengeActor)))
        ++_report.revenges;

    // Gaps describe the present and are not events, so the list is built anew at each look.
    _report.gaps.clear();
    for (int id = 1; id <= AdventurerCount; ++id)
        _report.gaps.push_back(story.AssessSuccession(id).gap);
    _report.successorGap = _report.gaps.at(_successor - 1);
}

} // namespace playtest
