#pragma once

#include "engine/EnumNames.h"

namespace dungeon {

// The terrain of a board cell. Everything but None blocks placement.
enum class SpecialTileType { None, OreBlock, HumusPool, PrisonBlock, RiftBlock };

inline engine::EnumNames<SpecialTileType> NamesOf(SpecialTileType) {
    using enum SpecialTileType;
    return {{None, "None"},
            {OreBlock, "OreBlock"},
            {HumusPool, "HumusPool"},
            {PrisonBlock, "PrisonBlock"},
            {RiftBlock, "RiftBlock"}};
}

} // namespace dungeon
