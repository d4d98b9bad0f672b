/*
 * Pairs the enumerators with the texts that stand for them in tables and saves. The value passed
 * to NamesOf is ignored: its type alone picks the overload. Each enumerator of Enums.h appears in
 * its list with its own identifier as the text. A new one has to be added here by hand, since the
 * lists compile without it. Changing a text cuts the link to data stored under the old one.
 */
#include "core/Enums.h"

namespace dungeon {

// The using declaration stays inside the function, as in the ones below, so that names shared by
// several enumerations, such as None or Damaged, do not collide.
engine::EnumNames<Level> NamesOf(Level) {
    using enum Level;
    return {{D, "D"}, {C, "C"}, {B, "B"}, {A, "A"}};
}

engine::EnumNames<SevenDimension> NamesOf(SevenDimension) {
    using enum SevenDimension;
    return {{Reason, "Reason"},           {Courage, "Courage"}, {Piety, "Piety"},        {Tolerance, "Tolerance"},
            {Benevolence, "Benevolence"}, {Resolve, "Resolve"}, {Diligence, "Diligence"}};
}

engine::EnumNames<MonsterType> NamesOf(MonsterType) {
    using enum MonsterType;
    return {{Slime, "Slime"}, {Goblin, "Goblin"},       {Canine, "Canine"},
            {Plant, "Plant"}, {Construct, "Construct"}, {Dragon, "Dragon"}};
}

engine::EnumNames<ItemType> NamesOf(ItemType) {
    using enum ItemType;
    return {{Investigation, "Investigation"},
            {CheckManipulate, "CheckManipulate"},
            {Trap, "Trap"},
            {ExtraActionPoint, "ExtraActionPoint"},
            {Monster, "Monster"}};
}

engine::EnumNames<CurrencyType> NamesOf(CurrencyType) {
    using enum CurrencyType;
    return {{Cash, "Cash"}, {Nutrient, "Nutrient"}};
}

engine::EnumNames<PersonalityAxis> NamesOf(PersonalityAxis) {
    using enum PersonalityAxis;
    return {{Greed, "Greed"},   {Caution, "Caution"}, {Persistence, "Persistence"},
            {Vanity, "Vanity"}, {Impulse, "Impulse"}, {Suspicion, "Suspicion"}};
}

engine::EnumNames<DialogueStage> NamesOf(DialogueStage) {
    using enum DialogueStage;
    return {{Pre, "Pre"}, {Formal, "Formal"}};
}

engine::EnumNames<CheckType> NamesOf(CheckType) {
    using enum CheckType;
    return {{Dialogue, "Dialogue"}, {Adventure, "Adventure"}, {Revenge, "Revenge"}};
}

// Suspicion is also a personality axis and Death an adventure result, so a text means something
// only together with its type.
engine::EnumNames<MemoryTrigger> NamesOf(MemoryTrigger) {
    using enum MemoryTrigger;
    return {{Misled, "Misled"},
            {Suspicion, "Suspicion"},
            {InjuredInZone, "InjuredInZone"},
            {SuccessGetMaterial, "SuccessGetMaterial"},
            {ConfirmedDeceived, "ConfirmedDeceived"},
            {HeavyInjuryByLie, "HeavyInjuryByLie"},
            {Death, "Death"}};
}

engine::EnumNames<RevengeLevel> NamesOf(RevengeLevel) {
    using enum RevengeLevel;
    return {{None, "None"}, {Light, "Light"}, {Heavy, "Heavy"}};
}

engine::EnumNames<HealthState> NamesOf(HealthState) {
    using enum HealthState;
    return {{Normal, "Normal"}, {Damaged, "Damaged"}, {Critical, "Critical"}};
}

// The same texts as for HealthState, but a type of its own, so the compiler rejects one where the
// other is expected.
engine::EnumNames<EquipmentState> NamesOf(EquipmentState) {
    using enum EquipmentState;
    return {{Normal, "Normal"}, {Damaged, "Damaged"}, {Critical, "Critical"}};
}

engine::EnumNames<RelationshipState> NamesOf(RelationshipState) {
    using enum RelationshipState;
    return {{Neutral, "Neutral"}, {Suspicious, "Suspicious"}, {Hostile, "Hostile"}};
}

engine::EnumNames<AdventureResult> NamesOf(AdventureResult) {
    using enum AdventureResult;
    return {{FlawlessSuccess, "FlawlessSuccess"}, {InjuredSuccess, "InjuredSuccess"},
            {DetectedRetreat, "DetectedRetreat"}, {LightRetreat, "LightRetreat"},
            {HeavyRetreat, "HeavyRetreat"},       {Death, "Death"}};
}

// None is 2 here but 0 in RevengeLevel, so the numbers of the two cannot be exchanged.
engine::EnumNames<InjuryResult> NamesOf(InjuryResult) {
    using enum InjuryResult;
    return {{Severe, "Severe"}, {Light, "Light"}, {None, "None"}};
}

} // namespace dungeon
