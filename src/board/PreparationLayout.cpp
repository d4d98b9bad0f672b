/*
 * Builds the right-hand column of the preparation screen: the income box on top, then the command
 * buttons, with the start button at the bottom. Build creates the nodes and passes the ones the
 * panel works with to PreparationPanel in a View. The panel reaches some containers through the
 * parents of these widgets, so the nesting matters as well as the widgets.
 */
#include "board/PreparationPanel.h"

#include "ui/GuideTopicAnchor.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;

namespace {

constexpr float IncomeHeight = 196;
constexpr float CommandHeight = 124;

Button& AddCommand(Node& group, std::string name, int row, std::string caption, const std::string& icon) {
    // Rows start 28 below the income box and are 140 apart: row 0 at 224, row 1 at 364 and row 2
    // at 504.
    const float offset = IncomeHeight + 28 + static_cast<float>(row) * (CommandHeight + 16);
    Button& button =
        Widgets::AddButton(group, std::move(name), Placement::TopStrip(CommandHeight, offset, 6), std::move(caption));
    Widgets::AddPicture(button.GetNode(), "Icon", Placement::Anchored(Anchor::Left, {28, 0}, {80, 80}),
                        "Art/Icons/" + icon);
    Text& label = Widgets::CaptionOf(button);
    label.fontSize = Theme::HeadingSize;
    // The caption starts at 108, where the icon ends: 28 from the left plus 80 wide.
    label.GetNode().rect = Placement::Stretch({.left = 108, .right = 24});
    return button;
}

// The label must stay a direct child of the box, since SetTouchDragToolsVisible fades the label's
// parent to hide the whole box.
Text& AddIncome(Node& column) {
    Node& box =
        Widgets::AddSurface(column, "Income", Placement::TopStrip(IncomeHeight), Widgets::Surface::Frame).GetNode();
    Widgets::AddLabel(box, "Caption", Placement::TopStrip(44, 30), "今日经营收入", {.color = Theme::Muted});
    Widgets::AddPicture(box, "Coin", Placement::At({-88, -26}, {64, 64}), "Art/Icons/Cash");
    return Widgets::AddLabel(box, "IncomeText", Placement::At({34, -26}, {180, 80}), "0",
                             {.size = 60, .color = Theme::BrightGold, .bold = true});
}

} // namespace

PreparationPanel& PreparationPanel::Build(Node& parent) {
    Node& root = parent.AddChild("PreparationPanel");
    Node& column = Widgets::AddStage(root).AddChild("RightColumn", Theme::RightColumn);
    Text& income = AddIncome(column);
    Node& group = column.AddChild("Commands");

    // CommandGroup finds the group as this button's parent, so the button has to sit directly in
    // it.
    Button& start = Widgets::AddButton(group, "StartReception", Placement::BottomStrip(168, 76, 6), "开始接待",
                                       Widgets::Surface::PrimaryPlate);
    Widgets::AddPicture(start.GetNode(), "Icon", Placement::At({0, 32}, {72, 72}), "Art/Icons/Reception");
    Widgets::CaptionOf(start).fontSize = Theme::TitleSize;
    Widgets::CaptionOf(start).GetNode().rect = Placement::BottomStrip(60, 18);

    // Three of these names repeat node names given in this function, so a renamed button has to be
    // changed here too.
    GuideTopicAnchor::AddTo(group, "preparation",
                            {"PhaseTerms", "AltarButton", "StorageButton", "BoardDisplay", "StartReception"},
                            Placement::Anchored(Anchor::BottomRight, {-6, -8}, {80, 80}));
    return root.Add<PreparationPanel>(
        View{.startReceptionButton = start,
             .shopButton = AddCommand(group, "ShopButton", 0, "道具商店", "Shop"),
             .abyssButton = AddCommand(group, "AltarButton", 1, "深渊祭坛", "Altar"),
             .monsterBackpackButton = AddCommand(group, "StorageButton", 2, "魔物仓库", "Storage"),
             .incomeText = income});
}

} // namespace dungeon
