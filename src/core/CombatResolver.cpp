/*
 * Decides a battle by adding a modifier to one roll and sorting the total into injury bands.
 * Modifier turns the level gap and present injuries into a number, and Outcome turns a roll and
 * that number into an injury. UnhurtPercent goes through the same functions as Resolve, so the
 * odds shown follow the rules that are played. The injury is only returned; applying it is up to
 * the caller.
 */
#include "core/CombatResolver.h"

#include "core/ConfigDatabase.h"
#include "core/D20Service.h"
#include "core/RunStateManager.h"
#include "core/Saturate.h"
#include "engine/Log.h"
#include "narrative/NarrativeSystem.h"

using namespace engine;

namespace dungeon {

namespace {

// An adventurer the run does not know counts as unhurt. The severe penalty replaces the light one
// and is not added to it.
int InjuryPenalty(int adventurerId) {
    const AdventurerRuntimeData* adventurer = RunStateManager::Instance().Run().adventurers.Find(adventurerId);
    if (!adventurer)
        return 0;
    if (adventurer->isSeverelyInjured)
        return D20Service::Balance().severePenalty;
    return adventurer->health == HealthState::Damaged ? D20Service::Balance().lightPenalty : 0;
}

} // namespace

int CombatResolver::Target() {
    return D20Service::Balance().lightMax + 1;
}

int CombatResolver::Modifier(int adventurerId, int monsterId) {
    const ConfigDatabase& config = ConfigDatabase::Require();
    // A lead of 1 with a light injury gives 18 - 6 = 12 by the default balance.
    const int lead = LevelsAbove(config.Adventurers.at(adventurerId).baseLevel, config.Monsters.at(monsterId).level);
    return D20Service::Balance().levelStep * lead - InjuryPenalty(adventurerId);
}

InjuryResult CombatResolver::Outcome(const CheckResult& result, int modifier) {
    if (result.IsCritical)
        return InjuryResult::None;
    // With a modifier of -18, a roll of 33 totals 15 and is severe, 40 totals 22 and is light, and
    // 60 totals 42 and is unhurt.
    const int total = SaturatingAdd(result.Roll, modifier);
    if (result.IsFumble || total <= D20Service::Balance().severeMax)
        return InjuryResult::Severe;
    return total >= Target() ? InjuryResult::None : InjuryResult::Light;
}

int CombatResolver::UnhurtPercent(int adventurerId, int monsterId) {
    const int modifier = Modifier(adventurerId, monsterId);
    int unhurt = 0;
    // Tries each face once. As there are a hundred faces, the count is already a percentage.
    for (int roll = 1; roll <= CheckPresentation::Sides; ++roll)
        unhurt += Outcome(D20Service::Evaluate(roll, Target(), modifier), modifier) == InjuryResult::None;
    return unhurt;
}

std::string CombatResolver::Difficulty(int adventurerId, int monsterId) {
    return NarrativeSystem::Difficulty(UnhurtPercent(adventurerId, monsterId));
}

InjuryResult CombatResolver::Resolve(int adventurerId, int monsterId) {
    const AdventurerConfig* adventurer = ConfigDatabase::Require().Adventurers.Find(adventurerId);
    // Both ids are looked up before Modifier runs, because its own lookups throw. An unknown id
    // ends the battle without injury.
    if (!adventurer) {
        Log::Warning("[CombatResolver] 找不到冒险者 {}", adventurerId);
        return InjuryResult::None;
    }
    const MonsterConfig* monster = ConfigDatabase::Require().Monsters.Find(monsterId);
    if (!monster) {
        Log::Warning("[CombatResolver] 找不到魔物 {}", monsterId);
        return InjuryResult::None;
    }
    const int modifier = Modifier(adventurerId, monsterId);
    // Outcome ignores Success: it reads the roll and the critical and fumble flags, and adds the
    // modifier itself.
    const CheckResult result = D20Service().Check(Target(), modifier);
    const InjuryResult outcome = Outcome(result, modifier);
    Log::Info("[战斗检定] 冒险者{}({}) vs 魔物{}({}) | 骰={} + 修正{} = {} → {}", adventurerId,
              NameOf(adventurer->baseLevel), monsterId, NameOf(monster->level), result.Roll, modifier,
              result.Roll + modifier, NameOf(outcome));
    return outcome;
}

} // namespace dungeon
