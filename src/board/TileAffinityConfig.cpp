/*
 * Answers affinity queries from a map built out of the entries.
 */
#include "board/TileAffinityConfig.h"

namespace dungeon {

bool TileAffinityConfig::IsAdapted(SpecialTileType tileType, MonsterType monsterType) const {
    // Once filled, the map is kept, so later changes to entries don't reach it.
    if (_map.empty())
        for (const Entry& entry : entries)
            _map[entry.tileType] = std::set(entry.adaptedTypes.begin(), entry.adaptedTypes.end());
    const auto found = _map.find(tileType);
    return found != _map.end() && found->second.contains(monsterType);
}

} // namespace dungeon
