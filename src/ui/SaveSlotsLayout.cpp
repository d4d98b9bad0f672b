/*
 * Builds the save slot screen as a tree of nodes and collects handles to the parts that change at
 * run time in a View. Build adds the dimmer, the window with its slots and the question box, then
 * gives the finished View to the panel component. Texts left blank here are filled later by the
 * panel, which finds a slot's parts by position in the View's lists.
 */
#include "ui/SaveSlotsPanel.h"

#include "core/SaveAndLoadManager.h"
#include "ui/SessionNavigation.h"
#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {
namespace {

using Widgets::Surface;

// The slots and the button below them are laid out small, and enlarged together to suit a finger.
constexpr Placement SlotArea{.position = {0, 295}, .scale = 1.7f};
// In the units of SlotArea: enlarged 1.7 times, a slot comes to 714 by 272.
constexpr Vec2 SlotSize{420, 160};

// Returns only the figure's label, left blank for the panel to fill; the caption beside it stays
// as it is.
Text& AddFigure(Node& slot, const std::string& name, const std::string& caption, float y) {
    Widgets::AddLabel(slot, name + "Caption", Placement::At({-154, y}, {52, 30}), caption,
                      {.size = 18, .color = Theme::Muted});
    return Widgets::AddLabel(slot, name, Placement::At({-104, y}, {44, 30}), "", {.size = 22});
}

Button& AddDeleteButton(Node& slot, int id) {
    Node& node = slot.AddChild("DeleteSlot" + std::to_string(id), Placement::At({146, -12}, {88, 44}));
    node.Add<Image>(Color{0.42f, 0.12f, 0.08f, 0.35f});
    // The negative inset lets the rim stand out 4 units on each side, 96 by 52 around the 88 by 44
    // button.
    Widgets::AddSurface(node, "Rim", Placement::Stretch(Insets::All(-4)), Surface::Highlight).color.a = 0.45f;
    Widgets::AddLabel(node, "Label", Placement::Stretch(), "删除", {.size = 22, .color = {0.96f, 0.86f, 0.65f}});
    return Widgets::MakeClickable(node);
}

void AddSlot(Node& area, int id, SaveSlotsPanel::View& view) {
    // Odd ids go left and even ids right, with 1 and 2 in the upper row. Slot 3 lands at (-215,
    // -283), and so would a slot 5, so a higher SlotCount needs a new rule here.
    const auto place = Placement::At({id % 2 == 1 ? -215.0f : 215.0f, id <= 2 ? -109.0f : -283.0f}, SlotSize);
    Node& slot = Widgets::AddSurface(area, "Slot" + std::to_string(id), place, Surface::Plate).GetNode();
    // Each list grows by one entry per call, so ids must be added upwards from 1 for slot id to
    // sit at index id - 1.
    view.slots.emplace_back(Widgets::MakeClickable(slot));
    Widgets::AddLabel(slot, "Number", Placement::At({0, 48}, {200, 32}), "存档 " + std::to_string(id),
                      {.size = 22, .color = Theme::BrightGold});
    view.phaseNumbers.emplace_back(AddFigure(slot, "Phase", "阶段", 4));
    view.dayNumbers.emplace_back(AddFigure(slot, "Day", "天数", -28));
    view.summaries.emplace_back(
        Widgets::AddLabel(slot, "Summary", Placement::At({6, -12}, {132, 48}), "", {.size = 20}));
    view.deleteButtons.emplace_back(AddDeleteButton(slot, id));
}

void AddQuestion(Node& node, SaveSlotsPanel::View& view) {
    Node& root = node.AddChild("Question");
    view.overwriteRoot = root;
    root.Add<Image>(Theme::Dim);
    Node& box = Widgets::AddSurface(root, "Box", Placement::At({}, {860, 420}), Surface::Frame).GetNode();
    view.overwriteText =
        Widgets::AddLabel(box, "Message", Placement::At({0, 62}, {780, 220}), "", {.size = Theme::HeadingSize});
    // The caption stays blank because the box serves both deleting and overwriting; Ask sets the
    // wording.
    view.overwriteConfirm = Widgets::AddButton(box, "OverwriteConfirm", Placement::At({-170, -124}, Theme::ButtonSize),
                                               "", Surface::PrimaryPlate);
    view.overwriteCancel =
        Widgets::AddButton(box, "OverwriteCancel", Placement::At({170, -124}, Theme::ButtonSize), "取消");
}

} // namespace

SaveSlotsPanel& SaveSlotsPanel::Build(Node& parent) {
    Node& node = parent.AddChild("SaveSlotsPanel");
    // The hidden settings screen's blocker lies below, and a tap there would close that screen.
    node.AddChild("Dim").Add<Image>(Theme::Dim);

    const auto window = Widgets::AddWindow(node, "Window", Placement::At({0, 60}, {1540, 720}), "");
    View view{.title = window.title, .back = Widgets::AddCloseButton(window.node)};
    Node& area = window.node.AddChild("Slots", SlotArea);
    for (int id = 1; id <= SaveAndLoadManager::SlotCount; ++id)
        AddSlot(area, id, view);

    // As a child of the slots' area it is enlarged with them. Its top edge, at -398, clears the
    // lower row, which ends at -363.
    view.automaticBackupButton =
        SessionNavigation::MakeButton(area, "RecoverAutomaticBackup", "读取自动档备份", 0, -430, 260, 64);
    Widgets::CaptionOf(*view.automaticBackupButton).fontSize = Theme::SmallSize;
    // At its own aspect the face would be narrower than the caption.
    view.automaticBackupButton->GetNode().Get<Image>()->fit = Image::Fit::Stretch;

    AddQuestion(node, view);
    return node.Add<SaveSlotsPanel>(std::move(view));
}

} // namespace dungeon
