/*
 * Builds the node tree of the guide overlay and collects handles to its parts in a View. Build
 * makes a root with its own canvas, has AddTutorial and AddHelp add their halves below one child
 * node, and hands the View to a new GuideHelpOverlay. Captions stay empty here, because the
 * overlay fills them in when it renders.
 */
#include "ui/GuideHelpOverlay.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {
namespace {

using Widgets::Surface;

// Above the screens, and below the drag layer, the cues and the toasts.
constexpr int SortOrder = 30000;
constexpr Widgets::LabelStyle Heading{.size = 38, .color = Theme::BrightGold};
constexpr Widgets::LabelStyle Prose{.size = 30, .alignment = Anchor::TopLeft, .lineSpacing = 1.1f};
constexpr Widgets::LabelStyle StepProse{.size = 34, .alignment = Anchor::TopLeft, .lineSpacing = 1.1f};
// The overlay places these parts whenever it shows them.
constexpr Placement Unplaced = Placement::At({}, {});

void AddTutorial(GuideHelpOverlay::View& view) {
    Node& tutorial = view.root->AddChild("Tutorial");
    view.tutorial = tutorial;
    // Four plain rectangles around the target leave it undimmed between them. Their order in the
    // array is the one PlaceSpotlight relies on.
    for (auto& dimmer : view.dimmers)
        dimmer = tutorial.AddChild("Dimmer", Unplaced).Add<Image>(Theme::Dim.WithAlpha(0.82f));
    for (auto& outline : view.outlines)
        outline = tutorial.AddChild("Outline", Unplaced).Add<Image>(Theme::BrightGold);

    // The clear image shows nothing of its own; a click on this button goes to Advance.
    Node& advance = tutorial.AddChild("GuideAdvance");
    advance.Add<Image>(Color::Clear());
    view.advance = Widgets::MakeClickable(advance);

    // A card's rectangle holds only its texts, so the frame reaches beyond it.
    Node& card = tutorial.AddChild("TutorialCard", Unplaced);
    view.tutorialCopy = card;
    view.tutorialGroup = card.Add<CanvasGroup>();
    Widgets::AddSurface(card, "Frame", Placement::Stretch({-28, -28, -20, -28}), Surface::Frame);
    view.tutorialTitle = Widgets::AddLabel(card, "TutorialTitle", Unplaced, "", Heading);
    // The overlay needs both parts: the label to measure the step's text, the view to place and
    // rewind it.
    const auto text = Widgets::AddScrollText(card, "TutorialScroll", Unplaced, StepProse);
    view.tutorialScroll = text.view;
    view.tutorialText = text.label;
    view.stepText =
        Widgets::AddLabel(card, "StepText", Unplaced, "", {.size = Theme::SmallSize, .color = Theme::Muted});

    // Its touch area grows downward only: just above it stands the invitation to tap and go on.
    view.skip = Widgets::AddButton(card, "GuideSkip", Placement::At({}, {220, 48}), "");
    view.skip->GetNode().AddChild("TouchArea", Placement::Stretch({-20, -20, 0, -36})).Add<Image>(Color::Clear());
}

void AddHelp(GuideHelpOverlay::View& view) {
    // One dimmer without a hole is enough, as the help card points at nothing. It lies outside the
    // card so that it takes no part in the card's placement.
    view.helpDim = view.root->AddChild("HelpDim").Add<Image>(Theme::Dim);

    Node& card = view.root->AddChild("HelpCard", Unplaced);
    view.helpCard = card;
    view.helpGroup = card.Add<CanvasGroup>();
    Widgets::AddSurface(card, "Frame", Placement::Stretch({0, 0, -4, -24}), Surface::Frame);
    view.helpTitle = Widgets::AddLabel(card, "HelpTitle", Unplaced, "", Heading);
    view.mainText = Widgets::AddLabel(card, "MainText", Unplaced, "", Prose);
    // The size is final here, since LayOutHelpCard sets only the position of the card's buttons.
    // 980 equals the width that it gives the texts.
    view.detailsButton = Widgets::AddButton(card, "GuideDetails", Placement::At({}, {980, 56}), "", Surface::Inset);
    // The negative inset extends the touch area 32 above the button, which is only 56 high.
    view.detailsButton->GetNode().AddChild("TouchArea", Placement::Stretch({.top = -32})).Add<Image>(Color::Clear());
    // Kept apart from the button because the caption changes when the details open or close.
    view.detailsLabel = Widgets::CaptionOf(*view.detailsButton);
    const auto details = Widgets::AddScrollText(card, "DetailsScroll", Unplaced);
    view.detailsScroll = details.view;
    view.detailText = details.label;
    view.replay = Widgets::AddButton(card, "GuideReplay", Placement::At({}, {340, 80}), "");
    view.close = Widgets::AddButton(card, "GuideClose", Placement::At({}, {340, 80}), "", Surface::PrimaryPlate);
}

} // namespace

GuideHelpOverlay& GuideHelpOverlay::Build() {
    Node& node = Scenes::CreateRoot("GuideHelpOverlay");
    node.Add<Canvas>(SortOrder);
    // The visible parts hang below a child, so that switching them off leaves the component's own
    // node active: its OnUpdate must go on scanning while nothing is shown.
    View view{.root = node.AddChild("Overlay")};
    AddTutorial(view);
    AddHelp(view);
    return node.Add<GuideHelpOverlay>(std::move(view));
}

} // namespace dungeon
