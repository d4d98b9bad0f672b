/*
 * Builds the route selection window: a framed surface with a place for the board on the left and a
 * side column for the title, instruction, help and return button. The board's place starts empty,
 * as the panel moves the board in when it opens.
 */
#include "screens/RouteSelectionPanel.h"

#include "ui/GuideTopicAnchor.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;

RouteSelectionPanel& RouteSelectionPanel::Build(Node& parent) {
    Node& root = parent.AddChild("RouteSelectionPanel");
    // The commission stays readable in the left column, and the window takes the rest of the stage.
    Node& window = Widgets::AddSurface(Widgets::AddStage(root), "Window", Placement::At({328, -48}, {1232, 952}),
                                       Widgets::Surface::Frame)
                       .GetNode();
    Node& side = window.AddChild("Side", Placement::Anchored(Anchor::Right, {-32, 0}, {272, 880}));
    Widgets::AddLabel(side, "Title", Placement::TopStrip(Theme::TouchSize), "指路",
                      {.size = Theme::TitleSize, .bold = true});
    Widgets::AddPicture(side, "Divider", Placement::TopStrip(24, 96), "Art/UI/Divider");
    // These names must match nodes that are only added below, while the View is filled.
    GuideTopicAnchor::AddTo(side, "route", {"BoardHost", "Instruction", "ReturnToCommission"},
                            Placement::Anchored(Anchor::Bottom, {0, 112}, {Theme::TouchSize, Theme::TouchSize}));
    // Braced initialisers run in the order written, so the nodes are added in the order of these
    // members.
    return root.Add<RouteSelectionPanel>(View{
        .boardHost = window.AddChild("BoardHost", Placement::Anchored(Anchor::Left, {58, 0}, Theme::Board.size)),
        .returnButton = Widgets::AddButton(side, "ReturnToCommission",
                                           Placement::Anchored(Anchor::Bottom, {0, 8}, Theme::ButtonSize), "返回委托"),
        .instruction = Widgets::AddLabel(side, "Instruction", Placement::TopStrip(400, 148, 8), {},
                                         {.size = 30, .alignment = Anchor::Top, .lineSpacing = 1.15f})});
}

} // namespace dungeon
