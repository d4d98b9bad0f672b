/*
 * Builds the texts, icon address and shape that the screens show. FromConfig describes a kind of
 * item from its table row. Both FromMonster overloads end in Describe, which starts from
 * FromConfig and then replaces the name and description with those of the owned monster.
 * FromConfig copes with an absent database, while Describe requires it and both table rows.
 */
#include "board/ItemData.h"

#include "board/PlacedItem.h"
#include "board/ShapeDatabase.h"
#include "core/ConfigDatabase.h"
#include "core/MonsterInstance.h"
#include "screens/EvolutionPanel.h"

#include <fmt/core.h>

namespace dungeon {

using namespace engine;

namespace {

// Indexed by the numeric value of MonsterType, so the order must match the enum. A value of 6 or
// more makes at() in HeaderLine throw.
constexpr std::array TypeNames{"史莱姆", "哥布林", "犬类", "植物类", "构造类", "龙类"};

ShapePtr FindShape(const std::string& id) {
    const ConfigDatabase* config = ConfigDatabase::Instance();
    return config && config->ShapeDb ? config->ShapeDb->Get(id) : nullptr;
}

ItemData Describe(int monsterId, const PlacedItem& monster) {
    const ConfigDatabase& config = ConfigDatabase::Require();
    const ItemConfig& item = config.Items.at(monsterId);

    ItemData data = ItemData::FromConfig(item);
    data.hasMonsterInstance = true;
    data.monsterResting = monster.IsResting();
    data.itemName = EvolutionPanel::MonsterName(item.name, monster.EvolutionKind);
    std::vector lines{ItemData::HeaderLine(config.Monsters.at(monsterId)), ItemData::StateLine(data.monsterResting)};
    if (monster.Evolved)
        lines.push_back(EvolutionPanel::Effect(monster.EvolutionKind));
    // Taken from the table row, not from data.description, to which FromConfig has already added
    // the level and type that the header line shows.
    lines.push_back(item.description);
    data.description = Join(lines, "\n");
    return data;
}

} // namespace

ItemData ItemData::FromConfig(const ItemConfig& config) {
    ItemData data{config.id,          config.name,    config.description,
                  config.iconAddress, config.shapeId, FindShape(config.shapeId)};
    const ConfigDatabase* tables = ConfigDatabase::Instance();
    // Other kinds of item, and monsters without a row, keep the plain description.
    if (const MonsterConfig* monster =
            tables && config.type == ItemType::Monster ? tables->Monsters.Find(config.id) : nullptr)
        data.description += fmt::format("\n\n等级：{}\n种类：{}", NameOf(monster->level), NameOf(monster->monsterType));
    return data;
}

ItemData ItemData::FromMonster(const PlacedItem& monster) {
    // value() throws when the shape's id is not a number.
    return Describe(monster.MonsterId().value(), monster);
}

ItemData ItemData::FromMonster(const MonsterInstance& instance) {
    // A temporary monster lets Describe treat a stored one like one on the board. Its state must
    // be filled in before the call, since Describe reads the evolution and asks IsResting.
    PlacedItem monster(FindShape(std::to_string(instance.monsterId)));
    monster.Uid = instance.uid;
    monster.Evolved = instance.evolved;
    monster.EvolutionKind = instance.evolutionKind;
    monster.UsedDay = instance.usedDay;
    return Describe(instance.monsterId, monster);
}

std::string ItemData::HeaderLine(const MonsterConfig& monster) {
    return fmt::format("等级：{}　种类：{}", NameOf(monster.level),
                       TypeNames.at(static_cast<std::size_t>(monster.monsterType)));
}

std::string ItemData::StateLine(bool resting) {
    return std::string(StateLabel) + (resting ? "疲惫" : "精神充沛");
}

} // namespace dungeon
