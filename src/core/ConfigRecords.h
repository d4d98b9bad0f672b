/*
 * Describes the rows of the static tables as plain structs. Each struct has a Fields template that
 * hands a visitor its JSON keys together with references to the matching members. Rows point at
 * one another by integer id, and nothing here checks that such an id leads to a row, so that falls
 * to the code that looks it up. ConfigDatabase stores rows that have an id in dictionaries and the
 * others in lists, where the order of the rows can matter.
 */
#pragma once

#include "core/Enums.h"

#include <optional>
#include <string>
#include <vector>

namespace dungeon {

// The rows of the tables in content/config.

struct AdventurerConfig {
    int id = 0;
    std::string name;
    bool isParty = false;
    // DailyCommissionSystem compares this with the monster's level to set the pay when a
    // commission carries no rank factor of its own. The value-initialised level may lie outside D
    // to A, so RankFactor clamps it.
    Level baseLevel{};
    std::vector<PersonalityAxis> personalityAxes;
    int contractId = 0;
    std::vector<std::string> backgrounds;
    std::string successorType;
    SevenDimension mainDimension{};
    SevenDimension secondaryDimension{};
    SevenStats initialStats;
    std::string IllustrationName;
    std::string briefStory;

    // The visitor receives references, so it can fill the members as well as read them. The key is
    // a separate string: a member can be renamed freely, but a changed key no longer matches the
    // data. A new member needs a line here too, or it keeps its initial value.
    template <class Visit>
    void Fields(Visit& visit) {
        visit("id", id);
        visit("name", name);
        visit("isParty", isParty);
        visit("baseLevel", baseLevel);
        visit("personalityAxes", personalityAxes);
        visit("contractId", contractId);
        visit("backgrounds", backgrounds);
        visit("successorType", successorType);
        visit("mainDimension", mainDimension);
        visit("secondaryDimension", secondaryDimension);
        visit("initialStats", initialStats);
        visit("IllustrationName", IllustrationName);
        visit("briefStory", briefStory);
    }
};

struct ContractConfig {
    std::string specialKind;
    int minPhase = 1;
    SevenStats statDeltas;
    int id = 0;
    std::string name;
    std::string description;
    // Zero or less means that the contract holds no battle, even when the accepted commission
    // names a monster itself.
    int targetMonsterId = 0;
    std::optional<MonsterType> targetMonsterType; // when absent, the target monster's type counts
    // The full pay, before the reward rate is applied. A reward of 100 at a rate of 0.8 pays 80.
    int reward = 0;
    std::vector<SevenDimension> influenceStats;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("specialKind", specialKind);
        visit("minPhase", minPhase);
        visit("statDeltas", statDeltas);
        visit("id", id);
        visit("name", name);
        visit("description", description);
        visit("targetMonsterId", targetMonsterId);
        visit("targetMonsterType", targetMonsterType);
        visit("reward", reward);
        visit("influenceStats", influenceStats);
    }
};

// A monster's id is also the id of its shop item, which holds the prices that count, and of its shape.
struct MonsterConfig {
    int id = 0;
    std::string name;
    // Must equal the type that the commission asks for, or the commission pays nothing.
    MonsterType monsterType{};
    // Only the distance to the adventurer's level counts for the pay, not which of the two is
    // higher.
    Level level{};
    int materialValue = 0;
    int buyPrice = 0;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("id", id);
        visit("name", name);
        visit("monsterType", monsterType);
        visit("level", level);
        visit("materialValue", materialValue);
        visit("buyPrice", buyPrice);
    }
};

struct ZoneConfig {
    int id = 0;
    std::string name;
    int dangerLevel = 0;
    std::vector<int> monsterIds;
    std::string routeDescription;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("id", id);
        visit("name", name);
        visit("dangerLevel", dangerLevel);
        visit("monsterIds", monsterIds);
        visit("routeDescription", routeDescription);
    }
};

