/*
 * Covers where things are kept: the slots of the backpack, the item counts in the run, piles lying
 * in the scene and the monster storage. Quantities go into the backpack in stacks of up to 99, and
 * whatever does not fit stays with the caller or the pile.
 */
#include "board/ItemData.h"
#include "core/CoreTest.h"
#include "core/Ids.h"
#include "core/Item.h"
#include "core/MonsterStorageModel.h"
#include "engine/scene/Collider.h"

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

class InventoryTest : public CoreTest {
protected:
    // Returns the quantity that found no room, so 0 means that everything was taken.
    static int Add(int id, int quantity) { return Backpack().AddItem(Tables().Items.at(id), quantity); }

    static std::vector<int> FirstSlots() {
        return {Backpack().GetSlot(0)->quantity, Backpack().GetSlot(1)->quantity, Backpack().GetSlot(2)->quantity};
    }
};

TEST_F(InventoryTest, StacksAreToppedUpBeforeEmptySlotsAreTaken) {
    // The 150 become 99 and 51. Removing 3 from a slot of 2 succeeds and empties it, and only then
    // does removal fail. Of the next 60, 48 fill up the stack of 51 and 12 go into the freed first
    // slot.
    Add(ItemIds::Charm, 2);
    Add(ItemIds::Residue, 150);
    EXPECT_TRUE(Backpack().RemoveItem(0, 3));
    EXPECT_FALSE(Backpack().RemoveItem(0, 1));
    EXPECT_THAT(FirstSlots(), ElementsAre(0, 99, 51));
    EXPECT_EQ(Add(ItemIds::Residue, 60), 0);
    EXPECT_THAT(FirstSlots(), ElementsAre(12, 99, 99));
    // Three of the twenty slots are in use, so 17 full stacks fit and 10 are left over.
    EXPECT_EQ(Add(ItemIds::Charm, 17 * 99 + 10), 10);
}

TEST_F(InventoryTest, ConsumingTakesFromTheBackpackAndThenFromTheRun) {
    CurrentRun().itemInventory = {{ItemIds::Coin, 1}};
    Add(ItemIds::Coin, 1);
    EXPECT_EQ(Backpack().CountId(ItemIds::Coin), 2);
    // The backpack pays first, which leaves the run's coin for the second call. The third finds
    // neither.
    EXPECT_TRUE(Backpack().ConsumeId(ItemIds::Coin));
    EXPECT_EQ(CurrentRun().itemInventory.at(ItemIds::Coin), 1);
    EXPECT_TRUE(Backpack().ConsumeId(ItemIds::Coin));
    EXPECT_FALSE(Backpack().ConsumeId(ItemIds::Coin));
}

TEST_F(InventoryTest, APickupKeepsWhatDidNotFitAndGoesWhenItIsEmpty) {
    // Leaves a single free slot, so the pile of 100 can hand over 99 and keeps 1.
    Add(ItemIds::Charm, 19 * 99);
    Node& pile = Scenes::CreateRoot("Pile");
    Node& player = Scenes::CreateRoot("Walker");
    player.tag = "Player";
    // The two colliders overlap, and the player's tag makes that a pickup without a call.
    for (Node* node : {&pile, &player}) {
        node->rect = Placement::At({}, {10, 10});
        node->Add<Collider>();
    }
    // The handle turns false once the item has been destroyed.
    const Handle item(pile.Add<Item>(std::make_shared<ItemData>(ItemData{.id = ItemIds::Residue}), 100));
    item->DestroyOnPickupComplete = true;
    Step(2);
    EXPECT_EQ(item->Quantity(), 1);

    Backpack().RemoveItem(0, 99);
    item->Pickup();
    Step();
    EXPECT_FALSE(item);
    EXPECT_EQ(Backpack().CountId(ItemIds::Residue), 100);
}

TEST_F(InventoryTest, TheStorageNeverHoldsAMonsterTwiceAndNeverTurnsOneAway) {
    MonsterStorageModel& storage = MonsterStorageModel::Instance();
    const std::string uid = storage.Add(101).uid;
    // A uid that is already stored gives back the existing entry, so the monster stays 101.
    EXPECT_EQ(storage.Add(111, uid).monsterId, 101);
    while (storage.HasSpace())
        storage.Add(101);
    // HasSpace does not bind Add: beyond the capacity a monster is still stored.
    storage.Add(101);
    EXPECT_EQ(storage.Count(), MonsterStorageModel::Capacity + 1);
    EXPECT_TRUE(storage.RemoveByUid(uid));
    EXPECT_FALSE(storage.RemoveByUid(uid));
}

} // namespace
