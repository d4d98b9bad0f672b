/*
 * Lays out the decompose window and hands the panel the widgets that it drives. The hint and the
 * guide anchor are set up once here; the slot, its empty sprite and the two buttons go into the
 * View that DecomposePanel keeps.
 */
#include "board/DecomposePanel.h"

#include "board/ItemSlot.h"
#include "ui/GuideTopicAnchor.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;

DecomposePanel& DecomposePanel::Build(Node& parent) {
    Node& root = parent.AddChild("DecomposePanel");
    // Where the preparation's commands are, below the income.
    Node& column = Widgets::AddStage(root).AddChild("RightColumn", Theme::RightColumn);
    Node& window = Widgets::AddWindow(column, "Window", Placement::Stretch({.top = 208}), "分解").node;
    // Relies on AddWindow giving the window a child of this name.
    window.FindChild("Divider")->rect.size.x = 140;
    Widgets::AddLabel(window, "Hint", Placement::TopStrip(160, 430, 28),
                      "把棋盘上的魔物长按拖到这里，换成金币。\n点按可将它放回。", {.color = Theme::Muted});
    // The last two strings repeat node names given below, so a rename has to change both places.
    GuideTopicAnchor::AddTo(window, "decompose", {"BoardDisplay", "DecomposeSlot", "DecomposeButton"});
    return root.Add<DecomposePanel>(View{
        .slot = ItemSlot::Build(window, "DecomposeSlot", Placement::Anchored(Anchor::Top, {0, -124}, {252, 300}), true),
        .emptySprite = ItemSlot::LoadEmptySprite(),
        .decomposeButton = Widgets::AddButton(window, "DecomposeButton",
                                              Placement::Anchored(Anchor::Bottom, {0, 40}, Theme::ButtonSize),
                                              "确认分解", Widgets::Surface::PrimaryPlate),
        .closeButton = Widgets::AddCloseButton(window)});
}

} // namespace dungeon
