#pragma once

#include "board/ItemShapeDefinition.h"

namespace dungeon {

class PlacedItem;
struct ItemConfig;
struct MonsterConfig;
struct MonsterInstance;

// What the screens show of an item or a monster.
struct ItemData {
    static constexpr std::string_view StateLabel = "魔物状态：";

    int id = 0;
    std::string itemName;
    std::string description;
    std::string iconAddress;
    std::string shapeId;
    ShapePtr shape;
    // It stands for one owned monster, not for its kind.
    bool hasMonsterInstance = false;
    bool monsterResting = false;

    bool IsValid() const { return !itemName.empty(); }

    static ItemData FromConfig(const ItemConfig& config);
    // These throw when the tables lack the monster.
    static ItemData FromMonster(const PlacedItem& monster);
    static ItemData FromMonster(const MonsterInstance& instance);

    // The first two lines of an owned monster's description.
    static std::string HeaderLine(const MonsterConfig& monster);
    static std::string StateLine(bool resting);
};

} // namespace dungeon
