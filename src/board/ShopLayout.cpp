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
};

constexpr Vec2 BadgeSize{72, 48};
constexpr SlotGeometry Trade{{296, 199},
                             Placement::At({-68, -24}, {128, 128}),
                             Placement::At({106, 66}, BadgeSize),
                             Placement::At({72, 2}, {110, 64})};
constexpr SlotGeometry Storage{
    {196, 202}, Placement::At({}, {176, 176}), Placement::At({58, 70}, BadgeSize), Placement::At({-58, -60}, {56, 56})};

} // namespace

ShopPanel& ShopPanel::Build(Node& parent) {
    Node& root = parent.AddChild("ShopPanel");
    const Widgets::Window window = Widgets::AddWindow(Widgets::AddStage(root), "Window", Theme::LeftColumn, {});
    ScrollView& scroll =
        Widgets::AddScrollView(window.node, "Slots", Placement::Stretch({18, 18, Theme::HeaderHeight + 6, 24}));
    auto& grid = scroll.content->Add<GridLayout>(Trade.cell, Vec2{4, 6});
    scroll.content->Add<HeightFitter>();
    // The storage view shares this anchor, and its tutorial picks from the same list.
    GuideTopicAnchor::AddTo(
        window.node, "shop",
        {"Slots", "InstallmentPayment", "StorageButton", "StorageSlot_1", "BoardDisplay", "Income"});
    return root.Add<ShopPanel>(View{.titleText = window.title,
                                    .closeButton = Widgets::AddCloseButton(window.node),
                                    .scroll = scroll,
                                    .slotGrid = grid,
                                    .emptySprite = ItemSlot::LoadEmptySprite(),
                                    .preloadIds = {1, 2, 3, 4, 5, 6, 7}});
}

ShopPanel::SlotView ShopPanel::BuildSlot(std::string name) const {
    ItemSlot& slot = ItemSlot::Build(_view.slotGrid->GetNode(), std::move(name), {}, true);
    Node& node = slot.GetNode();
    node.FindChild("SubText")->rect = Placement::At({92, -62}, {100, 48});
    node.FindChild("Quantity")->rect = Placement::At({-40, -68}, {60, 40});

    Node& decoration = node.AddChild("PriceDecoration");
    Widgets::AddPicture(decoration, "Coin", Placement::At({22, -62}, {40, 40}), "Art/Icons/Cash");
    Text& title = Widgets::AddLabel(decoration, "Name", Placement::TopStrip(48, 10, 20), {},
                                    {.size = 30, .alignment = Anchor::Left});

    Node& badge = Widgets::AddPicture(node, "Badge", Trade.badge, "Art/UI/LevelBadge").GetNode();
    Text& grade = Widgets::AddLabel(badge, "Grade", Placement::Stretch(), {}, {.size = Theme::SmallSize, .bold = true});
    auto& shape = node.AddChild("Shape").Add<ShapeGraphic>(ShapeGraphic::Style::Cells);
    shape.maxCellSize = 16;
    return {slot, grade, decoration, title, shape};
}

void ShopPanel::ArrangeSlots() {
    const SlotGeometry& geometry = _freeMode ? Storage : Trade;
    _view.slotGrid->cellSize = geometry.cell;
    for (const SlotView& view : _itemSlots) {
        view.slot->Icon().GetNode().rect = geometry.icon;
        view.monsterGrade->GetNode().Parent()->rect = geometry.badge;
        view.shape->GetNode().rect = geometry.shape;
    }
}

} // namespace dungeon
