/*
 * Defines the fixed vocabularies of the game's data, the lookup of their names and a few helpers.
 * Numbers that are not written out count from 0 in the order of declaration, so inserting or
 * moving an enumerator shifts those behind it and changes what stored numbers mean. One added at
 * the end leaves the others alone but still needs its entry in NamesOf. Some orders carry meaning
 * as well, because code compares the values.
 */
#pragma once

#include "engine/EnumNames.h"
#include "engine/OrderedMap.h"

#include <array>

namespace dungeon {

// The enumerations of the tables and the saves. Their names and numbers are a stored format.

enum class Level { D = 1, C = 2, B = 3, A = 4 };
// From 0 for Reason to 6 for Diligence; a new one also belongs in AllSevenDimensions.
enum class SevenDimension { Reason, Courage, Piety, Tolerance, Benevolence, Resolve, Diligence };
enum class MonsterType { Slime, Goblin, Canine, Plant, Construct, Dragon };
enum class ItemType { Investigation, CheckManipulate, Trap, ExtraActionPoint, Monster };
enum class CurrencyType { Cash, Nutrient };
enum class PersonalityAxis { Greed, Caution, Persistence, Vanity, Impulse, Suspicion };
enum class DialogueStage { Pre, Formal };
enum class CheckType { Dialogue, Adventure, Revenge };
enum class MemoryTrigger {
    Misled,
    Suspicion,
    InjuredInZone,
    SuccessGetMaterial,
    ConfirmedDeceived,
    HeavyInjuryByLie,
    Death
};
// Rises in severity, which MemorySystem relies on when it keeps the larger of two grudges.
enum class RevengeLevel { None, Light, Heavy };
enum class HealthState { Normal, Damaged, Critical };
enum class EquipmentState { Normal, Damaged, Critical };
enum class RelationshipState { Neutral, Suspicious, Hostile };
enum class AdventureResult { FlawlessSuccess, InjuredSuccess, DetectedRetreat, LightRetreat, HeavyRetreat, Death };
// From worst to best, so the worst of several is the smallest.
enum class InjuryResult { Severe, Light, None };

engine::EnumNames<Level> NamesOf(Level);
engine::EnumNames<SevenDimension> NamesOf(SevenDimension);
engine::EnumNames<MonsterType> NamesOf(MonsterType);
engine::EnumNames<ItemType> NamesOf(ItemType);
engine::EnumNames<CurrencyType> NamesOf(CurrencyType);
engine::EnumNames<PersonalityAxis> NamesOf(PersonalityAxis);
engine::EnumNames<DialogueStage> NamesOf(DialogueStage);
engine::EnumNames<CheckType> NamesOf(CheckType);
engine::EnumNames<MemoryTrigger> NamesOf(MemoryTrigger);
engine::EnumNames<RevengeLevel> NamesOf(RevengeLevel);
engine::EnumNames<HealthState> NamesOf(HealthState);
engine::EnumNames<EquipmentState> NamesOf(EquipmentState);
engine::EnumNames<RelationshipState> NamesOf(RelationshipState);
engine::EnumNames<AdventureResult> NamesOf(AdventureResult);
engine::EnumNames<InjuryResult> NamesOf(InjuryResult);

// Written out because the language offers no loop over an enumeration; the order matches the
// declaration.
inline constexpr std::array AllSevenDimensions{
    SevenDimension::Reason,      SevenDimension::Courage, SevenDimension::Piety,    SevenDimension::Tolerance,
    SevenDimension::Benevolence, SevenDimension::Resolve, SevenDimension::Diligence};

// Negative when the level is the lower one.
constexpr int LevelsAbove(Level level, Level other) {
    // A against C gives 4 - 2 = 2, and D against B gives 1 - 3 = -2.
    return static_cast<int>(level) - static_cast<int>(other);
}

// An adventurer's attributes, or changes to them.
using SevenStats = engine::OrderedMap<SevenDimension, int>;

} // namespace dungeon
