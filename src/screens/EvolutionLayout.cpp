/*
 * Builds the node tree of the evolution screen: the monster and the cost on one side, a grid of
 * directions on the other, the description and two buttons below. Handles to the controls are
 * gathered in a View along the way, and the finished View goes to the panel component added to the
 * root at the end.
 */
#include "screens/EvolutionPanel.h"

#include "ui/GuideTopicAnchor.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;

namespace {

EvolutionPanel::DirectionView AddDirection(Node& grid, int number) {
    Button& button = Widgets::AddButton(grid, "Direction_" + std::to_string(number), {}, {});
    Text& caption = Widgets::CaptionOf(button);
    caption.fontSize = Theme::HeadingSize;
    caption.alignment = Anchor::Left;
    // The inset of 88 keeps the caption clear of the mark, which is 48 wide at an offset of 24.
    caption.GetNode().rect = Placement::Stretch({.left = 88, .right = 16});
    return {.button = button,
            .mark = Widgets::AddLabel(button.GetNode(), "Mark", Placement::Anchored(Anchor::Left, {24, 0}, {48, 48}),
                                      {}, {.size = 36, .color = Theme::BrightGold}),
            .checkmark =
                Widgets::AddSurface(button.GetNode(), "Checkmark", Placement::Stretch(), Widgets::Surface::Highlight)};
}

} // namespace

EvolutionPanel& EvolutionPanel::Build(Node& parent) {
    using namespace Widgets;
    Node& root = parent.AddChild("EvolutionPanel");
    // The blocker under this screen is clear, so it dims what is behind it by itself.
    root.AddChild("Dim").Add<Image>(Theme::Dim).catchesPointer = false;
    const Window window = AddWindow(root, "Window", Placement::At({0, -24}, {1320, 900}), {});
    View view{.title = window.title};

    Node& side = window.node.AddChild("Monster", Placement::Anchored(Anchor::TopLeft, {48, -128}, {412, 500}));
    Node& well =
        AddSurface(side, "IconWell", Placement::Anchored(Anchor::Top, {0, -32}, {290, 290}), Surface::Inset).GetNode();
    view.monsterIcon = AddPicture(well, "Icon", Placement::At({}, {230, 230}));
    view.monsterName = AddLabel(side, "Name", Placement::TopStrip(56, 340), {},
                                {.size = 36, .color = Theme::BrightGold, .bold = true});
    view.cost = AddLabel(side, "Cost", Placement::TopStrip(48, 408));

    Node& grid = window.node.AddChild("Directions", Placement::Anchored(Anchor::TopRight, {-48, -128}, {792, 516}));
    // Two columns take 2 × 388 + 12 = 788 of the 792 available, and four rows take 4 × 120 + 3 ×
    // 12 = 516, the full height. More than eight directions would need other sizes.
    grid.Add<GridLayout>(Vec2{388, 120}, Vec2{12, 12});
    for (int index = 0; index < DirectionCount; ++index)
        view.directions.at(index) = AddDirection(grid, index + 1);

    view.description = AddLabel(window.node, "Description", Placement::BottomStrip(72, 156, 48), {}, {.size = 32});
    view.back =
        AddButton(window.node, "Back", Placement::Anchored(Anchor::Bottom, {-160, 48}, Theme::ButtonSize), "返回");
    view.confirm =
        AddButton(window.node, "ConfirmEvolution", Placement::Anchored(Anchor::Bottom, {160, 48}, Theme::ButtonSize),
                  "确认进化", Surface::PrimaryPlate);
    // These are the names given to nodes above; renaming one means changing it here too.
    GuideTopicAnchor::AddTo(window.node, "evolution", {"Monster", "Directions", "ConfirmEvolution"});
    return root.Add<EvolutionPanel>(view);
}

} // namespace dungeon
