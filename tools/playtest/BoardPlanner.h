#pragma once

#include "playtest/Sight.h"

#include <bitset>
#include <map>
#include <set>

namespace playtest {

// Which monsters should stand where, by uid, and what they would earn in a day.
struct Arrangement {
    engine::OrderedMap<std::string, Spot> spots;
    int income = 0;
};

// Packs monsters onto the board's present terrain for income. The same roster always gives the same answer.
class BoardPlanner {
public:
    // The required monsters come before any income.
    Arrangement Plan(const Roster& roster, const std::set<std::string>& required = {});

private:
    using Cells = std::bitset<64>;

    struct Footprint {
        Spot spot;
        Cells cells;
        Cells border;
        int terrainBonus = 0;
        // Sides that touch the board's edge or its terrain.
        int walls = 0;
    };

    struct Piece {
        const Monster* monster = nullptr;
        const std::vector<Footprint>* footprints = nullptr;
        dungeon::MonsterType type{};
        int income = 0;
        bool required = false;
        const Footprint* place = nullptr;
    };

    const std::vector<Footprint>& FootprintsOf(int monsterId);
    static std::optional<Footprint> Measure(int monsterId, Spot spot);
    static int Pack(std::vector<Piece>& pieces, engine::Random::Generator& chance);

    std::map<int, std::vector<Footprint>> _footprints;
};

} // namespace playtest
