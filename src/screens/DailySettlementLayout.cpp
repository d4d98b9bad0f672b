/*
 * Builds the node tree of the day's settlement screen: three figures in wells and the payment due
 * down the left, a sheet with scrolling notes on the right and the closing button at the bottom.
 * The widgets are handed to the panel in a View, so it never has to search for them by name.
 * Positions are fixed for a window of 1360 by 860.
 */
#include "screens/DailySettlementPanel.h"

#include "ui/GuideTopicAnchor.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;

namespace {

// The left column is 440 wide, so it ends at 488, 28 short of the sheet at 516.
constexpr float Margin = 48;

// A figure in a well of the left column, `offset` below the window's top.
Text& AddFigure(Node& window, std::string name, float offset, float height, const std::string& icon, Color color) {
    // The offset is negated because y grows upwards.
    Node& well = Widgets::AddSurface(window, std::move(name),
                                     Placement::Anchored(Anchor::TopLeft, {Margin, -offset}, {440, height}),
                                     Widgets::Surface::Inset)
                     .GetNode();
    Widgets::AddPicture(well, "Icon", Placement::Anchored(Anchor::Left, {28, 0}, {80, 80}), "Art/Icons/" + icon);
    // The icon spans 28 to 108, so text starting at 132 stays 24 clear of it.
    return Widgets::AddLabel(well, "Text", Placement::Stretch({.left = 132}), {},
                             {.size = 30, .color = color, .alignment = Anchor::Left});
}

} // namespace

DailySettlementPanel& DailySettlementPanel::Build(Node& parent) {
    using namespace Widgets;
    Node& root = parent.AddChild("DailySettlementPanel");
    Node& window = AddWindow(root, "Window", Placement::At({0, -36}, {1360, 860}), "今日结算").node;
    Node& sheet =
        AddSurface(window, "Sheet", Placement::Stretch({516, Margin, 120, 152}), Surface::Parchment).GetNode();
    AddLabel(sheet, "Heading", Placement::TopStrip(52, 30), "今日记事",
             {.size = Theme::HeadingSize, .color = Theme::FadedBrown, .bold = true});
    const ScrollText details = AddScrollText(sheet, "Details", Placement::Stretch({44, 44, 96, 36}),
                                             {.size = 32, .color = Theme::DarkBrown, .alignment = Anchor::TopLeft});
    // These are node names. Total and Installment are made further down, so renaming one there
    // means changing this list too.
    GuideTopicAnchor::AddTo(window, "settlement", {"Total", "Sheet", "Installment"});
    // The wells stack with gaps of 14: the first ends at 124 + 140 = 264 and the next starts at
    // 278, ends at 418 and is followed at 432. The last ends at 620, above the payment line at
    // 636, so a change of one height shifts every offset after it.
    return root.Add<DailySettlementPanel>(
        View{.txt_LegacyCommission = AddFigure(window, "Commissions", 124, 140, "Reception", Theme::Gold),
             .txt_SpecialCommission = AddLabel(window, "SpecialCommissions", {}),
             .txt_MonsterBusiness = AddFigure(window, "Business", 278, 140, "Storage", Theme::Gold),
             .txt_Total = AddFigure(window, "Total", 432, 188, "Cash", Theme::BrightGold),
             .txt_Installment =
                 AddLabel(window, "Installment", Placement::Anchored(Anchor::TopLeft, {Margin, -636}, {440, 64}), {},
                          {.size = 30, .color = Theme::Warning}),
             .btn_Close = AddButton(window, "CompleteSettlement",
                                    Placement::Anchored(Anchor::Bottom, {0, 42}, {380, Theme::TouchSize}), "完成结算",
                                    Surface::PrimaryPlate),
             .detailsText = details.label,
             .detailsScroll = details.view});
}

} // namespace dungeon
