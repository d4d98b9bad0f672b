/*
 * Fills one grid of slots with shop goods or stored monsters and carries out purchases. A change
 * of view passes through SwitchView, which sets the mode, rebuilds the entries from the run's
 * offers, the item table or the monster list, and then repaints the slot widgets. Entries and
 * widgets are paired by index: a change of view replaces the entries, while widgets are reused,
 * and hidden when there are too many. Buying looks the entry up again by index, takes cash,
 * delivers the goods and notes the remaining stock in the run, where the next rebuild reads it.
 */
#include "board/ShopPanel.h"

#include "audio/AudioManager.h"
#include "board/BackpackBoard.h"
#include "board/ItemSlot.h"
#include "board/Preparation.h"
#include "board/ShapeGraphic.h"
#include "board/ShopItemActionPanel.h"
#include "board/ShopSlotDragger.h"
#include "core/ConfigDatabase.h"
#include "core/InventoryModel.h"
#include "core/MonsterStorageModel.h"
#include "core/RunState.h"
#include "core/RunStateManager.h"
#include "engine/Log.h"
#include "engine/widgets/Canvas.h"
#include "screens/DescriptionPanel.h"
#include "ui/SpriteLoader.h"
#include "ui/ToastManager.h"
#include "ui/UIManager.h"

