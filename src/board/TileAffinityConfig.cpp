#include "board/TileAffinityConfig.h"

#include <algorithm>

namespace dungeon {

bool TileAffinityConfig::IsAdapted(SpecialTileType tileType, MonsterType monsterType) const {
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), tileType, &Entry::tileType);
    return found != entries.rend() && std::ranges::count(found->adaptedTypes, monsterType) > 0;
}

} // namespace dungeon
