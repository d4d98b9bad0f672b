#pragma once

#include "board/SpecialTileType.h"
#include "core/Enums.h"

#include <map>
#include <set>
#include <vector>

namespace dungeon {

// Which types of monster thrive beside which terrain. Stored as "Config/TileAffinity".
struct TileAffinityConfig {
    struct Entry {
        SpecialTileType tileType = SpecialTileType::None;
        std::vector<MonsterType> adaptedTypes;

        template <class Visit>
        void Fields(Visit& visit) {
            visit("tileType", tileType);
            visit("adaptedTypes", adaptedTypes);
        }
    };

    std::vector<Entry> entries;

    // Of two rows for one terrain the later counts.
    bool IsAdapted(SpecialTileType tileType, MonsterType monsterType) const;
    // The bonus for each touching patch of terrain that suits the monster.
    static constexpr int GetAdaptedIncome(SpecialTileType) { return 6; }

    template <class Visit>
    void Fields(Visit& visit) {
        visit("entries", entries);
    }

private:
    // Built on first use.
    mutable std::map<SpecialTileType, std::set<MonsterType>> _map;
};

} // namespace dungeon
