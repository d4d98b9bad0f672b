/*
 * Settles accepted commissions: it applies injuries, then shifts attributes, plays the sounds and
 * writes the text the player reads. Commit first gives each adventurer the worst injury among the
 * unresolved entries, then finishes those entries one by one. The flags in the entries and the day
 * kept in injuryAppliedDay stop a repeated call from applying the same thing twice. Rewards are
 * worked out for the text here, not paid.
 */
#include "core/CommissionResults.h"

#include "audio/AudioManager.h"
#include "core/ConfigDatabase.h"
#include "core/DailyCommissionSystem.h"
#include "core/Ids.h"
#include "core/InventoryModel.h"
#include "core/RunState.h"
#include "core/SevenDimensionDisplay.h"
#include "core/SystemManager.h"
#include "engine/Log.h"
#include "narrative/NarrativeSystem.h"
#include "screens/EvolutionPanel.h"

using namespace engine;

namespace dungeon {

namespace {

// Counted in visits, and set again in full by a further light injury.
constexpr int SevereInjuryVisits = 2;

void Die(AdventurerRuntimeData& adventurer, const ConfigDatabase& config) {
    adventurer.isSeverelyInjured = false;
    adventurer.severeInjuryDelay = 0;
    adventurer.isDead = true;
    // The death stands even when the table lacks the item or no inventory exists; only the item is
    // then left out.
    const ItemConfig* residue = config.Items.Find(ItemIds::Residue);
    if (residue && InventoryModel::Instance())
        InventoryModel::Instance()->AddItem(*residue, 1);
}

// Injuries build on the present state. A light one damages a healthy adventurer but only restarts
// the recovery of a severely injured one. A severe one makes the adventurer critical, or kills
// when a severe injury is still open.
void ApplyInjury(AdventurerRuntimeData& adventurer, InjuryResult injury, const ConfigDatabase& config) {
    if (adventurer.isDead)
        return;
    if (injury == InjuryResult::Light) {
        if (adventurer.isSeverelyInjured)
            adventurer.severeInjuryDelay = SevereInjuryVisits;
        else
            adventurer.health = HealthState::Damaged;
    } else if (injury == InjuryResult::Severe && adventurer.isSeverelyInjured) {
        Die(adventurer, config);
    } else if (injury == InjuryResult::Severe) {
        adventurer.isSeverelyInjured = true;
        adventurer.severeInjuryDelay = SevereInjuryVisits;
        adventurer.health = HealthState::Critical;
    }
}

// Only the worst of a day counts, so that two commissions cannot kill a healthy adventurer.
void ApplyInjuries(const std::vector<CommissionEntry>& entries, RunState& run, const ConfigDatabase& config) {
    OrderedMap<int, InjuryResult> worst;
    // The smaller enum value is the worse injury, so std::min keeps the worst, and reordering
    // InjuryResult would break this. Light and Severe on one day leave a single Severe.
    for (const CommissionEntry& entry : entries)
        if (!entry.checksResolved)
            worst[entry.adventurerId] = std::min(entry.injury, worst.ValueOr(entry.adventurerId, InjuryResult::None));

    for (const auto& [id, injury] : worst) {
        AdventurerRuntimeData* adventurer = run.adventurers.Find(id);
        // The day is recorded per adventurer, even when the injury is None. A later call on the
        // same day passes over that adventurer, so a severe injury cannot be applied again and
        // turn into a death.
        const int* appliedDay = run.injuryAppliedDay.Find(id);
        if (!adventurer || (appliedDay && *appliedDay == run.currentDay))
            continue;
        ApplyInjury(*adventurer, injury, config);
        run.injuryAppliedDay[id] = run.currentDay;
    }
}

void ApplyEvolution(const std::string& evolutionKind, AdventurerRuntimeData& adventurer) {
    // A negative index means that the text names no evolution, and the attributes stay as they
    // are.
    const int direction = EvolutionPanel::Index(evolutionKind);
    if (direction < 0)
        return;
    // Without a narrative system the delta comes from the default rules.
    const NarrativeSystem* narrative = SystemManager::Instance().Narrative();
    const int delta = narrative ? narrative->EvolutionDelta() : NarrativeRules().evolutionDelta;
    // One attribute falls and its counterpart rises by the same delta. ShiftStat limits each on
    // its own, so near 0 or the maximum the two changes may differ.
    adventurer.ShiftStat(EvolutionPanel::Down.at(direction), -delta);
    adventurer.ShiftStat(EvolutionPanel::Up.at(direction), delta);
}

const char* OutcomeCue(const CommissionEntry& entry, const AdventurerRuntimeData& adventurer) {
    if (adventurer.isDead)
        return "death";
    return entry.wrongRoute ? "adventure_failure" : "adventure_success";
}

// Death goes before a wrong route, and either one reports no reward. Otherwise the rate is shown
// twice, as a percentage and as coins: 0.5 of a reward of 80 reads 50% and 40.
std::string DescribeOutcome(const CommissionEntry& entry, const AdventurerRuntimeData& adventurer, int reward) {
    if (adventurer.isDead)
        return adventurer.Name() + "没有回来。\n报酬：0金币（未生还）";
    if (entry.wrongRoute)
        return adventurer.Name() + "带回的材料类别不符。\n报酬：0金币（类别不符）";
    const char* state = "无伤返回。";
    if (entry.injury == InjuryResult::Severe)
        state = "重伤返回。";
    else if (entry.injury == InjuryResult::Light)
        state = "轻伤返回。";
    return fmt::format("{}{}\n等级系数：{}% · 报酬：{}金币", adventurer.Name(), state,
                       CommissionResults::Share(entry.completionRate, 100),
                       CommissionResults::Share(entry.completionRate, reward));
}

// Empty when nothing changed.
std::string DescribeShifts(const AdventurerRuntimeData& adventurer, const SevenStats& before) {
    // Reports the real change against the snapshot, after limits. An attribute raised by 5 from 98
    // shows 2. One that the snapshot lacks counts as 0 before.
    std::vector<std::string> parts;
    for (const auto& [stat, value] : adventurer.currentSevenStats)
        if (const std::int64_t change = std::int64_t{value} - before.ValueOr(stat, 0); change != 0)
            parts.push_back(fmt::format("{} {}{}", SevenDimensionDisplay::GetName(stat), change > 0 ? "＋" : "−",
                                        std::abs(change)));

    // The conditions of succession are part of the story's rules.
    const SystemManager& systems = SystemManager::Instance();
    if (!parts.empty() && systems.IsStoryMode())
        if (std::string standing = systems.Narrative()->DescribeSuccessionChange(adventurer.configId, before);
            !standing.empty())
            parts.push_back(std::move(standing));
    return Join(parts, "，");
}

void CommitEntry(CommissionEntry& entry, const ContractConfig& contract, AdventurerRuntimeData& adventurer) {
    entry.completionRate = DailyCommissionSystem::RewardRate(entry, contract);
    // Has to be taken before ApplyEvolution, or DescribeShifts would find no difference.
    const SevenStats before = adventurer.currentSevenStats;
    // The flag is set whatever the other conditions say, so an entry gets just one chance to shift
    // attributes. The dead and contracts without a target monster use it up without a shift.
    if (!std::exchange(entry.statsApplied, true) && !adventurer.isDead && contract.targetMonsterId > 0)
        ApplyEvolution(entry.evolutionKind, adventurer);

    AudioManager::Play(OutcomeCue(entry, adventurer));
    entry.outcomeText = "普通委托 · " + contract.name + "\n" + DescribeOutcome(entry, adventurer, contract.reward);
    if (const std::string shifts = DescribeShifts(adventurer, before); !shifts.empty()) {
        AudioManager::Play("stat_up");
        entry.outcomeText += "\n" + shifts;
    }
}

} // namespace

void CommissionResults::Commit(std::vector<CommissionEntry>& entries, RunState& run, const ConfigDatabase& config) {
    // Has to run before the loop, which marks entries resolved and would hide them from it. It
    // also settles who is dead, which the sounds, texts and attribute shifts depend on.
    ApplyInjuries(entries, run, config);
    for (CommissionEntry& entry : entries) {
        if (entry.checksResolved)
            continue;
        const ContractConfig* contract = config.Contracts.Find(entry.contractId);
        AdventurerRuntimeData* adventurer = run.adventurers.Find(entry.adventurerId);
        if (contract && adventurer)
            CommitEntry(entry, *contract, *adventurer);
        // Set even when the contract or the adventurer is not found, so such an entry is not tried
        // again.
        entry.checksResolved = true;
    }
}

int CommissionResults::Share(float rate, int amount) {
    constexpr float Limit = 2e9f; // the rate may come from a save, and the result must fit an int
    // Limits the product while it is still a float, then rounds halves to the even number: 0.5 of
    // 5 is 2.5 and gives 2, 0.5 of 7 is 3.5 and gives 4.
    return RoundToEven(std::clamp(rate * static_cast<float>(amount), -Limit, Limit));
}

} // namespace dungeon
