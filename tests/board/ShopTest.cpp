/*
 * Plays the item shop, the altar's monster shop and the monster storage through taps and keys,
 * then compares what is shown with the run's cash, stock, backpack and storage. All three views
 * are read through one ShopPanel: a test opens a view, finds a slot by index or by the id it
 * lists, and presses Buy in the window that the slot opens. The helpers read whatever the panel
 * lists at that moment, so a view has to be open before they are called.
 */
#include "board/BoardFixture.h"
#include "board/ItemSlot.h"
#include "board/ShopItemActionPanel.h"
#include "board/ShopPanel.h"
#include "board/TouchDragOverlay.h"
#include "core/ConfigDatabase.h"
#include "core/Ids.h"
#include "narrative/NarrativeSystem.h"
#include "ui/SpriteLoader.h"

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

class ShopTest : public BoardFixture {
protected:
    static ShopPanel& Shop() { return *Handle(UI().Get<ShopPanel>()); }
    // Slot objects are numbered from 1 and the panel's data from 0, so index 0 is "StorageSlot_1".
    static ItemSlot& Slot(int index) { return *Find(fmt::format("StorageSlot_{}", index + 1)).Get<ItemSlot>(); }
    static int IdIn(int index) { return Shop().GetSlotData(index)->id; }
    // Walks the listed data until the id matches or the data ends. An id that is not listed gives
    // the slot after the last filled one, so pass ids that the open view lists.
    static ItemSlot& SlotOf(int id) {
        int index = 0;
        while (Shop().GetSlotData(index) && IdIn(index) != id)
            ++index;
        return Slot(index);
    }
    void Buy(int id) {
        Tap(SlotOf(id));
        Tap("Buy");
    }
};

TEST_F(ShopTest, TheLastOfAnItemSellsOutForTheDay) {
    CurrentRun().shopStock[ItemIds::Lens] = 1;
    const int price = Record(ItemIds::Lens).price;
    Tap("ShopButton");
    EXPECT_EQ(Time::Scale(), 0);
    // One short of the price keeps Buy disabled; the exact price is then enough and leaves 0.
    CurrentRun().cash = price - 1;
    Tap(SlotOf(ItemIds::Lens));
    EXPECT_FALSE(Find("Buy").Get<Button>()->interactable);
    PressKey(Key::Back);
    CurrentRun().cash = price;
    Buy(ItemIds::Lens);
    PressKey(Key::Back);
    EXPECT_EQ(Time::Scale(), 1);

    // Starting again and continuing takes cash, backpack and stock from the save instead of from
    // memory.
    Launch();
    Continue();
    EXPECT_EQ(CurrentRun().cash, 0);
    EXPECT_EQ(Backpack().CountId(ItemIds::Lens), 1);
    Tap("ShopButton");
    EXPECT_THAT(ShownTexts(), Shows("售罄"));
    Tap(SlotOf(ItemIds::Lens));
    EXPECT_FALSE(UI().IsOpen<ShopItemActionPanel>());
}

TEST_F(ShopTest, ItemsAreListedCheapestFirstAndAHoldOnOneIsStillATap) {
    Tap("ShopButton");
    std::vector<int> prices;
    for (int index = 0; Shop().GetSlotData(index); ++index)
        prices.push_back(Record(IdIn(index)).price);
    EXPECT_THAT(prices, SizeIs(7));
    EXPECT_TRUE(std::ranges::is_sorted(prices));

    // A hold must not begin a drag here, or the release would end that drag instead of opening the
    // action panel.
    Hold(Middle("StorageSlot_1"));
    EXPECT_FALSE(TouchDragOverlay::IsDragging());
    Release(Middle("StorageSlot_1"));
    EXPECT_TRUE(UI().IsOpen<ShopItemActionPanel>());
}

TEST_F(ShopTest, ASaveWhileASlotIsPressedDoesNotSwallowTheTap) {
    Tap("ShopButton");
    Press(Middle("StorageSlot_1"));
    // The save falls between press and release, and the two must still add up to one tap.
    Narrative().Save();
    Release(Middle("StorageSlot_1"));
    EXPECT_TRUE(UI().IsOpen<ShopItemActionPanel>());
}

