/*
 * Carries out shopping, board moves, evolution and decomposition by taps and drags. The longer
 * errands first return to the bare preparation screen, then go through its buttons to the panel
 * they need, and afterwards compare the game's state, read through Sight, with what the touches
 * should have caused. A mismatch throws Stuck. No monster data is kept between errands: monsters
 * go by uid and are looked up afresh, because the touches change them.
 */
#include "playtest/Errands.h"

#include "board/BackpackBoard.h"
#include "board/DecomposePanel.h"
#include "board/ItemSlot.h"
#include "board/PreparationPanel.h"
#include "board/ShopPanel.h"
#include "board/TouchDragOverlay.h"
#include "core/Ids.h"
#include "core/InventoryModel.h"
#include "core/MonsterStorageModel.h"
#include "playtest/Hand.h"
#include "playtest/Stuck.h"
#include "playtest/Transcript.h"
#include "screens/BackpackPanel.h"
#include "screens/EvolutionPanel.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace playtest {

using namespace dungeon;
using namespace engine;

namespace {

constexpr int QuarterTurn = 90;

bool IsMonster(int itemId) {
    return Sight::Config().Items.at(itemId).type == ItemType::Monster;
}

// Two monsters of one kind are separate entries with their own uid, so they are counted by id.
// Other items have a ready count.
int CountOwned(int itemId) {
    return IsMonster(itemId) ? static_cast<int>(std::ranges::count(Sight::OwnedMonsters(), itemId, &Monster::id))
                             : Sight::ItemCount(itemId);
}

// Gives a copy as of this moment, so a check after a touch has to call it again. Nullopt means
// that the monster is no longer owned, which is how Sell knows that the decomposition worked.
std::optional<Monster> Owned(const std::string& uid) {
    for (const Monster& monster : Sight::OwnedMonsters())
        if (monster.uid == uid)
            return monster;
    return std::nullopt;
}

const std::string& NameOf(int itemId) {
    return Sight::Config().Items.at(itemId).name;
}

void Expect(bool happened, const std::string& otherwise) {
    if (!happened)
        throw Stuck(otherwise);
}

// The predicate turns a slot index into its contents, since each screen has its own source for
// them. The first match wins.
Node& FindSlot(const Node& screen, const std::function<bool(int index)>& holds) {
    for (const ItemSlot* slot : Sight::AllLive<ItemSlot>(screen))
        if (holds(slot->SlotIndex))
            return slot->GetNode();
    throw Stuck("no slot holds what should be there");
}

Node& BackpackSlotOf(const Node& backpack, int itemId) {
    return FindSlot(backpack, [itemId](int index) {
        const ItemStack* stack = InventoryModel::Instance()->GetSlot(index);
        // A slot may have no stack or an empty one; both are ruled out before the item data is
        // read.
        return stack && !stack->IsEmpty() && stack->data->id == itemId;
    });
}

} // namespace

Vec2 Errands::PointOn(const std::string& uid) {
    const PlacedItem* monster = BackpackBoard::Instance()->FindMonster(uid);
    Expect(monster, "a monster that should be on the board is not");
    // A cell from the monster's own list lies on it, whatever its shape or rotation.
    return Sight::CellCentre(monster->GetCells().front());
}

void Errands::CloseScreens() {
    constexpr int DeepestStack = 6;
    // Settles before each look at the front, so that a cue or tutorial is not taken for a screen
    // to close. Six taps are allowed; if a seventh would be needed, it throws.
    for (int depth = 0; _hand.Settle(), Sight::InFront().name != ClassName<PreparationPanel>(); ++depth) {
        Expect(depth < DeepestStack, "the screens over the preparation do not close");
        _hand.Tap("CloseButton");
    }
}

bool Errands::CanBuy(int itemId) {
    // A price equal to the cash is still affordable. Only monsters need room in the storage.
    return Sight::Stock(itemId) > 0 && Sight::Config().Items.at(itemId).price <= Sight::Run().cash &&
           (!IsMonster(itemId) || MonsterStorageModel::Instance().HasSpace());
}

Node& Errands::OpenShop(bool monsters) {
    // Both ways end on a ShopPanel, but new monsters lie one button deeper, behind the altar.
    CloseScreens();
    _hand.Tap(monsters ? "AltarButton" : "ShopButton");
    if (monsters)
        _hand.Tap("NewMonster");
    return _hand.Await(ClassName<ShopPanel>());
}

void Errands::Buy(int itemId) {
    const int before = CountOwned(itemId);
    const ShopPanel& shop = *OpenShop(IsMonster(itemId)).Get<ShopPanel>();
    _hand.Tap(FindSlot(shop.GetNode(), [&](int index) {
        const ItemData* goods = shop.GetSlotData(index);
        return goods && goods->id == itemId;
    }));
    _hand.Tap("Buy");
    // Exactly one more is expected: 2 before must be 3 now.
    Expect(CountOwned(itemId) == before + 1, "the shop did not hand over " + NameOf(itemId));
    _transcript.Note("买入" + NameOf(itemId));
}

