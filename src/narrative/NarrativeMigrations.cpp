/*
 * Carries a loaded save record over to the present rules in numbered steps. Each step adjusts
 * together what belongs together: the stage, the open panel or route, the pending dice and the
 * story's position, so that the game can resume from a state that fits. The steps run in rising
 * order, and later ones rely on the stages and lists that earlier ones left. Revenge dates are
 * filled in on each call, whatever the version.
 */
#include "core/ConfigDatabase.h"
#include "core/DailyCommissionSystem.h"
#include "core/RunState.h"
#include "core/Saturate.h"
#include "core/SystemManager.h"
#include "engine/Geometry.h"
#include "engine/Strings.h"
#include "narrative/NarrativeRuntime.h"
#include "narrative/NarrativeSystem.h"

#include <fmt/core.h>

namespace dungeon {

using namespace engine;

namespace {

bool HoldsItemNamed(const story::Value& list, const std::string& name) {
    return std::ranges::count(list.AsList().Items(), name, &story::ListItem::name) > 0;
}

// Drops the old reward and rank lines and adds one that joins them: a rate of 0.8 on a reward of
// 100 gives 80% and 80 coins. The new line starts like an old rank line, so a second pass replaces
// it and does not add another.
std::string WithNewRewardLine(const std::string& outcomeText, float rate, int reward) {
    std::vector<std::string> lines = Split(outcomeText, "\n");
    std::erase_if(lines,
                  [](const std::string& line) { return line.starts_with("报酬：") || line.starts_with("等级系数："); });
    return fmt::format("{}\n等级系数：{}% · 报酬：{}金币", Join(lines, "\n"), RoundToEven(rate * 100),
                       RoundToEven(rate * static_cast<float>(reward)));
}

} // namespace

// Brings the save record up to the current revision. It works on the record's own commissions, which go to the
// day's list afterwards, and saves nothing.
void NarrativeSystem::MigrateSave() {
    // A record at version 5 skips the steps up to 5 and runs 6 to 9. The number rises only after
    // its step, so a step that throws is not marked as done.
    const auto upgrade = [this](int version, const auto& step) {
        if (_save.uiVersion >= version)
            return;
        std::invoke(step, this);
        _save.uiVersion = version;
    };

    upgrade(2, &NarrativeSystem::UpgradeArchiveAndUI);
    upgrade(3, &NarrativeSystem::StartLensCounters);
    upgrade(4, &NarrativeSystem::MigrateRouteStage);
    upgrade(5, &NarrativeSystem::MigrateRetiredSpecials);
    upgrade(6, &NarrativeSystem::MigrateGlobalPlayerRules);
    upgrade(7, &NarrativeSystem::MigrateEndingPresentation);
    upgrade(8, &NarrativeSystem::MigrateDoc6PlayerRules);
    upgrade(9, &NarrativeSystem::MigrateTalkAndRevenge);
    // Has no version of its own; it touches only revenges that lack a date.
    FillRevengeDays();
}

// Backgrounds moved from the story's lists to the archive, and the commission got a screen.
void NarrativeSystem::UpgradeArchiveAndUI() {
    for (const auto& [actor, id] : ActorIds) {
        const std::string item = "B_" + actor + "3";
        // Full is tested first, so an actor found in both lists is revealed in full.
        if (HoldsItemNamed(_runtime->Get("bg_full"), item))
            RevealBackground(actor, "full");
        else if (HoldsItemNamed(_runtime->Get("bg_partial"), item))
            RevealBackground(actor, "partial");
    }
    if (_save.departingVisitor > 0)
        _save.currentVisitor = ActorIds.at(Actor());

    if (_save.frame) {
        // Marks the line on show as displayed, or it would go into the archive again.
        _save.displayed.insert(fmt::format("{}:line:0", _save.displaySerial));
        // Only the options are taken from the fresh reading; the lines of the saved frame stay.
        if (!_runtime->Story().CurrentChoices().empty())
            _save.frame->nodes.at(0).options = ReadStory().value().nodes.at(0).options;
    }

    // Inside one of the knot's choices, the commission has been decided already.
    const std::string path = _runtime->Story().CurrentPath();
    if (Contains(ToLowerAscii(path), "_commission.") && !Contains(path, ".c-")) {
        _save.stage = NarrativeStage::Commission;
        _save.frame.reset();
    }
}

// Counting starts with today at zero, since there is no earlier count to take over.
void NarrativeSystem::StartLensCounters() {
    _save.lensDay = Run().currentDay;
    _save.lensDailyUses = 0;
}

void NarrativeSystem::MigrateRouteStage() {
    if (NeedsRoutePrepared())
        PrepareLegacyRoute();
}

void NarrativeSystem::MigrateRetiredSpecials() {
    CheckPresentationPtr& dice = Run().pendingDice;
    // Noted now, because the dice are needed for the test and dropped only further down.
    const bool specialDice = dice && dice->context == "special";
    if (specialDice || _save.panel == "special" || (_save.pendingRoute && _save.pendingRoute->isSpecial)) {
        _save.panel.clear();
        _save.pendingRoute.reset();
        _save.stage = NarrativeStage::Playing;
    }
    if (specialDice)
        dice.reset();

    // Adventurer 3 with contract 12 is searched as ":3:12:"; the colons keep 3 from matching 13.
    // It reads the dice, so the null test below has to come before it.
    const auto isBeingRolled = [&dice](const CommissionEntry& entry) {
        return Contains(dice->key, fmt::format(":{}:{}:", entry.adventurerId, entry.contractId));
    };
    if (dice && dice->context == CheckPresentation::SettlementContext &&
        std::ranges::any_of(_save.special, isBeingRolled)) {
        dice.reset();
        // With the roll gone, the day goes back to its checks and not to a result.
        _save.stage = NarrativeStage::SettlementChecks;
    }

    // A day that is already paid stays as it was. Otherwise the special share is taken out: 500 in
    // total with 120 of it special becomes 380.
    if (_save.settlement && !_save.settledDays.contains(Run().currentDay)) {
        SettlementData& settlement = *_save.settlement;
        settlement.totalIncome = Saturate(std::int64_t{settlement.totalIncome} - settlement.specialCommissionIncome);
        settlement.specialCommissionIncome = 0;
        std::erase_if(settlement.notes, [](const std::string& note) { return note.starts_with("特殊委托"); });
    }

    // Has to run before the list is cleared, since it reads the monsters from it.
    FreeSpecialTargets();
    _save.special.clear();
    _save.specialDetailId = 0;
    if (_save.topLeftPanel == "SpecialCommissionPanel")
        _save.topLeftPanel.clear();
    if (_save.frame)
        RemoveRetiredOptions(*_save.frame);
}

// A monster that only a special commission tired today can serve again.
void NarrativeSystem::FreeSpecialTargets() {
    for (const CommissionEntry& entry : _save.special) {
        // Skips entries whose effects were already applied, entries without a monster, and
        // monsters that a normal commission also uses.
        if (entry.statsApplied || entry.targetUid.empty() ||
            std::ranges::count(_save.normal, entry.targetUid, &CommissionEntry::targetUid))
            continue;
        const auto release = [&](auto& monster) {
            // Only today's mark is lifted, so a monster used on another day keeps its date.
            if (monster.uid == entry.targetUid && monster.usedDay == Run().currentDay)
                monster.usedDay = -1;
        };
        std::ranges::for_each(_save.board, release);
        if (_save.storedInstances)
            std::ranges::for_each(*_save.storedInstances, release);
    }
}

// Rewards follow the levels now, and no longer a roll of their own.
void NarrativeSystem::MigrateGlobalPlayerRules() {
    if (_save.frame)
        ExpandLines(*_save.frame);
    // The commissions of a settled day have been paid, so they are not recomputed.
    if (_save.settledDays.contains(Run().currentDay))
        return;

    // Comes before the list is restored, so that the income below is computed from the new rates.
    for (CommissionEntry& entry : _save.normal)
        RecomputeCommission(entry);

    if (_save.settlement) {
        RestoreCommissions();
        const DailyCommissionSystem& commissions = *_systems.DailyCommission();
        const int income = commissions.ComputeAll().normalIncome;
        SettlementData& settlement = *_save.settlement;
        // Swaps the old commission income for the new one and leaves the other income alone: a
        // total of 500 with 200 from commissions, now worth 150, becomes 450.
        settlement.totalIncome =
            Saturate(std::int64_t{settlement.totalIncome} + income - settlement.legacyCommissionIncome);
        settlement.legacyCommissionIncome = income;
        settlement.notes = commissions.ResultNotes();
    }

    CheckPresentationPtr& dice = Run().pendingDice;
    if (dice && dice->context == CheckPresentation::SettlementContext && dice->key.ends_with(":income")) {
        dice.reset();
        _save.stage = NarrativeStage::SettlementChecks;
    }
}

void NarrativeSystem::RecomputeCommission(CommissionEntry& entry) const {
    const ContractConfig& contract = _systems.Config()->Contracts.at(entry.contractId);
    // An entry without a target of its own falls back to the contract's monster. Aiming comes
    // before the rate, which is worked out from the updated entry.
    AimCommission(entry, entry.targetMonsterId > 0 ? entry.targetMonsterId : contract.targetMonsterId);
    entry.completionChecked = true;
    entry.completionRate = DailyCommissionSystem::RewardRate(entry, contract);
    // An entry whose checks are still open keeps its text.
    if (entry.checksResolved)
        entry.outcomeText = WithNewRewardLine(entry.outcomeText, entry.completionRate, contract.reward);
}

// The succession got screens of its own, and the hidden route left the story.
void NarrativeSystem::MigrateEndingPresentation() {
    if (Stage() == NarrativeStage::Ended && HasSuccessionEnding())
        _save.stage = NarrativeStage::EndingComplete;

    // A copy, so a jump in the loop does not change what is tested. The dot in each prefix stands
    // for the end of the knot's name, and at most one can match.
    const std::string path = _runtime->Story().CurrentPath();
    for (const char* knot : {"HIDDEN_BATTLE.", "HIDDEN_TRANSFER.", "HIDDEN_SAMPLE.", "HIDDEN_ABANDON."})
        if (path.starts_with(knot))
            ResumeAt("HIDDEN_CANCEL");

    if (_save.frame)
        ResolvePortraits(*_save.frame);
}

// Thoughts are chosen for each phase now.
void NarrativeSystem::MigrateDoc6PlayerRules() {
    RunState& run = Run();
    PlayerBuildState& player = run.player;
    // A thought survives only if it is still a known one and the run is past day 1.
    if (!IsThought(player.thought) || run.currentDay <= 1)
        player.thought = NoThought;
    player.thoughtConfirmedPhase = 0;
    player.ClearSwitchOpportunity();
    player.pendingThoughtCheck.reset();
    player.pendingChoiceCredit = false;
    player.failureStreak = 0;
    // A kind without a monster to evolve has nothing to refer to.
    if (run.pendingEvolutionUid.empty())
        run.pendingEvolutionKind.clear();
    run.saveVersion = 9;
}

// The save knows whose revenge is running, and a gift is no longer rolled for.
void NarrativeSystem::MigrateTalkAndRevenge() {
    // Unknown actors are ruled out first, because the lookup below would throw.
    if (_runtime->Story().CurrentPath().starts_with("REVENGE") && TryActor(Actor()))
        _save.activeRevengeActor = ActorIds.at(Actor());

    CheckPresentationPtr& dice = Run().pendingDice;
    // The dice, the thought check and the check id all belong to the dropped roll, so they go
    // together, and the story continues behind it.
    if (dice && (dice->playerKind == "revenge_gift" || dice->checkId == "REVENGE_GIFT.14")) {
        dice.reset();
        Run().player.pendingThoughtCheck.reset();
        _save.checkId.clear();
        ResumeAt("REVENGE_GIFT_RESOLVED");
    }
}

// A revenge without a date is expected with the adventurer's next visit.
void NarrativeSystem::FillRevengeDays() {
    const int today = Run().currentDay;
    for (const auto& [actor, id] : ActorIds) {
        if (_save.revengeDue.contains(id) || !_runtime->HasMember("pending_revenge", actor))
            continue;
        std::optional<int> nextVisit;
        // Takes the earliest scene from today on, in whatever order the rules list them. On day 8,
        // scenes on days 3, 9 and 12 give 9; with none left, the revenge is due on day 8 itself.
        for (const SceneRule& scene : _rules.scenes)
            if (scene.actor == actor && scene.day >= today)
                nextVisit = std::min(scene.day, nextVisit.value_or(scene.day));
        _save.revengeDue[id] = nextVisit.value_or(today);
    }
}

} // namespace dungeon
