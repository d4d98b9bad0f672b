/*
 * Checks how the configuration tables are read, first from small or broken files and then from the
 * game's own data. Tables are filled during Launch, so a test that writes or removes files
 * launches again before it looks at them. The last test changes no table and follows the
 * references between them.
 */
#include "board/ShapeDatabase.h"
#include "core/CoreTest.h"
#include "core/Ids.h"
#include "engine/storage/Resources.h"

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

using ConfigTest = CoreTest;

TEST_F(ConfigTest, RowsKeepFileOrderALaterIdWinsAndEnumerationsAreNamedOrNumbered) {
    WriteResource("Config/monsters.json", R"([{"id": 9, "name": "old"}, {"id": 2, "monsterType": "Plant"},
                                              {"id": 9, "name": "new", "monsterType": 3}])");
    WriteResource("Config/adventurers.json", R"([{"id": 1, "baseLevel": 4, "initialStats": {"6": 7, "Courage": 8}},
                                                 {"id": 2, "baseLevel": "A"}])");
    Launch();
    // Id 9 occurs twice: the later row wins, but it keeps the place of the first, ahead of 2.
    EXPECT_THAT(Tables().Monsters, ElementsAre(Pair(9, Field(&MonsterConfig::name, "new")), testing::Key(2)));
    // A name and its number must give the same value: "Plant" and 3 here, "A" and 4 for the level.
    // Keys of initialStats follow the same rule, so "6" is read as Diligence.
    EXPECT_EQ(Tables().Monsters.at(9).monsterType, Tables().Monsters.at(2).monsterType);
    EXPECT_EQ(Tables().Adventurers.at(1).baseLevel, Tables().Adventurers.at(2).baseLevel);
    EXPECT_THAT(Adventurer(1).currentSevenStats,
                ElementsAre(Pair(SevenDimension::Diligence, 7), Pair(SevenDimension::Courage, 8)));
}

TEST_F(ConfigTest, ABadTableIsLoggedAndLeftEmptyWhileTheOthersLoad) {
    RemoveResource("Config/zones.json");
    // The text breaks off in the second row. The complete first row is dropped too, so a table is
    // never half filled.
    WriteResource("Config/items.json", R"([{"id": 1}, {"id": )");
    // Valid JSON without rows: the table stays empty, and no error is logged for it.
    WriteResource("Config/memories.json", "null");
    Launch();
    EXPECT_THAT(TakeLog(Log::Level::Error),
                ElementsAre("配置表缺失: Config/zones.json", StartsWith("解析配置表 [items] 失败！错误信息: ")));
    EXPECT_TRUE(Tables().Items.empty() && Tables().Memories.empty());
    EXPECT_FALSE(Tables().Schedules.empty());
}

TEST_F(ConfigTest, TheGamesTablesHaveNoDanglingReference) {
    const ConfigDatabase& config = Tables();
    for (const auto& [id, monster] : config.Monsters) {
        // Each monster is also an item under the same id. Name, price and material value are held
        // in both tables and have to be changed together.
        const ItemConfig& item = config.Items.at(id);
        EXPECT_EQ(std::tie(item.name, item.price, item.materialValue),
                  std::tie(monster.name, monster.buyPrice, monster.materialValue));
        EXPECT_LT(item.materialValue, item.price) << id << " would make money by being bought and decomposed.";
        EXPECT_TRUE(config.ShapeDb->Get(item.shapeId)) << id;
    }
    for (const auto& [id, item] : config.Items)
        EXPECT_TRUE(Resources::LoadSprite("Art/" + item.iconAddress)) << item.iconAddress;
    for (const auto& [id, adventurer] : config.Adventurers)
        EXPECT_TRUE(config.Contracts.contains(adventurer.contractId)) << adventurer.name;
    for (const auto& [id, option] : config.Dialogues)
        EXPECT_TRUE(option.validInfoId == 0 || config.ValidInfos.contains(option.validInfoId)) << id;
    for (const ScheduleConfig& phase : config.Schedules)
        EXPECT_EQ(config.GetRemainingDays(phase.deadlineDay, phase.phase), 0) << "phase " << phase.phase;
    EXPECT_EQ(config.Schedules.back().deadlineDay, LastBusinessDay);
}

} // namespace
