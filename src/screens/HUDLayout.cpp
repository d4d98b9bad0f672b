/*
 * Builds the top bar's node tree and gives HUDPanel handles to the parts it cannot look up itself.
 * Build lays the plate, then the readouts on the left, the command buttons and player button on
 * the right, and the warning tab hanging below. The node names are a contract: HUDPanel finds its
 * figures by label name and its buttons by group path, so a rename here must be matched there.
 */
#include "screens/HUDPanel.h"

#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {
namespace {

constexpr Widgets::LabelStyle Figure{.size = 32, .color = Theme::BrightGold, .alignment = Anchor::Left};
constexpr Widgets::LabelStyle Note{.alignment = Anchor::Left};

// The next compartment of the strip: a centred row that begins with an icon, and a rule at its right edge.
Node& AddReadout(Node& strip, const std::string& icon, float width) {
    // The icon's name serves twice, as the node's name and as the file under Art/Icons.
    Node& row = strip.AddChild(icon, Placement::At({}, {width, 56}));
    row.Add<LayoutGroup>(LayoutGroup::Direction::Horizontal).alignment = Anchor::Centre;
    auto& picture = Widgets::AddPicture(row, "Icon", {}, "Art/Icons/" + icon).GetNode().Add<LayoutElement>();
    picture.preferredWidth = 54;
    picture.preferredHeight = 44;

    Node& rule = row.AddChild("Rule", Placement::Anchored(Anchor::Right, {}, {2, 40}));
    rule.Add<Image>(Theme::FadedBrown).catchesPointer = false;
    // The rule has its own anchor; without this the row's layout group would line it up as one
    // more word.
    rule.Add<LayoutElement>().ignoreLayout = true;
    return row;
}

void AddWord(Node& row, std::string name, const Widgets::LabelStyle& style, std::string text = {}) {
    // The row's layout group arranges the label, so it is created with no size; without wrapping,
    // a long figure stays on one line.
    Widgets::AddLabel(row, std::move(name), Placement::At({}, {}), std::move(text), style).wrap = false;
}

void AddReadouts(Node& bar) {
    Node& strip = bar.AddChild("Readouts", Placement::Anchored(Anchor::Left, {20, 0}, {936, 56}));
    auto& compartments = strip.Add<LayoutGroup>(LayoutGroup::Direction::Horizontal);
    // Each compartment keeps the width it was given. The five add up to the strip: 194 + 172 + 190
    // + 176 + 204 = 936, so widening one means widening the strip and moving PhaseTerms.
    compartments.controlWidth = compartments.controlHeight = false;

    Node& day = AddReadout(strip, "Day", 194);
    AddWord(day, "Before", Note, "第");
    AddWord(day, "DayText", Figure);
    AddWord(day, "After", Note, " 天");

    Node& phase = AddReadout(strip, "Phase", 172);
    AddWord(phase, "Caption", Note, "阶段");
    AddWord(phase, "PhaseText", Figure);

    AddWord(AddReadout(strip, "Cash", 190), "CashText", Figure);
    AddWord(AddReadout(strip, "Nutrient", 176), "NutrientText", Note);

    Node& points = AddReadout(strip, "ActionPoint", 204);
    AddWord(points, "Caption", Note, "行动点");
    AddWord(points, "APText", Figure);

    Node& terms = bar.AddChild("PhaseTerms", Placement::Anchored(Anchor::Left, {978, 1}, {310, 72}));
    Widgets::AddLabel(terms, "RemainingDays", Placement::TopStrip(36), "", Note);
    Widgets::AddLabel(terms, "InstallmentPayment", Placement::BottomStrip(36), "", Note);
}

// `slot` counts from the bar's right end.
void AddCommand(Node& buttons, int slot, const std::string& group, const std::string& icon, std::string caption) {
    // Slots are 96 apart and 92 wide, leaving 4 between them. Slot 3 starts at -308 and ends at
    // -400, which is why the player button sits at -412.
    const Vec2 position{-20 - 96 * static_cast<float>(slot), 0};
    Node& holder = buttons.AddChild(group, Placement::Anchored(Anchor::Right, position, {92, Theme::TouchSize}));
    Node& node = holder.AddChild(group + "Button");
    // Invisible, but it gives the button a surface across the whole node, not just the icon.
    node.Add<Image>(Color::Clear());
    Image& picture = Widgets::AddPicture(node, "Icon", Placement::At({0, 15}, {54, 54}), "Art/Icons/" + icon);
    Widgets::AddLabel(node, "Label", Placement::At({0, -26}, {92, 30}), std::move(caption), {.size = Theme::SmallSize});
    Widgets::MakeClickable(node).targetGraphic = picture;
}

// A tab that hangs from the bar, over whatever screen lies below.
Text& AddRevengeWarning(Node& hud) {
    // The tab overlaps the bar by 2 so that no gap shows. Its width is 0 until
    // HUDPanel::RefreshRevengeWarning fits it to the text.
    Node& tab = hud.AddChild("RevengeTab", Placement::Anchored(Anchor::Top, {328, 2 - Theme::TopBarHeight}, {0, 42}));
    // A gilt edge on three sides, as the bar's own trim.
    tab.Add<Image>(Theme::BrightGold.WithAlpha(0.75f)).catchesPointer = false;
    tab.AddChild("Fill", Placement::Stretch({2, 2, 0, 2})).Add<Image>(Color{0.2f, 0.04f, 0.03f, 0.96f}).catchesPointer =
        false;
    // RefreshRevengeWarning returns early while the text is unchanged, so a tab left active here
    // would stay up, empty, until the first warning.
    tab.SetActive(false);
    Text& warning = Widgets::AddLabel(tab, "RevengeWarning", Placement::Stretch(), "", {.color = Theme::Warning});
    warning.wrap = false;
    return warning;
}

} // namespace

HUDPanel& HUDPanel::Build(Node& parent) {
    Node& node = parent.AddChild("HUDPanel");
    Image& plate = Widgets::AddPicture(node, "TopBar", Placement::TopStrip(Theme::TopBarHeight), "Art/UI/TopBar");
    plate.fit = Image::Fit::Stretch;
    plate.slices = Insets::Symmetric(48, 0);
    // The plate takes the pointer between the buttons too, so a click there does not fall through
    // to the screen below.
    plate.catchesPointer = true;

    Node& bar = plate.GetNode().AddChild("Bar", Placement::At({0, 4}, {Theme::StageSize.x, Theme::TouchSize}));
    AddReadouts(bar);
    Node& buttons = bar.AddChild("Buttons");
    AddCommand(buttons, 3, "Backpack", "Backpack", "背包");
    AddCommand(buttons, 2, "CharacterArchive", "Archive", "档案");
    AddCommand(buttons, 1, "DialogueHistory", "History", "记录");
    AddCommand(buttons, 0, "Settings", "Settings", "设置");
    Button& player = Widgets::AddButton(buttons, "PlayerButton",
                                        Placement::Anchored(Anchor::Right, {-412, 0}, {210, Theme::TouchSize}), "");

    Text& warning = AddRevengeWarning(node);
    return node.Add<HUDPanel>(View{buttons, player, Widgets::CaptionOf(player), warning});
}

} // namespace dungeon