struct ItemConfig {
    // A monster's row here carries the same id as its row in the monster table, and HasMonster
    // requires both.
    int id = 0;
    std::string name;
    ItemType type{};
    int price = 0;
    CurrencyType currency{};
    int maxPerDay = 0;
    std::string description;
    std::string iconAddress;
    int stock = -1; // negative is unlimited
    int restockPerPhase = 0;
    int maxStack = -1;
    int materialValue = 0; // what decomposing the monster pays
    std::string shapeId;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("id", id);
        visit("name", name);
        visit("type", type);
        visit("price", price);
        visit("currency", currency);
        visit("maxPerDay", maxPerDay);
        visit("description", description);
        visit("iconAddress", iconAddress);
        visit("stock", stock);
        visit("restockPerPhase", restockPerPhase);
        visit("maxStack", maxStack);
        visit("materialValue", materialValue);
        visit("shapeId", shapeId);
    }
};

struct DialogueOptionConfig {
    int id = 0;
    int adventurerId = 0; // 0 suits everybody
    DialogueStage stage{};
    // Starts at 0 here, whereas the cost of an investigation starts at 1.
    int costAP = 0;
    std::string text;
    int checkTarget = 0;
    std::string successText;
    std::string failText;
    int validInfoId = 0;
    SevenStats statChanges;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("id", id);
        visit("adventurerId", adventurerId);
        visit("stage", stage);
        visit("costAP", costAP);
        visit("text", text);
        visit("checkTarget", checkTarget);
        visit("successText", successText);
        visit("failText", failText);
        visit("validInfoId", validInfoId);
        visit("statChanges", statChanges);
    }
};

struct ValidInfoConfig {
    int id = 0;
    int adventurerId = 0;
    std::string text;
    bool verified = false;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("id", id);
        visit("adventurerId", adventurerId);
        visit("text", text);
        visit("verified", verified);
    }
};

struct InvestigationConfig {
    int id = 0;
    int adventurerId = 0;
    int order = 0;
    std::string text;
    int costAP = 1;
    int itemId = 0;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("id", id);
        visit("adventurerId", adventurerId);
        visit("order", order);
        visit("text", text);
        visit("costAP", costAP);
        visit("itemId", itemId);
    }
};

// The modifiers and bands stay as the raw text of the table, and loading does not interpret them.
// The critical and fumble limits that D20Service applies come from its own balance file, not from
// these rows.
struct D20CheckConfig {
    int id = 0;
    CheckType checkType{};
    int baseTarget = 0;
    std::string levelModifiers;
    std::string stateModifiers;
    std::string routeModifiers;
    std::string resultBands;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("id", id);
        visit("checkType", checkType);
        visit("baseTarget", baseTarget);
        visit("levelModifiers", levelModifiers);
        visit("stateModifiers", stateModifiers);
        visit("routeModifiers", routeModifiers);
        visit("resultBands", resultBands);
    }
};

// Order matters for these rows: GetPhaseOfDay takes the first one whose deadline has not passed,
// and GetRemainingDays adds up dayCount from the top. The two agree only while each deadlineDay
// equals the running total of dayCount, as with counts of 7 and 7 and deadlines of 7 and 14.
struct ScheduleConfig {
    // Identifies the row for GetSchedule. If two rows share a phase, the first is found.
    int phase = 0;
    int dayCount = 0;
    std::vector<int> unlockAdventurerIds;
    // GetInstallmentPayment also answers 0 for a phase without a row, so a zero does not prove
    // that the row exists.
    int installmentAmount = 0;
    int deadlineDay = 0; // the phase's last day

    template <class Visit>
    void Fields(Visit& visit) {
        visit("phase", phase);
        visit("dayCount", dayCount);
        visit("unlockAdventurerIds", unlockAdventurerIds);
        visit("installmentAmount", installmentAmount);
        visit("deadlineDay", deadlineDay);
    }
};

struct MemoryConfig {
    int id = 0;
    MemoryTrigger trigger{};
    std::string text;
    RevengeLevel revengeLevel{};

    template <class Visit>
    void Fields(Visit& visit) {
        visit("id", id);
        visit("trigger", trigger);
        visit("text", text);
        visit("revengeLevel", revengeLevel);
    }
};

// The day serves as the table key, so there is one row per day, and a second row for the same day
// replaces the first.
struct VisitOrder {
    int id = 0; // the day
    std::vector<int> visitors;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("id", id);
        visit("visitors", visitors);
    }
};

// Looked up by type rather than by id. GetDrops takes the first row for a type, so materials in a
// second row for it are not merged in.
struct MonsterDropConfig {
    MonsterType monsterType{};
    std::vector<std::string> materials;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("monsterType", monsterType);
        visit("materials", materials);
    }
};

} // namespace dungeon
