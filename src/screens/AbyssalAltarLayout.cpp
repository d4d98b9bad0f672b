/*
 * Builds the altar's menu as a node tree and hands the buttons to the panel through its View. The
 * panel component is added to the root last, when every handle it needs exists.
 */
#include "screens/AbyssalAltarPanel.h"

#include "ui/GuideTopicAnchor.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;

namespace {

// The caption and the note both start at 144, clear of the icon, which begins at 32 and is 88
// wide, so ends at 120. A change to the icon's size has to move both texts.
Button& AddEntry(Node& window, std::string name, float offset, const std::string& icon, std::string caption,
                 std::string note) {
    Button& button = Widgets::AddButton(window, std::move(name), Placement::BottomStrip(132, offset, Theme::Padding),
                                        std::move(caption));
    Text& label = Widgets::CaptionOf(button);
    label.fontSize = Theme::HeadingSize;
    label.alignment = Anchor::Left;
    label.GetNode().rect = Placement::Stretch({144, 24, 16, 64});
    Widgets::AddLabel(button.GetNode(), "Note", Placement::Stretch({144, 24, 70, 20}), std::move(note),
                      {.alignment = Anchor::Left});
    Widgets::AddPicture(button.GetNode(), "Icon", Placement::Anchored(Anchor::Left, {32, 0}, {88, 88}),
                        "Art/Icons/" + icon);
    return button;
}

} // namespace

AbyssalAltarPanel& AbyssalAltarPanel::Build(Node& parent) {
    Node& root = parent.AddChild("AbyssalAltarPanel");
    Node& window = Widgets::AddWindow(Widgets::AddStage(root), "Window", Theme::LeftColumn, "深渊祭坛").node;
    Widgets::AddPicture(window, "Altar", Placement::TopStrip(500, Theme::HeaderHeight + 12, Theme::Padding),
                        "Art/Backgrounds/Altar");
    // These names repeat the node names passed to AddEntry below, so the two places must be
    // changed together.
    GuideTopicAnchor::AddTo(window, "altar", {"NewMonster", "ReturnMonster"});
    // Braced initialisers run in the order written, so the children join the window in this order.
    return root.Add<AbyssalAltarPanel>(
        View{.newMonsterButton = AddEntry(window, "NewMonster", 184, "Altar", "召唤魔物", "买下今日应召而来的魔物"),
             .returnButton = AddEntry(window, "ReturnMonster", 36, "Decompose", "分解魔物", "把魔物还给深渊，换回金币"),
             .closeButton = Widgets::AddCloseButton(window)});
}

} // namespace dungeon
