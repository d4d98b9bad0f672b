/*
 * Builds the shop window and its slots, and places the parts of a slot for the view on show. The
 * window starts with an empty scrolling grid; BuildSlot appends slots whose badge and shape have
 * no placement yet, and ArrangeSlots moves the parts of every slot to one of three geometries. The
 * same slots thus serve both shops and the storage, but ArrangeSlots has to run after slots are
 * added or the view changes.
 */
#include "board/ShopPanel.h"

#include "board/ItemSlot.h"
#include "board/ShapeGraphic.h"
#include "ui/GuideTopicAnchor.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;

namespace {

// Where a slot's parts lie in one of the views.
struct SlotGeometry {
    Vec2 cell;
    Placement icon;
    Placement badge;
    Placement shape;
    Placement stock;
    // The second line, which the coin precedes.
    Placement price;
};

constexpr Vec2 BadgeSize{72, 48};
constexpr Vec2 StockSize{60, 40};
constexpr Vec2 PriceSize{100, 48};

// The badge keeps a default placement, because DecorateSlot hides it for goods that are not
// monsters.
constexpr SlotGeometry Items{.cell = {296, 199},
                             .icon = Placement::At({-72, -24}, {128, 128}),
                             .stock = Placement::At({100, 66}, StockSize),
                             .price = Placement::At({92, -56}, PriceSize)};
constexpr SlotGeometry Monsters{.cell = {296, 404},
                                .icon = Placement::At({0, 22}, {230, 230}),
                                .badge = Placement::At({102, 166}, BadgeSize),
                                .shape = Placement::At({-76, -146}, {96, 76}),
                                .stock = Placement::At({72, -62}, StockSize),
                                .price = Placement::At({84, -146}, PriceSize)};
// Three cells of 196 with gaps of 4 are as wide as two of 296 with one: 596 either way.
constexpr SlotGeometry Storage{.cell = {196, 202},
                               .icon = Placement::At({}, {176, 176}),
                               .badge = Placement::At({58, 70}, BadgeSize),
                               .shape = Placement::At({-60, 60}, {48, 48})};

} // namespace

ShopPanel& ShopPanel::Build(Node& parent) {
    Node& root = parent.AddChild("ShopPanel");
    const Widgets::Window window = Widgets::AddWindow(Widgets::AddStage(root), "Window", Theme::LeftColumn, {});
    ScrollView& scroll =
        Widgets::AddScrollView(window.node, "Slots", Placement::Stretch({22, 22, Theme::HeaderHeight + 6, 24}));
    auto& grid = scroll.content->Add<GridLayout>(Items.cell, Vec2{4, 6});
    scroll.content->Add<HeightFitter>();
    // The storage view shares this anchor, and its tutorial picks from the same list.
    GuideTopicAnchor::AddTo(window.node, "shop",
                            {"Slots", "PhaseTerms", "StorageButton", "StorageSlot_1", "BoardDisplay", "Income"});
    return root.Add<ShopPanel>(View{.titleText = window.title,
                                    .closeButton = Widgets::AddCloseButton(window.node),
                                    .scroll = scroll,
                                    .slotGrid = grid,
                                    .emptySprite = ItemSlot::LoadEmptySprite(),
                                    .itemShopIds = {1, 2, 3, 4, 5, 6, 7}});
}

ShopPanel::SlotView ShopPanel::BuildSlot(std::string name) const {
    ItemSlot& slot = ItemSlot::Build(_view.slotGrid->GetNode(), std::move(name), {}, true);
    Node& node = slot.GetNode();
    // A child of the price line, so that it moves along when ArrangeSlots places the price.
    Image& coin = Widgets::AddPicture(*node.FindChild("SubText"), "Coin",
                                      Placement::Anchored(Anchor::Left, {-40, 0}, {40, 40}), "Art/Icons/Cash");

    Text& title =
        Widgets::AddLabel(node, "Name", Placement::TopStrip(48, 10, 20), {}, {.size = 30, .alignment = Anchor::Left});

    Node& badge = Widgets::AddPicture(node, "Badge", {}, "Art/UI/LevelBadge").GetNode();
    // SlotView does not keep the badge, which is reached as the parent of this label; the label
    // has to stay its direct child.
    Text& grade = Widgets::AddLabel(badge, "Grade", Placement::Stretch(), {}, {.size = Theme::SmallSize, .bold = true});
    auto& shape = node.AddChild("Shape").Add<ShapeGraphic>(ShapeGraphic::Style::Cells);
    // A shape 3 cells wide and 2 high gets cells of 20 in the monster shop, where this cap
    // applies, but 14 in the storage, where the width of 48 limits it: (48 + 3) / 3 - 3.
    shape.maxCellSize = 20;
    return {slot, grade, coin.GetNode(), title, shape};
}

void ShopPanel::ArrangeSlots() {
    // The storage also has the monster category, so its flag is tested first.
    const SlotGeometry& geometry = _freeMode ? Storage : _currentCategory == ShopCategory::Monster ? Monsters : Items;
    _view.slotGrid->cellSize = geometry.cell;
    for (const SlotView& view : _itemSlots) {
        view.slot->Icon().GetNode().rect = geometry.icon;
        view.monsterGrade->GetNode().Parent()->rect = geometry.badge;
        view.shape->GetNode().rect = geometry.shape;
        // Found by name, so ItemSlot has to keep children called Quantity and SubText.
        view.slot->GetNode().FindChild("Quantity")->rect = geometry.stock;
        view.slot->GetNode().FindChild("SubText")->rect = geometry.price;
    }
}

} // namespace dungeon
