/*
 * Builds the commission window: a parchment sheet with the name, the description and two terms,
 * and the accept button beneath it. The labels whose text depends on the contract are left empty
 * and reach CommissionPanel through its View, to be filled when a contract is opened.
 */
#include "screens/CommissionPanel.h"

#include "ui/GuideTopicAnchor.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;

namespace {

constexpr float Margin = 44;
constexpr Widgets::LabelStyle Ink{.size = 34, .color = Theme::DarkBrown, .alignment = Anchor::TopLeft};

// A heading with room for two lines beside it, `offset` above the sheet's bottom edge.
Text& AddTerm(Node& sheet, const std::string& name, std::string heading, float offset) {
    // The heading spans the whole row and the text starts 96 from the left, so a heading has to
    // fit into 96: two characters at size 34 take about 68.
    Node& row = sheet.AddChild(name, Placement::BottomStrip(96, offset, Margin));
    Widgets::AddLabel(row, "Heading", Placement::Stretch(), std::move(heading),
                      {.size = Ink.size, .color = Theme::FadedBrown, .alignment = Anchor::TopLeft, .bold = true});
    return Widgets::AddLabel(row, "Text", Placement::Stretch({.left = 96}), {}, Ink);
}

} // namespace

CommissionPanel& CommissionPanel::Build(Node& parent) {
    Node& root = parent.AddChild("CommissionPanel");
    Node& window = Widgets::AddWindow(Widgets::AddStage(root), "Window", Theme::LeftColumn, "委托").node;
    Node& sheet = Widgets::AddSurface(window, "Sheet", Placement::Stretch({24, 24, Theme::HeaderHeight + 6, 136}),
                                      Widgets::Surface::Parchment)
                      .GetNode();
    // Measured from the sheet's bottom, payment takes 32 to 128, the objective 132 to 228 and this
    // divider 252 to 276; the description ends at 284. Changing one height means shifting those
    // above it.
    Widgets::AddPicture(sheet, "Divider", Placement::BottomStrip(24, 252, Margin), "Art/UI/Divider").color =
        Theme::FadedBrown;
    // These are the names of nodes that are created further down, so a rename there has to be made
    // here too.
    GuideTopicAnchor::AddTo(window, "commission", {"Objective", "Payment", "AcceptCommission"});
    return root.Add<CommissionPanel>(
        View{.txt_name = Widgets::AddLabel(sheet, "Name", Placement::TopStrip(64, 32, Margin), {},
                                           {.size = 40, .color = Theme::DarkBrown, .bold = true}),
             .txt_Description =
                 Widgets::AddLabel(sheet, "Description", Placement::Stretch({Margin, Margin, 116, 284}), {}, Ink),
             .txt_Objectives = AddTerm(sheet, "Objective", "要求", 132),
             .txt_Payment = AddTerm(sheet, "Payment", "报酬", 32),
             .btn_AcceptCommission = Widgets::AddButton(
                 window, "AcceptCommission", Placement::Anchored(Anchor::Bottom, {0, 36}, {360, Theme::TouchSize}),
                 "接取委托", Widgets::Surface::PrimaryPlate),
             .CloseButton = Widgets::AddCloseButton(window)});
}

} // namespace dungeon
