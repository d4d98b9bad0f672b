/*
 * Builds the faces of the ending screen: choosing a successor, confirming with an expression, the
 * ending picture and the completion. Each helper adds one face under the root and enters its
 * handles in a shared View, which Build finally gives to the panel. The order of the calls is also
 * the stacking order, with the black cover for fades on top.
 */
#include "screens/EndingPresentationPanel.h"

#include "engine/widgets/Layout.h"
#include "ui/GuideTopicAnchor.h"
#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {

namespace {

using namespace Widgets;
using View = EndingPresentationPanel::View;

constexpr Vec2 CardSize{252, 640};
// Card width 252 plus a gap of 12.
constexpr float CardPitch = 264;
// Row height 120 plus the same gap of 12.
constexpr float ExpressionPitch = 132;
constexpr Vec2 AnswerSize{320, Theme::TouchSize};

// Used for the confirmation with room for the expression rows. In both layouts the backing is 40
// smaller than the frame in width and height, which keeps it within the frame's border, and
// confirm stands to the right of cancel, as LinkConfirmation assumes.
constexpr EndingPresentationPanel::ConfirmationLayout ExpandedLayout{.frameSize = {1080, 820},
                                                                     .backingSize = {1040, 780},
                                                                     .titlePosition = {0, 336},
                                                                     .titleSize = {960, 64},
                                                                     .infoPosition = {0, 240},
                                                                     .infoSize = {960, 96},
                                                                     .confirmPosition = {190, -314},
                                                                     .cancelPosition = {-190, -314}};
// The smaller arrangement has no room for the rows between its text and its buttons.
constexpr EndingPresentationPanel::ConfirmationLayout CompactLayout{.frameSize = {840, 440},
                                                                    .backingSize = {800, 400},
                                                                    .titlePosition = {0, 140},
                                                                    .titleSize = {720, 64},
                                                                    .infoPosition = {0, 24},
                                                                    .infoSize = {720, 120},
                                                                    .confirmPosition = {180, -124},
                                                                    .cancelPosition = {-180, -124}};

EndingPresentationPanel::Candidate AddCandidate(Node& selection, int index) {
    // Counts from the middle card, so the row is centred for an odd number of adventurers. With
    // five, index 0 gives -2 and x = -528, index 2 gives 0, and index 4 gives 528. The subtraction
    // is done in int, so cards left of the middle get negative values.
    const int fromMiddle = index - AdventurerCount / 2;
    const float x = static_cast<float>(fromMiddle) * CardPitch;
    Node& card =
        AddSurface(selection, "Candidate" + std::to_string(index + 1), Placement::At({x, 0}, CardSize), Surface::Inset)
            .GetNode();
    Button& button = MakeClickable(card);
    // The niche and the portrait share this placement, so the portrait fills the opening exactly;
    // it is added second to lie in front.
    constexpr auto Doorway = Placement::TopStrip(490, 14, 12);
    AddPicture(card, "Niche", Doorway, "Art/UI/Niche");
    Image& portrait = AddPicture(card, "Portrait", Doorway);
    portrait.fit = Image::Fit::Cover;
    Image& focus = AddSurface(card, "Focus", Placement::Stretch(), Surface::Highlight);
    // The highlight starts invisible and lets the pointer through, since it covers the whole card
    // and would otherwise take the clicks meant for the button.
    focus.color.a = 0;
    focus.catchesPointer = false;
    return {.button = button,
            .portrait = portrait,
            .focus = focus,
            .name = AddLabel(card, "Name", Placement::BottomStrip(52, 72), {}, {.bold = true}),
            .tendency = AddLabel(card, "Tendency", Placement::BottomStrip(48, 24), {}, {.size = 32})};
}

void AddSelection(Node& root, View& view) {
    Node& selection = AddStage(root);
    view.selectionRoot = selection;
    Node& title =
        AddLabel(selection, "Title", Placement::At({0, 430}, {1200, 80}), "把地牢交给谁？", {.size = 56}).GetNode();
    AddPicture(title, "Divider", Placement::At({0, -62}, {600, 24}), "Art/UI/Divider");
    AddLabel(selection, "SelectionHelp", Placement::At({0, -350}, {1200, 44}), "你只能开口一次。");
    // The index is the link between a card and its entry in the View, while the node names count
    // from 1, so "Candidate1" in the tutorial list below is index 0.
    for (int index = 0; index < AdventurerCount; ++index)
        view.candidates[index] = AddCandidate(selection, index);
    view.stay =
        AddButton(selection, "Stay", Placement::At({0, -426}, {520, Theme::TouchSize}), "不再将经营权交给任何人");
    GuideTopicAnchor::AddTo(selection, "succession", {"Candidate1", "Tendency", "Stay"},
                            Placement::At({-874, 440}, {Theme::TouchSize, Theme::TouchSize}));
    view.settings = AddIconButton(selection, "EndingSettings",
                                  Placement::At({874, 440}, {Theme::TouchSize, Theme::TouchSize}), "Settings");
}

EndingPresentationPanel::Expression AddExpression(Node& list, int index) {
    // Rows run downwards from 112: index 1 lies at -20 and index 2 at -152. A fourth would come at
    // -284 and run into the buttons, which the expanded layout puts at -314.
    const float y = 112 - static_cast<float>(index) * ExpressionPitch;
    Node& row =
        AddSurface(list, "Expression" + std::to_string(index), Placement::At({0, y}, {960, 120}), Surface::Plate)
            .GetNode();
    // The text starts at 96 because the mark takes the space from 20 to 84.
    return {.button = MakeClickable(row),
            .text = AddLabel(row, "Text", Placement::Stretch({.left = 96, .right = 24}), {},
                             {.alignment = Anchor::Left, .lineSpacing = 1.1f}),
            .mark = AddLabel(row, "Mark", Placement::Anchored(Anchor::Left, {20, 0}, {64, 64}), {}, {.size = 34})};
}

// Sets the arrow keys by hand: down leads through the three expressions to confirm, and left and
// right move between confirm and cancel. It must run after the buttons exist, as it copies their
// handles. The binding to three names compiles only while there are exactly three expressions, so
// a change of ExpressionCount has to be made here too.
void LinkConfirmation(const View& view) {
    constexpr auto Explicit = Navigation::Mode::Explicit;
    const auto& [first, second, third] = view.expressions;
    first.button->navigation = {.mode = Explicit, .down = second.button};
    second.button->navigation = {.mode = Explicit, .up = first.button, .down = third.button};
    third.button->navigation = {.mode = Explicit, .up = second.button, .down = view.confirm};
    view.confirm->navigation = {.mode = Explicit, .left = view.cancel};
    view.cancel->navigation = {.mode = Explicit, .right = view.confirm};
}

void AddConfirmation(Node& root, View& view) {
    Node& confirmation = root.AddChild("Confirmation");
    view.confirmRoot = confirmation;
    confirmation.Add<Image>(Theme::Dim);
    // The backing, frame, title and text get empty placements, and the answers a size alone,
    // because their positions depend on the layout in use. Both layouts travel in the View for
    // that purpose.
    view.confirmBacking = confirmation.AddChild("Backing", {});
    view.confirmBacking->Add<Image>(Theme::Ground);
    view.confirmFrame = AddSurface(confirmation, "Frame", {}, Surface::Frame).GetNode();
    view.requestTitle =
        AddLabel(confirmation, "RequestTitle", {}, {}, {.size = Theme::TitleSize, .color = Theme::BrightGold});
    view.confirmText = AddLabel(confirmation, "ConfirmText", {}, {}, {.size = 32, .lineSpacing = 1.15f});

    // The rows have a parent of their own, so they can be switched off together.
    view.expressionRoot = confirmation.AddChild("Expressions");
    for (int index = 0; index < EndingPresentationPanel::ExpressionCount; ++index)
        view.expressions[index] = AddExpression(*view.expressionRoot, index);
    view.cancel = AddButton(confirmation, "CancelSuccessor", {.size = AnswerSize}, {});
    view.confirm = AddButton(confirmation, "ConfirmSuccessor", {.size = AnswerSize}, {}, Surface::PrimaryPlate);
    view.expandedLayout = ExpandedLayout;
    view.compactLayout = CompactLayout;
    LinkConfirmation(view);
}

void AddEndingPicture(Node& root, View& view) {
    Node& picture = root.AddChild("Picture");
    view.cgRoot = picture;
    // Black lies behind the picture, so the face stays dark while no sprite is loaded.
    picture.Add<Image>(Color::Black());
    view.cgImage = AddPicture(picture, "EndingPicture", Placement::Stretch());
    Node& plate =
        AddSurface(picture, "Hint", Placement::Anchored(Anchor::Bottom, {0, 32}, {280, 72}), Surface::Inset).GetNode();
    // The label must stay a direct child of the plate: SetHint switches the label's parent on and
    // off, to hide the plate when there is no hint.
    view.continueHint = AddLabel(plate, "ContinueHint", Placement::Stretch(), {}, {.size = 32});
}

void AddCompletion(Node& root, View& view) {
    view.completeRoot = root.AddChild("Completion");
    view.completeRoot->Add<Image>(Theme::Ground);
    Node& stage = AddStage(*view.completeRoot);
    Node& frame = AddSurface(stage, "Frame", Placement::At({0, 116}, {1328, 768}), Surface::Frame).GetNode();
    // The inset of 24 on each side leaves 1280 by 720 of the 1328 by 768 frame, a picture of 16 to
    // 9.
    view.completionImage = AddPicture(frame, "CompletionPicture", Placement::Stretch(Insets::All(24)));
    view.endingText =
        AddLabel(stage, "EndingText", Placement::At({0, -332}, {1400, 72}), {}, {.size = Theme::TitleSize});
    // The caption is left empty here, and ShowCompletion writes it.
    view.returnTitle = AddButton(stage, "RollCredits", Placement::At({0, -442}, AnswerSize), {}, Surface::PrimaryPlate);
}

} // namespace

EndingPresentationPanel& EndingPresentationPanel::Build(Node& parent) {
    Node& root = parent.AddChild("EndingPresentationPanel");
    View view{.dim = root.AddChild("Dim").Add<Image>(Theme::Dim)};
    AddSelection(root, view);
    AddConfirmation(root, view);
    AddEndingPicture(root, view);
    AddCompletion(root, view);
    // Added after the faces so that it covers whichever is active, and clear at first. One face
    // can then be exchanged for another while it is opaque.
    view.black = root.AddChild("Black").Add<Image>(Color::Clear());
    return root.Add<EndingPresentationPanel>(view);
}

} // namespace dungeon
