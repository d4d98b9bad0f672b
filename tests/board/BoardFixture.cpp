/*
 * Prepares the common ground of the board tests. The constructor writes the story, shapes, incomes
 * and tile affinities, and SetUp then brings a run to its first preparation, empties the backpack
 * and provides ample cash. The helpers look up records and work on the live board and storage.
 */
#include "board/BoardFixture.h"

#include "board/ShapeDatabase.h"
#include "core/ConfigDatabase.h"

using namespace dungeon;
using namespace engine;

BoardFixture::BoardFixture() {
    OverlayResources(FIXTURE_STORIES_DIR "/two_days");
    // Members left out take their defaults: {"y": 1} is the cell (0, 1), and a shape without
    // cells, such as 151, covers one.
    WriteResource("Config/ShapeDatabase.json", R"({"Shapes": [
        {"Id": "101", "Shape": [{"x": 0}, {"x": 1}], "NormalIcon": "Art/Board/101", "EvolvedIcon": "Art/Board/101_evolved"},
        {"Id": "111", "Shape": [{"x": 0}, {"x": 1}, {"y": 1}], "NormalIcon": "Art/Board/111"},
        {"Id": "112", "CanRotate": false, "NormalIcon": "Art/Board/112"},
        {"Id": "151"}]})");
    WriteResource("Config/MonsterIncome.json", R"({"entries": [
        {"monsterId": 101, "baseIncome": 10, "evolvedIncome": 15},
        {"monsterId": 111, "baseIncome": 4},
        {"monsterId": 112, "baseIncome": 20}]})");
    WriteResource("Config/TileAffinity.json", R"({"entries": [{"tileType": "OreBlock", "adaptedTypes": ["Goblin"]}]})");
}

void BoardFixture::SetUp() {
    GameTest::SetUp();
    ReachFirstPreparation();
    Backpack().Clear();
    CurrentRun().cash = 100'000;
}

const ItemConfig& BoardFixture::Record(int id) {
    return ConfigDatabase::Instance()->Items.at(id);
}

ShapePtr BoardFixture::Shape(int id) {
    return ConfigDatabase::Instance()->ShapeDb->Get(std::to_string(id));
}

PlacedItem& BoardFixture::Put(int id, Vec2i origin) {
    return *Handle(Board().CreateItemOnBoard(Shape(id), origin, 0))->Item();
}

// Lists the board before the storage, an order on which exact comparisons rely.
std::vector<std::string> BoardFixture::Owned() {
    std::vector<std::string> uids;
    for (const ItemView* view : Board().Items())
        uids.push_back(view->Item()->Uid);
    for (const MonsterInstance& monster : Storage().Items())
        uids.push_back(monster.uid);
    return uids;
}

void BoardFixture::Hold(Vec2 point, int finger) {
    Press(point, finger);
    // Long enough for the press to count as a hold and lift a monster.
    Wait(0.35f);
}

void BoardFixture::Drag(Vec2 from, Vec2 to) {
    Hold(from);
    MoveTo(to);
    Release(to);
}
