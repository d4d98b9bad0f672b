#include "board/MonsterIncomeConfig.h"

#include <algorithm>

namespace dungeon {

const MonsterIncomeConfig::Entry* MonsterIncomeConfig::Get(int monsterId) const {
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), monsterId, &Entry::monsterId);
    return found == entries.rend() ? nullptr : &*found;
}

} // namespace dungeon
