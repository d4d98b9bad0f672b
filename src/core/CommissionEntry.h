#pragma once

#include "core/Enums.h"

#include <optional>
#include <string>

namespace dungeon {

// One accepted commission. Its flags let each step of the day's end happen once, however often the game is resumed.
struct CommissionEntry {
    CommissionEntry() = default;
    CommissionEntry(int contractId, int adventurerId, float completionRate)
        : contractId(contractId), adventurerId(adventurerId), completionRate(completionRate) {}

    int contractId = 0;
    int adventurerId = 0;
    int correctAnswerCount = -1;
    int targetMonsterId = 0;                         // where the route leads; 0 is the contract's own monster
    std::optional<MonsterType> requestedMonsterType; // when absent, the contract's
    float rankFactor = -1;                           // when negative, it follows from the levels
    std::string targetUid;
    std::string evolutionKind;
    bool wrongRoute = false;
    std::string outcomeText;
    InjuryResult injury = InjuryResult::None;
    bool completionChecked = false;
    bool combatChecked = false;
    bool checksResolved = false;
    float completionRate = 1;
    bool statsApplied = false;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("contractId", contractId);
        visit("adventurerId", adventurerId);
        visit("correctAnswerCount", correctAnswerCount);
        visit("targetMonsterId", targetMonsterId);
        visit("requestedMonsterType", requestedMonsterType);
        visit("rankFactor", rankFactor);
        visit.NullWhenEmpty("targetUid", targetUid);
        visit.NullWhenEmpty("evolutionKind", evolutionKind);
        visit("wrongRoute", wrongRoute);
        visit.NullWhenEmpty("outcomeText", outcomeText);
        visit("injury", injury);
        visit("completionChecked", completionChecked);
        visit("combatChecked", combatChecked);
        visit("checksResolved", checksResolved);
        visit("completionRate", completionRate);
        visit("statsApplied", statsApplied);
    }
};

} // namespace dungeon
