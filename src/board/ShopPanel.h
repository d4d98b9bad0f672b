#pragma once

#include "board/ItemData.h"
#include "board/ItemViewTemplate.h"
#include "core/ConfigRecords.h"
#include "core/ItemStack.h"
#include "core/MonsterInstance.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui/PanelBase.h"

#include <map>

namespace dungeon {

class ItemSlot;
class ShapeGraphic;

enum class ShopCategory { Item, Monster };

struct ShopOpenData {
    ShopCategory category = ShopCategory::Item;
    std::optional<std::vector<MonsterInstance>> customMonsters;
    // The storage view.
    bool freeMode = false;
    // Empty takes the view's own.
    std::string title;
};

// One grid of slots with three views: the item shop, today's monster offers, and the monster storage. Game time stands
// still while it is open.
class ShopPanel : public PanelBase {
public:
    struct View {
        engine::Handle<engine::Text> titleText;
        engine::Handle<engine::Button> closeButton;
        engine::Handle<engine::ScrollView> scroll;
        engine::Handle<engine::GridLayout> slotGrid;
        engine::SpritePtr emptySprite;
        // The items whose icons are loaded ahead of time.
        std::vector<int> itemShopIds;
        std::vector<int> monsterShopIds;
        std::string itemShopTitle = "商店";
        std::string monsterShopTitle = "魔物商店";
        std::string monsterStorageTitle = "魔物仓库";
        // For the drags out of the storage. A cell size that is not positive means the board's.
        ItemViewTemplate itemViewTemplate;
        float cellSize = 0;
        float spacing = Theme::CellSpacing;
    };

    explicit ShopPanel(View view) : _view(std::move(view)) {}
    static ShopPanel& Build(engine::Node& parent);

    static void OpenShop(ShopCategory category);
    static void OpenItemShop() { OpenShop(ShopCategory::Item); }
    static void OpenMonsterShop() { OpenShop(ShopCategory::Monster); }
    static void OpenMonsterStorage();

    void OnInit() override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;
    bool OnEscapePressed() override;

    void SwitchCategory(ShopCategory category);
    void SwitchToStorage();
    void RefreshOpenStorage();
    void DeselectAllSlots();

    void TryBuy(int index);
    // The slot's monster may be dragged to the board.
    bool CanBuy(int index) const;
    // In the storage view, takes the slot's monster out of the storage.
    bool TryBuyForDrag(int index);

    bool IsStorageMode() const { return _freeMode; }
    static bool HasStorageSpace();
    static bool IsStorageFull() { return !HasStorageSpace(); }
    bool IsPointerOverAnySlot(engine::Vec2 screenPoint, int* index = nullptr) const;
    // What these point to lasts until the view is rebuilt.
    const MonsterInstance* GetSlotInstance(int index) const;
    const ItemData* GetSlotData(int index) const;
    ShapePtr GetSlotShape(int index) const;
    engine::Node& TouchDragArea() const { return _view.scroll->Viewport(); }

private:
    struct ShopSlot {
        ItemConfig config;
        ItemDataPtr data;
        // What is left today; negative is unlimited.
        int stock = 0;
        std::optional<MonsterInstance> instance;

        ItemStack Stack() const { return {data, 1}; }
    };

    struct SlotView {
        engine::Handle<ItemSlot> slot;
        engine::Handle<engine::Text> monsterGrade;
        engine::Handle<engine::Node> priceDecoration;
        engine::Handle<engine::Text> name;
        engine::Handle<ShapeGraphic> shape;
    };

    // The layout's share: a new slot at the end of the grid, and the geometry of the shop and storage views.
    SlotView BuildSlot(std::string name) const;
    void ArrangeSlots();

    const ShopSlot* EntryAt(int index) const;
    const std::string& TitleOf(const ShopOpenData& view) const;
    void SwitchView(ShopOpenData view);
    void BuildEntries();
    void AddOffers();
    void AddStoredMonsters();
    void RefreshAll();
    void AddSlot();
    void RefreshSlot(int index);
    void DecorateSlot(int index);
    void LoadIcon(int index, const std::string& address);
    engine::Routine PreloadIcons();

    void OnSlotTapped(int index);
    void OpenBuyPopup(int index);
    bool Deliver(const ShopSlot& entry);
    void RecordSale(int index);

    View _view;
    engine::Handle<engine::Node> _dragLayer;
    std::vector<SlotView> _itemSlots;
    std::vector<ShopSlot> _slots;
    std::optional<std::vector<MonsterInstance>> _customMonsters;
    bool _freeMode = false;
    ShopCategory _currentCategory = ShopCategory::Item;
    std::map<std::string, engine::SpritePtr> _iconCache;
};

} // namespace dungeon
