/*
 * Builds the node tree of the dice check and hands its handles to the panel through a View. Each
 * stage of the reveal gets a CanvasGroup of its own, so the panel can fade it in apart from the
 * others. The figures stand in one row that reads as a sum compared with a target, although they
 * belong to different groups.
 */
#include "screens/DiceCheckPanel.h"
#include "ui/GuideTopicAnchor.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;
using namespace Widgets;

namespace {

// Over the visitor, and clear of the dialogue box, which shows the line that the check is about.
constexpr auto WindowPlace = Placement::At({328, 96}, {1000, 664});
// Shared by the figures and signs, so that moving the row takes one change; the die is set 16 off
// it.
constexpr float SumRow = 84;

// Stretches over the window by default, so children of different groups share the window's
// coordinates and line up with one another.
CanvasGroup& AddGroup(Node& window, std::string name, const Placement& placement = Placement::Stretch()) {
    return window.AddChild(std::move(name), placement).Add<CanvasGroup>();
}

// A number in a well, under its caption.
Text& AddFigure(Node& parent, std::string name, float x, std::string caption, Color color) {
    // The well takes the name with "Well" added, as in "ModifierWell" and "RequirementWell", which
    // the tutorial anchor below refers to. Renaming a figure means changing that list too.
    Node& well = AddSurface(parent, name + "Well", Placement::At({x, SumRow}, {170, 120}), Surface::Inset).GetNode();
    AddLabel(well, "Caption", Placement::TopStrip(40, -46), std::move(caption), {.color = Theme::Muted});
    return AddLabel(well, std::move(name), Placement::Stretch(), {}, {.size = 56, .color = color, .bold = true});
}

void AddSign(Node& parent, float x, std::string sign) {
    AddLabel(parent, "Sign", Placement::At({x, SumRow}, {60, 80}), std::move(sign),
             {.size = 40, .color = Theme::Muted});
}

} // namespace

DiceCheckPanel& DiceCheckPanel::Build(Node& parent) {
    Node& root = parent.AddChild("DiceCheckPanel");
    const Window window = AddWindow(AddStage(root), "DiceWindow", WindowPlace, {});
    View view{.group = root.Add<CanvasGroup>(), .title = window.title};

    // Shown first, with the target and the note, so the player knows what is needed before the
    // roll counts up.
    view.contextGroup = AddGroup(window.node, "Context");
    Node& context = view.contextGroup->GetNode();
    view.requirement = AddFigure(context, "Requirement", 370, "目标", Theme::BrightGold);
    const ScrollText note = AddScrollText(context, "Note", Placement::At({-190, -122}, {540, 168}),
                                          {.color = Theme::Muted, .alignment = Anchor::Left});
    view.note = note.label;
    view.noteScroll = note.view;

    // From left to right the row holds the die at -336, modifier at -100, equals sign at 17, total
    // at 135, slash at 252 and target at 370. A change to one x or width can make neighbours
    // overlap.
    view.rollGroup = AddGroup(window.node, "RollStage", Placement::At({-336, SumRow + 16}, {252, 252}));
    Node& die = AddPicture(view.rollGroup->GetNode(), "Die", Placement::Stretch(), "Art/UI/Die").GetNode();
    view.roll = AddLabel(die, "Roll", Placement::Stretch(), {}, {.size = 64, .bold = true});

    view.modifierGroup = AddGroup(window.node, "ModifierStage");
    view.modifier = AddFigure(view.modifierGroup->GetNode(), "Modifier", -100, "修正", Theme::Gold);

    view.totalGroup = AddGroup(window.node, "TotalStage");
    // Both signs belong to the total's group, so they appear together with the total and not
    // before it.
    AddSign(view.totalGroup->GetNode(), 17, "＝");
    view.total = AddFigure(view.totalGroup->GetNode(), "Total", 135, "合计", Theme::Gold);
    AddSign(view.totalGroup->GetNode(), 252, "／");

    view.outcomeGroup = AddGroup(window.node, "OutcomeStage", Placement::At({252, -106}, {400, 150}));
    view.outcome =
        AddLabel(view.outcomeGroup->GetNode(), "Outcome", Placement::Stretch(), {}, {.size = 68, .bold = true});

    view.actionsGroup = AddGroup(window.node, "Actions", Placement::BottomStrip(Theme::TouchSize, 30, 44));
    Node& actions = view.actionsGroup->GetNode();
    // The wide spaces that open the caption leave room for the coin icon placed at the left edge.
    view.coinButton = AddButton(actions, "CoinButton", Placement::Anchored(Anchor::Left, {}, {400, Theme::TouchSize}),
                                "　　用幸运硬币重掷");
    AddPicture(view.coinButton->GetNode(), "Icon", Placement::Anchored(Anchor::Left, {36, 0}, {64, 64}),
               "Art/Items/Coin");
    view.continueButton =
        AddButton(actions, "ContinueButton", Placement::Anchored(Anchor::Right, {}, {400, Theme::TouchSize}), "继续",
                  Surface::PrimaryPlate);
    // Among the actions, which appear last: the tutorial waits until there is a result to explain.
    GuideTopicAnchor::AddTo(
        actions, "dice", {"Die", "ModifierWell", "RequirementWell", "Actions"},
        Placement::Anchored(Anchor::TopLeft, {-28, WindowPlace.size.y - 130}, {Theme::TouchSize, Theme::TouchSize}));
    return root.Add<DiceCheckPanel>(std::move(view));
}

} // namespace dungeon
