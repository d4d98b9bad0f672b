/*
 * Turns an adventurer's condition and route into one target, rolls against it with no modifier and
 * maps the roll to a result. Handicaps raise the target and leave the roll alone.
 */
#include "core/AdventureResolver.h"

#include "core/D20Service.h"

namespace dungeon {

namespace {

// With the default balance and a level gap of 1, the target is 52 + 18 = 70. Critical health,
// damaged equipment and a false route bring it to 70 + 12 + 8 + 10 = 100.
int TargetOf(const AdventureContext& context) {
    const CheckBalance& rules = D20Service::Balance();
    int target = rules.adventureTarget + rules.levelStep * LevelsAbove(context.monsterLevel, context.adventurerLevel);
    if (context.health == HealthState::Critical)
        target += rules.severePenalty;
    else if (context.health == HealthState::Damaged)
        target += rules.lightPenalty;
    if (context.equipment == EquipmentState::Critical)
        target += rules.equipmentCriticalPenalty;
    else if (context.equipment == EquipmentState::Damaged)
        target += rules.equipmentDamagedPenalty;
    return context.isTruthRoute ? target : target + rules.falseRoutePenalty;
}

} // namespace

AdventureResult AdventureResolver::Resolve(const AdventureContext& context) const {
    using enum AdventureResult;
    const CheckResult result = _dice.Check(TargetOf(context), 0);
    const bool nearDeath = context.health == HealthState::Critical;
    // Criticals and fumbles are settled before plain success, so even a badly hurt adventurer can
    // come out flawless.
    if (result.IsCritical)
        return FlawlessSuccess;
    if (result.IsFumble)
        return nearDeath ? Death : HeavyRetreat;
    if (result.Success) {
        const bool fit = context.health == HealthState::Normal && context.equipment == EquipmentState::Normal;
        return fit ? FlawlessSuccess : InjuredSuccess;
    }
    // Tested before health: a detected adventurer near death gets DetectedRetreat, not
    // HeavyRetreat.
    if (!context.isTruthRoute && context.wasDetected)
        return DetectedRetreat;
    return nearDeath ? HeavyRetreat : LightRetreat;
}

} // namespace dungeon
