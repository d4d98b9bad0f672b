/*
 * Queues short full-screen cues and plays them one at a time on an overlay that is created on
 * demand. The Play functions and RevealOpening go through Accept, which drops repeated keys,
 * queues the cue and starts Drive if it is not running. Drive takes a cue through Transition or
 * Pulse, raises Started and Finished around it, and calls Release when the queue is empty.
 * PrepareOpening must come before RevealOpening, which does nothing unless the black screen is
 * being held. The signals and the current cue live in process-wide state, so they can be used
 * while no overlay exists.
 */
#include "ui/PresentationEffects.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Focus.h"
#include "screens/EndingPresentationPanel.h"
#include "screens/TalkPanel.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

#include <numbers>

using namespace engine;

namespace dungeon {
namespace {

constexpr int SortOrder = 32760;
constexpr Color CaptionColor{1, 0.89f, 0.7f, 0};
constexpr Color EdgeColor{0.42f, 0.018f, 0.012f};

struct Timing {
    float fadeIn;
    float hold;
    float fadeOut;
};
constexpr Timing SceneTiming{0.25f, 0.15f, 0.35f};
constexpr Timing VisitorTiming{0.2f, 0.1f, 0.3f};
constexpr float OpeningSeconds = 0.55f;
constexpr float PulseSeconds = 0.46f;
constexpr float ShakeDistance = 4;

struct PresentationState {
    Handle<PresentationEffects> instance;
    // Far enough back that IsBusy is false at frame 0, before any cue has been released.
    int releaseFrame = -10;
    std::string currentCue;
    Signal<const std::string&> started;
    Signal<const std::string&> finished;
};

PresentationState& State() {
    return ProcessState<PresentationState>();
}

// Three overlapping frames, which read as one glow that is strongest at the rim.
void AddEdgeStrips(Node& edges) {
    struct Ring {
        int index;
        float thickness;
        float alpha;
    };
    // With ordinary blending the outer 14 units, under all three rings, reach about 0.35 alpha,
    // the next 18 about 0.17, and the innermost 26 stay at 0.055.
    for (const Ring ring : {Ring{2, 58, 0.055f}, Ring{1, 32, 0.12f}, Ring{0, 14, 0.22f}}) {
        const std::pair<const char*, Placement> strips[] = {
            {"Left", {Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left, {}, {ring.thickness, 0}}},
            {"Right", {Anchor::BottomRight, Anchor::TopRight, Anchor::Right, {}, {ring.thickness, 0}}},
            {"Top", Placement::TopStrip(ring.thickness)},
            {"Bottom", Placement::BottomStrip(ring.thickness)}};
        for (const auto& [side, placement] : strips) {
            Node& strip = edges.AddChild(side + std::to_string(ring.index), placement);
            strip.Add<Image>(EdgeColor.WithAlpha(ring.alpha)).catchesPointer = false;
        }
    }
}

// A test that throws counts as met, or the screen would stay black for good.
bool IsReady(const std::function<bool()>& ready) {
    bool met = true;
    if (ready)
        Log::Guarded([&] { met = ready(); });
    return met;
}

Node* FindPortrait() {
    const UIManager* manager = UIManager::Instance();
    const TalkPanel* talk = manager ? manager->Get<TalkPanel>() : nullptr;
    return talk ? talk->GetNode().FindDescendant("Img_CharacterPortrait") : nullptr;
}

} // namespace

bool PresentationEffects::IsBusy() {
    const PresentationEffects* overlay = State().instance;
    if (overlay && (overlay->_openingHeld || overlay->_driving || !overlay->_queue.empty()))
        return true;
    // Released at frame 100, the overlay still counts as busy at 100 and 101.
    return Time::Frame() <= State().releaseFrame + 1;
}

std::string PresentationEffects::CurrentCue() {
    return State().currentCue;
}

Signal<const std::string&>& PresentationEffects::Started() {
    return State().started;
}

Signal<const std::string&>& PresentationEffects::Finished() {
    return State().finished;
}

void PresentationEffects::PlayDay(int day, int phase, bool phaseChanged, std::function<void()> covered,
                                  std::function<bool()> ready) {
    // The key leaves out the phase, so a day that was already accepted is dropped even if its
    // phase has changed.
    Accept({.key = fmt::format("day:{}", day),
            .label = phaseChanged ? fmt::format("第{}阶段 · 第{}天", phase, day) : fmt::format("第{}天", day),
            .covered = std::move(covered),
            .ready = std::move(ready)});
}

void PresentationEffects::PlayVisitor(const std::string& stableId, std::function<void()> whenCovered,
                                      std::function<bool()> ready) {
    Accept(
        {.key = "visitor:" + stableId, .visitor = true, .covered = std::move(whenCovered), .ready = std::move(ready)});
}

void PresentationEffects::PlayInterlude(const std::string& stableId) {
    Accept({.key = "interlude:" + stableId});
}

void PresentationEffects::PlayRevenge(const std::string& stableId) {
    Accept({.key = "revenge:" + stableId, .revenge = true});
}

void PresentationEffects::PrepareOpening() {
    if (!Application::IsPlaying())
        return;
    Focus::Clear();
    PresentationEffects& overlay = Overlay();
    if (overlay._openingHeld)
        return;

    // StopCues makes the overlay clear, so the black has to be set after it. Forgetting the
    // accepted keys lets the new game play the same days and visitors again.
    overlay.StopCues();
    overlay._accepted.clear();
    overlay._openingHeld = overlay._openingPersistent = true;
    overlay.GetNode().SetActive(true);
    overlay.SetDarkness(1);
    Scenes::KeepAcrossLoads(overlay.GetNode());
}

void PresentationEffects::RevealOpening() {
    PresentationEffects* overlay = State().instance;
    if (overlay && std::exchange(overlay->_openingHeld, false))
        Accept({.key = "opening", .opening = true});
}

void PresentationEffects::CancelAll() {
    PresentationEffects* overlay = State().instance;
    if (!overlay)
        return;
    // StopCues leaves this flag alone, and IsBusy would stay true if it were still set.
    overlay->_openingHeld = false;
    overlay->Release();
}

PresentationEffects& PresentationEffects::Overlay() {
    if (!State().instance)
        State().instance = Scenes::CreateRoot("PresentationEffects").Add<PresentationEffects>();
    return *State().instance;
}

void PresentationEffects::OnCreate() {
    Node& root = GetNode();
    root.Add<Canvas>(SortOrder);
    _fade = root.AddChild("InputAndFade").Add<Image>(Color::Clear());

    _edges = root.AddChild("RevengeEdges").Add<CanvasGroup>();
    _edges->alpha = 0;
    _edges->blocksPointer = false;
    AddEdgeStrips(_edges->GetNode());

    _caption = Widgets::AddLabel(root, "TransitionCaption", Placement::At({}, {1400, 150}), "",
                                 {.size = Theme::TitleSize, .color = CaptionColor});
}

void PresentationEffects::OnDestroy() {
    RestorePortrait();
    if (State().instance != this)
        return;
    State().instance = nullptr;
    State().currentCue.clear();
    State().releaseFrame = Time::Frame();
}

void PresentationEffects::Accept(Cue cue) {
    if (!Application::IsPlaying() || EndingPresentationPanel::IsShowing())
        return;
    PresentationEffects& overlay = Overlay();
    // The key is used up on acceptance, not on playing, so a repeat is dropped while the first
    // still waits, and a cancelled cue cannot be queued again in this overlay until PrepareOpening
    // clears the keys.
    if (!overlay._accepted.insert(cue.key).second)
        return;
    overlay._queue.push_back(std::move(cue));
    overlay.GetNode().SetActive(true);
    if (!std::exchange(overlay._driving, true))
        overlay.StartRoutine(overlay.Drive());
}

Routine PresentationEffects::Drive() {
    while (!_queue.empty()) {
        // The guide draws below this overlay, and a cue that waits for it must not take the taps that close it.
        _fade->catchesPointer = false;
        while (GuideHelpOverlay::IsShowing())
            co_await NextFrame();
        _fade->catchesPointer = true;
        const Cue cue = std::move(_queue.front());
        _queue.pop_front();
        // A cue skipped here raises no signal and runs neither of its callbacks.
        if (EndingPresentationPanel::IsShowing())
            continue;

        Focus::Clear();
        // Set before Started and cleared after Finished, so listeners of both signals can read it.
        State().currentCue = cue.key;
        Log::Guarded([&] { Started().Raise(cue.key); });
        if (cue.revenge)
            co_await Pulse();
        else
            co_await Transition(cue);
        Log::Guarded([&] { Finished().Raise(cue.key); });
        State().currentCue.clear();
    }
    Release();
}

Routine PresentationEffects::Transition(Cue cue) {
    _caption->text = cue.label;
    if (cue.opening) {
        co_await Fade(1, 0, OpeningSeconds);
        co_return;
    }

    const Timing timing = cue.visitor ? VisitorTiming : SceneTiming;
    co_await Fade(0, 1, timing.fadeIn);
    if (cue.covered)
        Log::Guarded(cue.covered);
    // The test runs at once and then each frame, with no time limit; the hold starts when it
    // passes, so an ordinary cue lasts at least 0.25 + 0.15 + 0.35 = 0.75 seconds.
    while (!IsReady(cue.ready))
        co_await NextFrame();
    co_await RealSeconds(timing.hold);
    co_await Fade(1, 0, timing.fadeOut);
}

Routine PresentationEffects::Fade(float from, float to, float seconds) {
    // A duration of 0 skips the loop and its division. The loop ends short of the target, which is
    // why the final value is set afterwards.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::RealDelta()) {
        SetDarkness(Lerp(from, to, SmoothStep(elapsed / seconds)));
        co_await NextFrame();
    }
    SetDarkness(to);
}