TEST_F(ShopTest, APurchaseThatDoesNotFitIsRefundedWhateverCurrencyItsRecordNames) {
    ConfigDatabase::Instance()->Items.at(ItemIds::Lens).currency = CurrencyType::Nutrient;
    // 20 stacks of 99, 1980 coins, leave no room for the lens, so the purchase has to be undone:
    // cash and stock both return to their earlier values.
    Backpack().AddItem(Record(ItemIds::Coin), 20 * 99);
    const int cash = CurrentRun().cash;
    const int stock = CurrentRun().shopStock.at(ItemIds::Lens);
    Tap("ShopButton");
    Buy(ItemIds::Lens);
    EXPECT_EQ(CurrentRun().cash, cash);
    EXPECT_EQ(CurrentRun().shopStock.at(ItemIds::Lens), stock);
}

TEST_F(ShopTest, TheAltarSellsMonstersUntilTheStorageIsFull) {
    // Leaves one free place, so the first purchase fits and the second is refused. Afterwards the
    // newest monster is the first one bought, and a single price is gone.
    while (Storage().Count() < MonsterStorageModel::Capacity - 1)
        Storage().Add(Cook);
    const int cash = CurrentRun().cash;
    Tap("AltarButton");
    Tap("NewMonster");
    Buy(IdIn(0));
    Buy(IdIn(1));
    EXPECT_EQ(Storage().Count(), MonsterStorageModel::Capacity);
    EXPECT_EQ(Storage().Items().back().monsterId, IdIn(0));
    EXPECT_EQ(CurrentRun().cash, cash - Record(IdIn(0)).price);
    PressKey(Key::Back);
    EXPECT_TRUE(TryFind("NewMonster")) << "leaving the monster shop leads back to the altar";
}

TEST_F(ShopTest, TheStorageIsSortedByLevelThenEvolutionAndGrowsWithItsContents) {
    // Added in the reverse of the expected order: "evolved" must come to index 0, "resting" to 1
    // and "level C" to 2.
    Storage().Add(Cook, "level C");
    Storage().Add(Goblin, "resting", false, CurrentRun().currentDay);
    Storage().Add(Slime, "evolved", true);
    Tap("StorageButton");
    EXPECT_EQ(Shop().GetSlotInstance(0)->uid, "evolved");
    EXPECT_EQ(Shop().GetSlotInstance(2)->uid, "level C");
    EXPECT_EQ(Slot(0).Icon().sprite->Name(), "101_evolved");
    EXPECT_EQ(Slot(1).Icon().color, Color::Grey(0.5f));
    // Three monsters still get 20 slots, so 20 is a minimum. The panel stays open while the
    // storage fills to 23, so the added slots must appear without reopening it.
    EXPECT_TRUE(TryFind("StorageSlot_20"));
    EXPECT_FALSE(TryFind("StorageSlot_21"));
    while (Storage().Count() < 23)
        Storage().Add(Cook);
    EXPECT_TRUE(TryFind("StorageSlot_23"));
}

TEST_F(ShopTest, ALateIconIsNotPaintedOnWhatTheSlotShowsNow) {
    Storage().Add(Slime);
    // Without cached sprites the item shop has to load its icons again, and the storage takes over
    // the same slots before they arrive. Slot 1 holds no monster and must end up with the empty
    // picture.
    SpriteLoader::ReleaseAll();
    ShopPanel::OpenItemShop();
    ShopPanel::OpenMonsterStorage();
    Step(3);
    EXPECT_EQ(Slot(0).Icon().sprite->Name(), "101");
    EXPECT_EQ(Slot(1).Icon().sprite->Name(), "EmptySlot");

    SpriteLoader::ReleaseAll();
    ShopPanel::OpenItemShop();
    EXPECT_EQ(SlotOf(ItemIds::Lens).Icon().sprite->Name(), "Lens") << "the late icon was kept";
}

} // namespace
