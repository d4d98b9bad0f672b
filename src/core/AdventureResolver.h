#pragma once

#include "core/Enums.h"

namespace dungeon {

class D20Service;

struct AdventureContext {
    int adventurerId = 0;
    Level adventurerLevel = Level::D;
    HealthState health = HealthState::Normal;
    EquipmentState equipment = EquipmentState::Normal;
    bool isParty = false;
    Level monsterLevel = Level::D;
    int zoneDanger = 0;
    bool isTruthRoute = false;
    bool wasDetected = false;
    int checkId = 1;
};

// Rolls how an adventurer fares on a route of the early reception.
class AdventureResolver {
public:
    explicit AdventureResolver(const D20Service& dice) : _dice(dice) {}

    AdventureResult Resolve(const AdventureContext& context) const;

private:
    const D20Service& _dice;
};

} // namespace dungeon