Routine PresentationEffects::Pulse() {
    _caption->text.clear();
    SetDarkness(0);
    _shaking = FindPortrait();
    if (_shaking)
        _shakeOrigin = _shaking->rect.position;

    // Over the pulse the angle runs from 0 to pi, so the edges swell and fade once while the
    // portrait swings twice with shrinking reach: at progress 0.125 it is 3.5 units to the right,
    // at 0.375 it is 2.5 to the left.
    for (float elapsed = 0; elapsed < PulseSeconds; elapsed += Time::RealDelta()) {
        const float progress = elapsed / PulseSeconds;
        const float angle = progress * std::numbers::pi_v<float>;
        _edges->alpha = std::sin(angle);
        if (_shaking)
            _shaking->rect.position = _shakeOrigin + Vec2{(1 - progress) * ShakeDistance * std::sin(4 * angle), 0};
        co_await NextFrame();
    }
    _edges->alpha = 0;
    RestorePortrait();
}

void PresentationEffects::SetDarkness(float alpha) {
    _fade->color = Color::Black().WithAlpha(alpha);
    _caption->color = CaptionColor.WithAlpha(alpha);
}

void PresentationEffects::RestorePortrait() {
    if (_shaking)
        _shaking->rect.position = _shakeOrigin;
    // Letting go of the node keeps a later call from moving it back again.
    _shaking = nullptr;
}

void PresentationEffects::StopCues() {
    StopRoutines();
    _queue.clear();
    _driving = false;
    // Drive may have been stopped while it let taps through to the guide.
    _fade->catchesPointer = true;
    State().currentCue.clear();
    RestorePortrait();
    SetDarkness(0);
    _edges->alpha = 0;
    _caption->text.clear();
}

void PresentationEffects::Release() {
    StopCues();
    State().releaseFrame = Time::Frame();
    // The opening kept the overlay across loads; handing it to the active scene ties its life, and
    // its set of accepted keys, to that scene.
    if (std::exchange(_openingPersistent, false) && Scenes::Active().IsLoaded())
        Scenes::MoveToActiveScene(GetNode());
    GetNode().SetActive(false);
}

} // namespace dungeon
