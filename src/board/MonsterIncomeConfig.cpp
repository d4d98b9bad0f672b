/*
 * Finds a monster's income row through a map filled from entries on first use; later changes to
 * entries do not reach a filled map.
 */
#include "board/MonsterIncomeConfig.h"

namespace dungeon {

const MonsterIncomeConfig::Entry* MonsterIncomeConfig::Get(int monsterId) const {
    if (_map.empty())
        for (const Entry& entry : entries)
            _map[entry.monsterId] = entry;
    const auto found = _map.find(monsterId);
    return found == _map.end() ? nullptr : &found->second;
}

} // namespace dungeon