void Errands::Arrange(const Arrangement& arrangement) {
    // A monster that the plan does not mention counts as out of place, and so ends up in the
    // storage.
    const auto isInPlace = [&](const Monster& monster) {
        const Spot* planned = arrangement.spots.Find(monster.uid);
        return planned && monster.spot == *planned;
    };
    // With a full storage there is nowhere to set a monster down meanwhile.
    Roster leaving = Sight::MonstersOnBoard();
    std::erase_if(leaving, isInPlace);
    // If 3 places are free and 4 monsters have to leave, nothing is moved at all. Callers have to
    // check whether their monster got its spot, as Sell does.
    if (MonsterStorageModel::Instance().Count() + std::ssize(leaving) > MonsterStorageModel::Capacity)
        return;

    CloseScreens();
    // The leaving monsters are all lifted off before the first one is set down, so two of them can
    // swap places without finding the cells taken.
    for (const Monster& monster : leaving)
        Store(monster.uid);
    // Monsters that were already in place still have their spot and are skipped. A planned uid
    // must still be owned, or value() throws.
    for (const auto& [uid, spot] : arrangement.spots)
        if (!Owned(uid).value().spot)
            Place(uid, spot);
}

void Errands::Store(const std::string& uid) {
    _hand.LiftAt(PointOn(uid));
    _hand.Drop(TouchDragOverlay::CancelRegion()->ScreenBounds().Centre(), "Drag-to-storage");
    Expect(Owned(uid) && !Owned(uid)->spot, "a monster dropped in the bottom band did not reach the storage");
}

void Errands::Place(const std::string& uid, Spot spot) {
    // A storage left open by the previous placement is used again. Goods are shown in a ShopPanel
    // too, so this relies on Arrange having closed the screens first.
    if (!UIManager::Showing<ShopPanel>())
        _hand.Tap("StorageButton");
    const ShopPanel& storage = *_hand.Await(ClassName<ShopPanel>()).Get<ShopPanel>();
    _hand.Lift(FindSlot(storage.GetNode(), [&](int index) {
        const MonsterInstance* stored = storage.GetSlotInstance(index);
        return stored && stored->uid == uid;
    }));
    // Turns while the monster hangs on the finger, between lift and drop. A rotation of 270 takes
    // three turns.
    for (int rotation = 0; rotation < spot.rotation; rotation += QuarterTurn)
        _hand.Turn();
    _hand.Drop(Sight::CellCentre(spot.origin), "Drag-to-board");
    Expect(Owned(uid) && Owned(uid)->spot == spot, "a monster did not land where it was dropped");
}

void Errands::TapBackpackItem(int itemId) {
    _hand.Tap(BackpackSlotOf(_hand.Await(ClassName<BackpackPanel>()), itemId));
}

void Errands::Evolve(const std::string& uid, int direction) {
    CloseScreens();
    _hand.Tap("BackpackButton");
    _hand.Lift(BackpackSlotOf(_hand.Await(ClassName<BackpackPanel>()), ItemIds::Residue));
    _hand.Drop(PointOn(uid), "Drag-residue");
    _hand.Await(ClassName<EvolutionPanel>());
    // Directions count from 0 but the buttons from 1: direction 0 taps Direction_1, while the name
    // below is still looked up at 0.
    _hand.Tap(fmt::format("Direction_{}", direction + 1));
    _hand.Tap("ConfirmEvolution");
    const Monster monster = Owned(uid).value();
    Expect(monster.evolutionKind == EvolutionPanel::Names.at(direction), "a monster did not evolve as chosen");
    _transcript.Note("进化出" + EvolutionPanel::MonsterName(NameOf(monster.id), monster.evolutionKind));
}

void Errands::OfferToAbyss(const std::string& uid) {
    CloseScreens();
    _hand.Tap("AltarButton");
    _hand.Tap("ReturnMonster");
    _hand.Await(ClassName<DecomposePanel>());
    // Found before the lift, because Locate may read a tutorial, and those taps use the same
    // finger that would be carrying the monster.
    const Vec2 slot = _hand.Locate("DecomposeSlot").ScreenBounds().Centre();
    _hand.LiftAt(PointOn(uid));
    _hand.Drop(slot, "Drag-to-decompose");
}

// Only the board leads to the decompose slot.
void Errands::Sell(const std::string& uid) {
    // This copy outlives the monster and still gives its name for the transcript.
    const Monster monster = Owned(uid).value();
    if (!monster.spot)
        Arrange(BoardPlanner().Plan({monster}));
    // Arrange gives up quietly when the storage lacks room, and the plan may hold no spot. The
    // monster is then kept, without an error.
    if (!Owned(uid)->spot)
        return;
    OfferToAbyss(uid);
    _hand.Tap("DecomposeButton");
    Expect(!Owned(uid), "a monster was not decomposed");
    _transcript.Note("分解" + NameOf(monster.id));
}

} // namespace playtest
