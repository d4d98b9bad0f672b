/*
 * Gives the screen in front a name and saves a screenshot the first time that name turns up. Look
 * gets the name from KindInFront, which joins the front's name with the view that ViewOf reads
 * from the state of its panel. It then lets the picture settle and calls Snap only if the same
 * kind is still there. The set of taken names lives in the camera alone and is not filled from
 * files already in the folder.
 */
#include "playtest/Camera.h"

#include "board/DecomposePanel.h"
#include "board/ShopPanel.h"
#include "core/Ids.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widget.h"
#include "narrative/NarrativeSystem.h"
#include "playtest/Fingers.h"
#include "playtest/Sight.h"
#include "screens/CGGalleryPanel.h"
#include "screens/CharacterArchivePanel.h"
#include "screens/DescriptionPanel.h"
#include "screens/DialogueOptionItem.h"
#include "screens/DiceCheckPanel.h"
#include "screens/EndingCredits.h"
#include "screens/EndingPresentationPanel.h"
#include "screens/PlayerBuildPanel.h"
#include "screens/TalkPanel.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/PresentationEffects.h"
#include "ui/SaveSlotsPanel.h"
#include "ui/SettingsPanel.h"
#include "ui/ToastItem.h"

#include <fmt/format.h>

namespace playtest {

using namespace dungeon;
using namespace engine;

namespace {

// Long enough for a fade-in.
constexpr double PoseSeconds = 0.5;
// A cue is over in about half a second; this is the height of a revenge's pulse and still early in the opening's fade.
constexpr double CuePoseSeconds = 0.23;

// A revenge outranks open options, and those outrank the visitor. Visitor ids start at 1 and
// ActorCodes at 0, so visitor 1 takes the first code. Without a visitor the view is empty.
std::string TalkView(const Node& talk) {
    if (Sight::Story() && Sight::Story()->Saved().activeRevengeActor > 0)
        return "revenge";
    if (!Sight::AllLive<DialogueOptionItem>(talk).empty())
        return "options";
    return Sight::VisitorId() > 0 ? std::string(ActorCodes.at(Sight::VisitorId() - 1)) : "";
}

// Only the picture stage has phases worth telling apart; any other stage is its own view.
std::string EndingView(const NarrativeSystem& story) {
    return story.Stage() == NarrativeStage::EndingCG ? "picture-" + story.EndingPresentationPhase() : story.Stage();
}

// The end is asked for first, so it wins whatever the scroll position. Before that, a position of
// 800 still counts as the start and anything above it as rolling.
std::string CreditsView(const EndingCredits& credits) {
    constexpr float ScreenFilled = 800;
    if (credits.CanReturn())
        return "end";
    return credits.ScrollPosition() > ScreenFilled ? "rolling" : "start";
}

// Slot 0 speaks for the whole shop: a shape there means monsters, none means items.
std::string ShopView(const ShopPanel& shop) {
    if (shop.IsStorageMode())
        return "storage";
    return shop.GetSlotShape(0) ? "monsters" : "items";
}

// Tells apart the faces of one screen.
std::string ViewOf(const Front& front) {
    // Keeps what stands before the colon, so cues that differ only after it share one picture. A
    // cue without a colon is kept whole. Cues and help are recognised by name, before a node is
    // needed.
    if (front.name == Front::Cue)
        return PresentationEffects::CurrentCue().substr(0, PresentationEffects::CurrentCue().find(':'));
    if (front.name == Front::Help)
        return GuideHelpOverlay::ActiveTopic();
    if (!front.node)
        return {};
    const Node& node = *front.node;
    if (node.Get<TalkPanel>())
        return TalkView(node);
    if (node.Get<EndingPresentationPanel>())
        return EndingView(*Sight::Story());
    if (const auto* shop = node.Get<ShopPanel>())
        return ShopView(*shop);
    if (const auto* build = node.Get<PlayerBuildPanel>())
        return build->CurrentGuideTopic();
    if (const auto* archive = node.Get<CharacterArchivePanel>())
        return fmt::format("tab{}", archive->CurrentTab());
    if (const auto* details = node.Get<DescriptionPanel>())
        return details->IsRouteContext() ? "route" : "";
    if (const auto* decompose = node.Get<DecomposePanel>())
        return decompose->PendingItem() ? "filled" : "";
    // A missing pending check counts as rolling, which also keeps the context from being read
    // through an empty value.
    if (const auto* dice = node.Get<DiceCheckPanel>())
        return dice->IsRevealing() || !Sight::Run().pendingDice ? "rolling" : Sight::Run().pendingDice->context;
    // The count is the view, so the gallery is pictured again whenever a different number of
    // entries is visible.
    if (const auto* gallery = node.Get<CGGalleryPanel>())
        return gallery->IsViewing() ? "picture" : fmt::format("{}", gallery->VisibleCount());
    if (const auto* credits = node.Get<EndingCredits>())
        return CreditsView(*credits);
    // These panels can open both from the title and in a game, so the scene tells the two apart.
    if (node.Get<SettingsPanel>() || node.Get<SaveSlotsPanel>())
        return Sight::InGameScene() ? "game" : "title";
    return {};
}

// The result serves as key and as file name. With an empty view the bare front name remains,
// without a hyphen.
std::string KindInFront() {
    const Front front = Sight::InFront();
    const std::string view = ViewOf(front);
    return view.empty() ? front.name : front.name + "-" + view;
}

// A toast still fading, or one without a CanvasGroup, does not count; a fading one can be caught
// by a later Look.
bool IsToastReadable() {
    return std::ranges::any_of(Sight::AllLive<ToastItem>(Scenes::World()), [](const ToastItem* toast) {
        const auto* group = toast->GetNode().Get<CanvasGroup>();
        return group && group->alpha >= 1;
    });
}

} // namespace

Camera::Camera(HeadlessBackend& backend, Fingers& fingers, std::filesystem::path folder)
    : _backend(backend), _fingers(fingers), _folder(std::move(folder)) {
    // IsOn reads the member, which is already set here, while the parameter has been moved from.
    if (IsOn())
        std::filesystem::create_directories(_folder);
}

void Camera::Look() {
    if (!IsOn())
        return;
    // Toasts are handled apart from the front, so one call can save both a toast and a screen. No
    // wait is needed, as a readable toast is already opaque.
    if (!Has("Toast") && IsToastReadable())
        Snap("Toast");
    // Tutorials are taken step by step, by the hand that reads them.
    const std::string kind = KindInFront();
    // Known kinds leave here, before the wait, so they cost no time.
    if (kind.empty() || kind == Front::Tutorial || Has(kind))
        return;
    // The kind of a cue carries its view behind the name, hence the test of the beginning only.
    _fingers.Wait(kind.starts_with(Front::Cue) ? CuePoseSeconds : PoseSeconds);
    // The screen may have changed during the wait. Then nothing is saved or noted, and the kind
    // stays open for another Look.
    if (KindInFront() == kind)
        Snap(kind);
}

// Repeats the checks of Look because it can also be called directly. The name is noted after
// saving, so a save that throws leaves it free for another try.
void Camera::Snap(const std::string& name) {
    if (!IsOn() || Has(name))
        return;
    _backend.SaveScreenshot(_folder / (name + ".png"));
    _taken.insert(name);
}

} // namespace playtest
