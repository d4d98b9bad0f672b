/*
 * Builds the credits screen as a root of its own, with a backdrop, a masked viewport for the
 * moving text and a return button outside the mask. The component is added last, with its View
 * complete.
 */
#include "screens/EndingCredits.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {

namespace {

constexpr int SortOrder = 32767;
constexpr Color Ink{0.91f, 0.85f, 0.73f};
constexpr Color ButtonColor{0.32f, 0.27f, 0.19f, 0.25f};
constexpr float TextWidth = 1420;

} // namespace

EndingCredits& EndingCredits::Build(const std::string& credits) {
    Node& root = Scenes::CreateRoot("EndingCredits");
    root.Add<Canvas>(SortOrder, CanvasScaling::Match(0.5f));
    View view{.visibility = root.Add<CanvasGroup>()};
    root.AddChild("Backdrop").Add<Image>(Color{0.018f, 0.016f, 0.022f});

    Node& viewport = root.AddChild("Viewport", Placement::Stretch(Insets::Symmetric(180, 90)));
    viewport.Add<RectMask>();
    view.viewport = viewport;
    // Anchored to the viewport's bottom by its own top edge, so the text starts wholly below the
    // mask; Play counts its distance from this anchor.
    constexpr Placement BelowTheViewport{Anchor::Bottom, Anchor::Bottom, Anchor::Top, {0, -55}, {TextWidth, 0}};
    Text& text = Widgets::AddLabel(viewport, "CreditsText", BelowTheViewport, credits,
                                   {.size = 40, .color = Ink, .alignment = Anchor::Top, .lineSpacing = 1.65f});
    // Angle brackets in the credits then appear as written.
    text.richText = false;
    // The placement gives no height, and Play needs the real one to know where to stop.
    text.GetNode().SetHeight(text.PreferredHeight(TextWidth) + 16);
    view.content = text;

    Node& button = root.AddChild("ReturnToTitle", Placement::Anchored(Anchor::Bottom, {0, 48}, {360, 76}));
    button.Add<Image>(ButtonColor);
    Widgets::AddLabel(button, "Label", Placement::Stretch(), "返回主菜单", {.size = 34, .color = Ink});
    view.returnButton = Widgets::MakeClickable(button);
    return root.Add<EndingCredits>(view);
}

} // namespace dungeon