namespace dungeon {

using namespace engine;

namespace {

// The item shop sells the records below this id.
constexpr int FirstUnsoldItemId = 8;

// Holds a copy of the storage as it is now; RefreshOpenStorage fetches a new one when the storage
// changes.
ShopOpenData StorageView() {
    return {ShopCategory::Monster, MonsterStorageModel::Instance().Items(), true};
}

Node* FindDragLayer() {
    const UIManager* panels = UIManager::Instance();
    if (const Canvas* canvas = panels ? panels->RootCanvas() : nullptr)
        return &BackpackBoard::DragLayerOf(*canvas);
    Log::Error("[ShopPanel] UIManager 未初始化或找不到根 Canvas");
    return nullptr;
}

ItemDataPtr Share(ItemData data) {
    return std::make_shared<const ItemData>(std::move(data));
}

std::vector<int> ItemsOnSale(const ConfigDatabase& config) {
    std::vector<int> ids;
    for (const auto& [id, item] : config.Items)
        if (id < FirstUnsoldItemId)
            ids.push_back(id);
    // Cheapest first; goods of equal price keep the order of the table.
    std::ranges::stable_sort(ids, {}, [&config](int id) { return config.Items.at(id).price; });
    return ids;
}

} // namespace

void ShopPanel::OpenShop(ShopCategory category) {
    UIManager::Instance()->NotifyShopRootSwitch();
    // An open panel is switched in place, so OnOpen does not run again, and asking for the
    // category already on show leaves the scroll position alone.
    if (auto* shop = UIManager::Showing<ShopPanel>())
        shop->SwitchCategory(category);
    else
        UIManager::Instance()->Open<ShopPanel>(ShopOpenData{category});
}

void ShopPanel::OpenMonsterStorage() {
    UIManager::Instance()->NotifyShopRootSwitch();
    if (auto* shop = UIManager::Showing<ShopPanel>())
        shop->SwitchToStorage();
    else
        UIManager::Instance()->Open<ShopPanel>(StorageView());
}

void ShopPanel::OnInit() {
    // Has to come before the first AddSlot, which copies the layer into the slot's dragger.
    _dragLayer = FindDragLayer();
    MonsterStorageModel::Instance().OnChanged.Connect(this, &ShopPanel::RefreshOpenStorage);
    _view.closeButton->clicked.Connect(this, &ShopPanel::OnEscapePressed);
    StartTask(PreloadIcons());
}

// Starts at most one icon load per frame, which spreads the work; ids without a record or an icon
// cost no frame.
Routine ShopPanel::PreloadIcons() {
    std::vector<int> ids = _view.itemShopIds;
    ids.insert(ids.end(), _view.monsterShopIds.begin(), _view.monsterShopIds.end());
    for (const int id : ids) {
        const ConfigDatabase* config = ConfigDatabase::Instance();
        const ItemConfig* item = config ? config->Items.Find(id) : nullptr;
        if (!item || item->iconAddress.empty())
            continue;
        SpriteLoader::LoadAsync(item->iconAddress);
        co_await NextFrame();
    }
}

void ShopPanel::OnOpen(const std::any& data) {
    PanelBase::OnOpen(data);
    Time::SetScale(0);
    const auto* view = std::any_cast<ShopOpenData>(&data);
    SwitchView(view ? *view : ShopOpenData{});
}

void ShopPanel::OnClose() {
    ShopSlotDragger::CancelAllDrags();
    Time::SetScale(1);
    PanelBase::OnClose();
}

bool ShopPanel::OnEscapePressed() {
    UIManager::Instance()->ReturnFromShop();
    return true;
}

void ShopPanel::SwitchCategory(ShopCategory category) {
    // The storage carries the monster category too, so without the second test the monster shop
    // could not be reached from it.
    if (category != _currentCategory || _freeMode)
        SwitchView({category});
}

void ShopPanel::SwitchToStorage() {
    SwitchView(StorageView());
}

void ShopPanel::RefreshOpenStorage() {
    if (IsOpen() && _freeMode)
        SwitchToStorage();
}

const std::string& ShopPanel::TitleOf(const ShopOpenData& view) const {
    if (!view.title.empty())
        return view.title;
    if (view.freeMode)
        return _view.monsterStorageTitle;
    return view.category == ShopCategory::Monster ? _view.monsterShopTitle : _view.itemShopTitle;
}

void ShopPanel::SwitchView(ShopOpenData view) {
    // A drag knows its slot by index, and after the rebuild that index may stand for other goods.
    ShopSlotDragger::CancelAllDrags();
    // A storage that only changed its contents stays where the player scrolled it to.
    const bool keepsScroll = _freeMode && view.freeMode;
    _view.titleText->text = TitleOf(view);
    _currentCategory = view.category;
    _freeMode = view.freeMode;
    _customMonsters = std::move(view.customMonsters);
    // The entries depend on the mode set above, and RefreshAll paints from the entries.
    BuildEntries();
    RefreshAll();
    if (!keepsScroll) {
        _view.scroll->StopMovement();
        _view.scroll->SetVerticalPosition(1);
    }
}

void ShopPanel::BuildEntries() {
    _slots.clear();
    // Comes before the entries are built, since AddOffers takes the monster offers and the
    // remaining stock from the run.
    if (const auto& run = RunStateManager::Instance().run)
        run->EnsureBusinessDay();
    if (!ConfigDatabase::Instance())
        Log::Error("[ShopPanel] ConfigDatabase 尚未初始化");
    else if (_freeMode && _customMonsters)
        AddStoredMonsters();
    else
        AddOffers();
}

void ShopPanel::AddOffers() {
    const ConfigDatabase& config = ConfigDatabase::Require();
    const RunState& run = RunStateManager::Instance().Run();
    for (const int id : _currentCategory == ShopCategory::Monster ? run.monsterOffers : ItemsOnSale(config)) {
        // Stock noted in the run wins over the record's: a record of 3 with 2 noted in the run
        // gives 2.
        if (const ItemConfig* item = config.Items.Find(id))
            _slots.push_back({*item, Share(ItemData::FromConfig(*item)), run.shopStock.ValueOr(id, item->stock)});
        else
            Log::Error("[ShopPanel] items.json 中找不到商品 id = {}", id);
    }
}

void ShopPanel::AddStoredMonsters() {
    const ConfigDatabase& config = ConfigDatabase::Require();
    for (const MonsterInstance& monster : *_customMonsters) {
        const ItemConfig* item = config.Items.Find(monster.monsterId);
        // The sort below uses at() on the monster table, which would throw for an id missing
        // there.
        if (!item || !config.Monsters.contains(monster.monsterId)) {
            Log::Error("[ShopPanel] Items 表找不到 id={}", monster.monsterId);
            continue;
        }
        ItemData data = ItemData::FromMonster(monster);
        if (const SpritePtr icon = data.shape ? data.shape->GetIcon(monster.evolved) : nullptr)
            data.iconAddress = "Art/Board/" + icon->Name();
        _slots.push_back({*item, Share(std::move(data)), 1, monster});
    }
    // By level, and evolved ones first within a level, since false sorts before true: level 2,
    // level 1, evolved level 1 becomes evolved level 1, level 1, level 2.
    std::ranges::stable_sort(_slots, {}, [&config](const ShopSlot& entry) {
        return std::pair(config.Monsters.at(entry.config.id).level, !entry.instance->evolved);
    });
}

// Null is a normal answer: the storage shows empty slots up to its capacity, beyond the last
// entry. The pointer is good until _slots is rebuilt.
const ShopPanel::ShopSlot* ShopPanel::EntryAt(int index) const {
    return index >= 0 && index < std::ssize(_slots) ? &_slots[index] : nullptr;
}

// Slots are added but never removed. With ten built and seven goods to show, the last three are
// hidden, and still refreshed so that they drop their old contents.
void ShopPanel::RefreshAll() {
    const int count = std::max(static_cast<int>(_slots.size()), _freeMode ? MonsterStorageModel::Capacity : 0);
    while (std::ssize(_itemSlots) < count)
        AddSlot();
    DeselectAllSlots();
    ArrangeSlots();
    for (int index = 0; index < std::ssize(_itemSlots); ++index) {
        _itemSlots[index].slot->GetNode().SetActive(index < count);
        DecorateSlot(index);
        RefreshSlot(index);
    }
    RebuildLayout(_view.slotGrid->GetNode());
}

void ShopPanel::AddSlot() {
    // Taken before the slot is appended. The index stays with the slot for good, whatever entry it
    // shows, while the name counts from 1.
    const int index = static_cast<int>(_itemSlots.size());
    ItemSlot& slot = *_itemSlots.emplace_back(BuildSlot(fmt::format("StorageSlot_{}", index + 1))).slot;
    slot.Bind(index, _view.emptySprite);
    slot.OnLeftClickedOverride = WhileAlive(this, &ShopPanel::OnSlotTapped);
    slot.OnRightClickedOverride = WhileAlive(this, &ShopPanel::OpenBuyPopup);

    auto& dragger = slot.GetNode().Add<ShopSlotDragger>();
    dragger.Panel = this;
    dragger.SlotIndex = index;
    dragger.DragLayer = _dragLayer;
    dragger.ItemViewTemplate = _view.itemViewTemplate;
    dragger.CellSize = _view.cellSize > 0 ? _view.cellSize : Theme::CellSize;
    dragger.Spacing = _view.spacing;
}

void ShopPanel::DeselectAllSlots() {
    for (const SlotView& view : _itemSlots)
        view.slot->SetSelected(false);
}

void ShopPanel::DecorateSlot(int index) {
    const SlotView& view = _itemSlots.at(index);
    const ShopSlot* entry = EntryAt(index);
    const bool isMonster = entry && entry->config.type == ItemType::Monster;
    // Null for empty slots, for items and for monsters without a record; the badge is then hidden.
    const MonsterConfig* monster = isMonster ? ConfigDatabase::Require().Monsters.Find(entry->config.id) : nullptr;
    view.priceDecoration->SetActive(!_freeMode);
    view.name->text = entry && !_freeMode ? entry->config.name : "";
    // A null shape draws nothing, which clears the one left by an earlier entry.
    view.shape->shape = GetSlotShape(index);
    view.monsterGrade->GetNode().Parent()->SetActive(monster != nullptr);
    view.monsterGrade->text = monster ? NameOf(monster->level) + "级" : "";
}

void ShopPanel::RefreshSlot(int index) {
    ItemSlot& slot = *_itemSlots.at(index).slot;
    const ShopSlot* entry = EntryAt(index);
    const ItemStack stack = entry ? entry->Stack() : ItemStack{};
    const bool soldOut = entry && entry->stock == 0;
    slot.Refresh(&stack, _view.emptySprite);
    slot.SetGray(soldOut || (entry && entry->data->monsterResting));
    // Cleared first, because empty slots and the storage view set no text of their own.
    slot.SetSubText("");
    if (!entry)
        return;

    if (!_freeMode) {
        slot.SetStock(entry->stock);
        slot.SetSubText(soldOut ? "售罄" : fmt::format("{}G", entry->config.price));
    }
    // The shape has its icon at hand, so no load is started; an offer has no instance and gets the
    // unevolved icon.
    if (entry->data->shape && (_freeMode || soldOut))
        slot.SetIcon(entry->data->shape->GetIcon(entry->instance && entry->instance->evolved));
    else
        LoadIcon(index, entry->data->iconAddress);
}

void ShopPanel::LoadIcon(int index, const std::string& address) {
    if (address.empty())
        return;
    if (const auto cached = _iconCache.find(address); cached != _iconCache.end()) {
        _itemSlots.at(index).slot->SetIcon(cached->second);
        return;
    }
    SpriteLoader::LoadAsync(address).Then(WhileAlive(this, [this, index, address](const SpritePtr& sprite) {
        // Failed loads are not cached, so the next refresh tries again.
        if (!sprite)
            return;
        _iconCache[address] = sprite;
        // The view may have changed while the icon was on its way.
        if (const ItemData* shown = GetSlotData(index); shown && shown->iconAddress == address)
            _itemSlots.at(index).slot->SetIcon(sprite);
    }));
}

void ShopPanel::OnSlotTapped(int index) {
    if (!_freeMode) {
        OpenBuyPopup(index);
        return;
    }
    const MonsterInstance* monster = GetSlotInstance(index);
    if (!monster)
        return;
    const ShapePtr shape = GetSlotShape(index);
    UIManager::Instance()->Open<DescriptionPanel>(DescriptionPanel::OpenContext{
        .item = ItemData::FromMonster(*monster), .icon = shape ? shape->GetIcon(monster->evolved) : nullptr});
}

void ShopPanel::OpenBuyPopup(int index) {
    const ShopSlot* entry = EntryAt(index);
    if (_freeMode || !entry || entry->stock == 0)
        return;
    // The callback keeps the index, not the entry, which a rebuild would destroy; TryBuy checks
    // the stock again when the player confirms.
    UIManager::Instance()->Open<ShopItemActionPanel>(ShopActionData{
        *entry->data, entry->config.price, entry->stock, WhileAlive(this, [this, index] { TryBuy(index); })});
}

void ShopPanel::TryBuy(int index) {
    const ShopSlot* entry = EntryAt(index);
    // A stored monster is the player's already.
    if (!entry || entry->stock == 0 || entry->instance)
        return;
    // Checked before paying, since Deliver does not refuse monsters.
    if (entry->config.type == ItemType::Monster && IsStorageFull()) {
        AudioManager::Play("denied");
        ToastManager::Show("魔物仓库已满。");
        return;
    }
    const int price = entry->config.price;
    if (!RunStateManager::Instance().TrySpendCash(price))
        return;
    // With 100 in cash and a price of 30, a full backpack takes the player to 70 and back to 100.
    if (Deliver(*entry))
        RecordSale(index);
    else // It was paid in cash, whatever currency its record names.
        RunStateManager::Instance().AddCash(price);
}

bool ShopPanel::Deliver(const ShopSlot& entry) {
    if (entry.config.type == ItemType::Monster) {
        MonsterStorageModel::Instance().Add(entry.config.id);
        AudioManager::Play("monster");
        return true;
    }
    // A result of 0 means that the item went in; anything else counts as no room.
    if (InventoryModel::Instance()->AddItem(entry.config, 1) == 0)
        return true;
    AudioManager::Play("denied");
    Log::Info("背包满了");
    return false;
}

// The new stock goes to the entry for the repaint and to the run for later rebuilds, before Save
// so that it is stored. Unlimited stock is negative and stays as it is.
void ShopPanel::RecordSale(int index) {
    ShopSlot& entry = _slots.at(index);
    if (entry.stock > 0)
        --entry.stock;
    RunStateManager::Instance().Run().shopStock[entry.config.id] = entry.stock;
    Preparation::Save();
    // Repaints without rebuilding the entries, so sold-out goods keep their place in the grid.
    RefreshAll();
}

bool ShopPanel::CanBuy(int index) const {
    return _freeMode && GetSlotInstance(index) && !Preparation::IsBoardLocked();
}

bool ShopPanel::TryBuyForDrag(int index) {
    const ShopSlot* entry = EntryAt(index);
    if (Preparation::IsBoardLocked() || !entry || entry->stock == 0)
        return false;
    // The uid is copied, because the removal rebuilds the entries.
    if (_freeMode)
        return entry->instance && MonsterStorageModel::Instance().RemoveByUid(std::string(entry->instance->uid));
    // Outside the storage the price is paid here and the sale recorded; handing over the goods is
    // left to the caller.
    if (!RunStateManager::Instance().TrySpendCash(entry->config.price))
        return false;
    RecordSale(index);
    return true;
}

bool ShopPanel::HasStorageSpace() {
    return MonsterStorageModel::Instance().HasSpace();
}

bool ShopPanel::IsPointerOverAnySlot(Vec2 screenPoint, int* index) const {
    const auto found = std::ranges::find_if(_itemSlots, [screenPoint](const SlotView& view) {
        return view.slot->GetNode().IsActive() && view.slot->GetNode().ContainsScreenPoint(screenPoint);
    });
    // Slots scrolled out of the window still have a place on the screen, so the point must also
    // lie within the viewport.
    const bool isOver = found != _itemSlots.end() && TouchDragArea().ContainsScreenPoint(screenPoint);
    // The caller's index is written on a miss too, as -1.
    if (index)
        *index = isOver ? found->slot->SlotIndex : -1;
    return isOver;
}

const MonsterInstance* ShopPanel::GetSlotInstance(int index) const {
    const ShopSlot* entry = EntryAt(index);
    return entry && entry->instance ? &*entry->instance : nullptr;
}

const ItemData* ShopPanel::GetSlotData(int index) const {
    const ShopSlot* entry = EntryAt(index);
    return entry ? entry->data.get() : nullptr;
}

// Null for an empty slot and for goods without a shape.
ShapePtr ShopPanel::GetSlotShape(int index) const {
    const ItemData* data = GetSlotData(index);
    return data ? data->shape : nullptr;
}

} // namespace dungeon
