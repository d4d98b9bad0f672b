#pragma once

#include "core/CheckResult.h"
#include "core/Enums.h"

#include <string>

// The rules of an adventurer's battle with a monster. Both are given by id.
namespace dungeon::CombatResolver {

// The lowest total that leaves the adventurer unhurt.
int Target();
// Throws for an id that the tables lack.
int Modifier(int adventurerId, int monsterId);
InjuryResult Outcome(const CheckResult& result, int modifier);
int UnhurtPercent(int adventurerId, int monsterId);
std::string Difficulty(int adventurerId, int monsterId);
// Rolls the battle without the dice screen, and without the charm.
InjuryResult Resolve(int adventurerId, int monsterId);

} // namespace dungeon::CombatResolver
