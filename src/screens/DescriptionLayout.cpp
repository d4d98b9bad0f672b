/*
 * Builds the window that describes one item or monster: picture and shape on the left, a text
 * column on the right and buttons along the bottom. At run time SetCombatShown divides the lower
 * part of the text column between the description and the combat box. The widgets reach the panel
 * in a View, except for the guide node, which is looked up by name.
 */
#include "screens/DescriptionPanel.h"

#include "board/ShapeGraphic.h"
#include "ui/GuideTopicAnchor.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;

namespace {

constexpr float Margin = 48;
// The icon well ends at 48 + 268 = 316, which leaves a gap of 36. The text then runs to 352 + 600
// = 952, 48 short of the window's right edge, the same as Margin.
constexpr float TextLeft = 352;

// A line of the text column, `offset` below the window's top.
constexpr Placement Line(float offset, float height) {
    return Placement::Anchored(Anchor::TopLeft, {TextLeft, -offset}, {600, height});
}

Node& AddButtonRow(Node& window) {
    Node& row = window.AddChild("Buttons", Placement::BottomStrip(Theme::TouchSize, 40));
    auto& layout = row.Add<LayoutGroup>(LayoutGroup::Direction::Horizontal, 48.0f);
    layout.alignment = Anchor::Centre;
    // The group just spaces and centres the buttons, which keep the sizes they are given.
    layout.controlWidth = layout.controlHeight = false;
    return row;
}

} // namespace

DescriptionPanel& DescriptionPanel::Build(Node& parent) {
    using namespace Widgets;
    Node& root = parent.AddChild("DescriptionPanel");
    const Window window = AddWindow(root, "Window", Placement::At({0, -24}, {1000, 780}), {});
    View view{.contextTitle = window.title};

    Node& well = AddSurface(window.node, "IconWell", Placement::Anchored(Anchor::TopLeft, {Margin, -124}, {268, 268}),
                            Surface::Inset)
                     .GetNode();
    view.itemImage = AddPicture(well, "Icon", Placement::At({}, {230, 230}));
    view.shape = window.node.AddChild("Shape", Placement::Anchored(Anchor::TopLeft, {Margin, -420}, {268, 180}))
                     .Add<ShapeGraphic>(ShapeGraphic::Style::Cells);
    view.shape->maxCellSize = 42;

    // The name takes 120 to 180, the quantity 184 to 226, the state 226 to 268 and the column
    // below them 280 to 632.
    view.itemNameText = AddLabel(window.node, "Name", Line(120, 60), {},
                                 {.size = 40, .color = Theme::BrightGold, .alignment = Anchor::Left, .bold = true});
    view.quantityText = AddLabel(window.node, "Quantity", Line(184, 42), {}, {.alignment = Anchor::Left});
    view.monsterState = AddLabel(window.node, "State", Line(226, 42), {}, {.alignment = Anchor::Left});

    // The description has the whole column unless the combat box takes its lower part.
    Node& column = window.node.AddChild("Column", Line(280, 352));
    // Height control is off because SetCombatShown sets the description's height itself.
    column.Add<LayoutGroup>(LayoutGroup::Direction::Vertical, 10.0f).controlHeight = false;
    const ScrollText body =
        AddScrollText(column, "Description", Placement::At({}, {600, 352}), {.size = 30, .alignment = Anchor::TopLeft});
    view.itemDescriptionText = body.label;
    view.descriptionScroll = body.view;
    view.combatArea = AddSurface(column, "CombatArea", Placement::At({}, {600, 164}), Surface::Inset).GetNode();
    // The difficulty takes 16 to 62 and the summary 68 to 148, which leaves 16 at the foot of the
    // 164 high box.
    view.combatDifficulty = AddLabel(*view.combatArea, "Difficulty", Placement::TopStrip(46, 16, 24), {},
                                     {.size = 32, .color = Theme::BrightGold, .alignment = Anchor::Left, .bold = true});
    view.routeSummary =
        AddLabel(*view.combatArea, "RouteSummary", Placement::TopStrip(80, 68, 24), {}, {.alignment = Anchor::TopLeft});

    Node& buttons = AddButtonRow(window.node);
    view.confirmButton = AddButton(buttons, "CloseDetails", Placement::At({}, Theme::ButtonSize), "返回");
    view.routeConfirmButton =
        AddButton(buttons, "ConfirmRoute", Placement::At({}, Theme::ButtonSize), "确认指路", Surface::PrimaryPlate);
    // The anchor sits on a node of its own so that it can be switched off together with the combat
    // box, whose parts it points to.
    GuideTopicAnchor::AddTo(window.node.AddChild("Guide"), "route_detail",
                            {"Difficulty", "RouteSummary", "ConfirmRoute"});
    return root.Add<DescriptionPanel>(view);
}

void DescriptionPanel::SetCombatShown(bool shown) {
    // The combat box is optional; without one the description keeps the height it was built with.
    if (!_view.combatArea)
        return;
    Node& body = _view.descriptionScroll->GetNode();
    // The scroll view is a direct child of the column, so its parent has the height that is to be
    // shared out.
    const Node& column = *body.Parent();
    _view.combatArea->SetActive(shown);
    GetNode().FindDescendant("Guide")->SetActive(shown);
    // With the box shown the description gets 352 - (164 + 10) = 178, otherwise the full 352.
    body.SetHeight(column.Size().y - (shown ? _view.combatArea->Size().y + column.Get<LayoutGroup>()->spacing : 0));
}

} // namespace dungeon
