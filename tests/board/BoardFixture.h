#pragma once

#include "board/BackpackBoard.h"
#include "board/ItemView.h"
#include "core/InventoryModel.h"
#include "core/MonsterStorageModel.h"
#include "support/GameTest.h"

// The first preparation of a small story, with an empty board, storage and backpack, and with shapes and incomes of
// its own. The terrain is the first stage's: ore on (1, 5), (2, 5) and (6, 5), humus from (4, 1) to (5, 2).
class BoardFixture : public GameTest {
protected:
    static constexpr int Slime = 101;  // two cells side by side; earns 10, evolved 15
    static constexpr int Goblin = 111; // (0, 0), (1, 0), (0, 1); earns 4
    static constexpr int Cook = 112;   // a goblin of one cell that cannot turn; earns 20
    static constexpr int Dragon = 151; // one cell; has no income
    static constexpr engine::Vec2 CancelBand{1100, 40};

    BoardFixture();
    void SetUp() override;

    static dungeon::BackpackBoard& Board() { return *engine::Handle(dungeon::BackpackBoard::Instance()); }
    static dungeon::MonsterStorageModel& Storage() { return dungeon::MonsterStorageModel::Instance(); }
    static dungeon::InventoryModel& Backpack() { return *dungeon::InventoryModel::Instance(); }
    static const dungeon::ItemConfig& Record(int id);
    static dungeon::ShapePtr Shape(int id);

    // Throws when the monster does not fit there.
    static dungeon::PlacedItem& Put(int id, engine::Vec2i origin);
    static dungeon::PlacedItem* At(engine::Vec2i coord) { return Board().GetCell(coord)->Occupant; }
    static engine::Vec2 Cell(engine::Vec2i coord) { return Board().GetCell(coord)->GetNode().ScreenBounds().Centre(); }
    static engine::Vec2 Middle(std::string_view nodeName) { return Find(nodeName).ScreenBounds().Centre(); }
    // The uids on the board and in the storage.
    static std::vector<std::string> Owned();
    static testing::Matcher<std::vector<std::string>> Shows(const std::string& part) {
        return testing::Contains(testing::HasSubstr(part));
    }

    void Hold(engine::Vec2 point, int finger = 0);
    void Drag(engine::Vec2 from, engine::Vec2 to);
};
