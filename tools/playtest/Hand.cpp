/*
 * Turns wishes such as tapping a node or dragging to a point into touches that would land. Nodes
 * are first found by Locate or Await, then Approach waits and scrolls until Reach yields a point,
 * and only then does a finger go down. Settle runs ahead of these steps and lets cues pass and
 * tutorials be read. The waiting loops share one pattern: look, act or step a frame, then ask
 * Patience whether the time is up. A lift leaves the first finger down, and Turn and Drop rely on
 * that.
 */
#include "playtest/Hand.h"

#include "board/TouchDragOverlay.h"
#include "board/TouchInputMode.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ScrollView.h"
#include "playtest/Camera.h"
#include "playtest/Sight.h"
#include "playtest/Stuck.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/PresentationEffects.h"
#include "ui/SaveSlotsPanel.h"
#include "ui/SessionNavigation.h"

#include <fmt/format.h>

namespace playtest {

using namespace dungeon;
using namespace engine;

namespace {

constexpr double PatienceSeconds = 20;
constexpr float FaintestVisible = 0.05f;
constexpr int SecondFinger = 1;

// Counts game time, and gives up when there has been enough of it.
class Patience {
public:
    void Check(std::string_view problem, std::string_view subject) const {
        if (Time::Real() > _end)
            throw Stuck(fmt::format("{} {}", subject, problem));
    }

private:
    // The time runs from construction, so loops create their Patience once, in the loop header,
    // and not in each round.
    double _end = Time::Real() + PatienceSeconds;
};

bool IsVisible(const Node& node) {
    float opacity = 1;
    // Opacities multiply up the tree: a widget at 0.2 under a parent at 0.2 shows at 0.04 and
    // counts as hidden.
    for (const Node* above = &node; above; above = above->Parent())
        ForEachWidget(*above, [&](const Widget& widget) { opacity *= widget.Opacity(); });
    return node.IsActiveInScene() && !node.IsDoomed() && opacity >= FaintestVisible;
}

// A button inside the node would keep the touch for itself.
bool TouchGoesTo(const Node& node, Vec2 point) {
    // Climbs from what was hit to the first node that would take the touch. A label within a
    // button leads up to the button, while a hit on nothing gives false.
    const Node* hit = Canvas::HitTest(point);
    while (hit && hit != &node && !hit->Get<ClickHandler>() && !hit->Get<ScrollView>())
        hit = hit->Parent();
    return hit == &node;
}

std::string PathOf(const Node* node) {
    if (!node)
        return "nothing";
    return node->Parent() ? PathOf(node->Parent()) + "/" + node->name : node->name;
}

// Input that is blocked by something not yet showing can only be waited out. Once the overlay
// shows, the hand can deal with it, so that does not count as held back.
bool IsInputHeldBack() {
    return PresentationEffects::IsBusy() || (GuideHelpOverlay::BlocksInput() && !GuideHelpOverlay::IsShowing()) ||
           (SessionNavigation::BlocksInput() && !SessionNavigation::IsShowing() && !SaveSlotsPanel::IsConfirming());
}

} // namespace

std::optional<Vec2> Hand::Reach(const Node& node) {
    const auto* control = node.Get<Control>();
    const Rect visible = VisibleBounds(node);
    if (!IsVisible(node) || visible.IsEmpty() || (control && !control->IsUsable()))
        return std::nullopt;
    // Tries the centre first and then points nearer the edges, so that a partly covered node can
    // still be touched. In a visible area 100 wide, x is tried at 50, 15 and 85.
    for (const float y : {0.5f, 0.15f, 0.85f})
        for (const float x : {0.5f, 0.15f, 0.85f})
            if (const Vec2 point = visible.min + visible.Size() * Vec2{x, y}; TouchGoesTo(node, point))
                return point;
    return std::nullopt;
}

void Hand::Settle() {
    // Time spent on tutorials counts towards the same patience as time spent waiting for cues.
    for (const Patience patience;; patience.Check("does not let input through", Sight::InFront().name)) {
        _camera.Look();
        if (IsInputHeldBack())
            _fingers.Step();
        else if (GuideHelpOverlay::IsTutorial())
            ReadTutorial();
        else
            return;
    }
}

void Hand::ReadTutorial() {
    constexpr double ReadingSeconds = 0.25;
    const std::string topic = GuideHelpOverlay::ActiveTopic();
    const Patience patience;
    // Ends as soon as the topic changes; if another tutorial follows, the loop in Settle comes
    // back here for it. The taps go straight to the fingers, because Tap would settle first and so
    // end up in this method again.
    for (int step = 1; GuideHelpOverlay::ActiveTopic() == topic; ++step) {
        _fingers.Wait(ReadingSeconds);
        _camera.Snap(fmt::format("Tutorial-{}-{}", topic, step));
        if (const Node* advance = Sight::Find(Scenes::World(), "GuideAdvance"))
            if (const auto point = Reach(*advance))
                _fingers.Tap(*point);
        patience.Check("is a tutorial that does not end", topic);
    }
}

Node& Hand::Locate(std::string_view name) {
    for (const Patience patience;; patience.Check("is not on the screen", name)) {
        Settle();
        // The front screen is searched before the whole world, so a name that occurs on several
        // screens, such as CloseButton, is found on the one in front.
        for (Node* root : {Sight::InFront().node, &Scenes::World()})
            if (Node* node = root ? Sight::Find(*root, name) : nullptr)
                return *node;
        _fingers.Step();
    }
}

Node& Hand::Await(std::string_view screen) {
    for (const Patience patience;; patience.Check("does not come to the front", screen)) {
        Settle();
        if (const Front front = Sight::InFront(); front.name == screen)
            return *front.node;
        _fingers.Step();
    }
}

Vec2 Hand::Approach(Node& node) {
    // Settling and stepping let the game run, which may destroy the node. The handle shows that,
    // and the copied name is still there for the message.
    const Handle<Node> target = node;
    const std::string name = node.name;
    for (const Patience patience;;) {
        Settle();
        if (!target)
            throw Stuck(name + " went away before it could be touched");
        if (const auto point = Reach(*target))
            return *point;
        patience.Check(
            "cannot be touched; a touch there hits " + PathOf(Canvas::HitTest(target->ScreenBounds().Centre())), name);
        ScrollTowards(*target);
        _fingers.Step();
    }
}

void Hand::ScrollTowards(const Node& node) {
    const auto* list = node.GetInParents<ScrollView>();
    // A node that is partly in view is left alone; only one clipped away entirely needs scrolling.
    if (!list || !VisibleBounds(node).IsEmpty())
        return;
    const Rect window = VisibleBounds(list->Viewport());
    // The finger moves from the node's side towards the other, which brings the node closer. With
    // a window 500 high centred at y 300 and a node at 900, it goes from 500 to 100.
    const float stroke = window.Height() * (node.ScreenBounds().Centre().y < window.Centre().y ? 0.4f : -0.4f);
    _fingers.Swipe(window.Centre() - Vec2{0, stroke}, window.Centre() + Vec2{0, stroke});
}

// A tutorial may open under the finger, which then lets go to no effect.
bool Hand::PressUndisturbed(Vec2 point, double holdSeconds) {
    _fingers.Press(point);
    _fingers.Wait(holdSeconds);
    if (!GuideHelpOverlay::IsTutorial())
        return true;
    // Cancelled rather than released, so that the touch does not count as a tap. The caller then
    // tries again, as the finger is up and the tutorial read. On true the finger stays down.
    _fingers.Send(Touch{0, TouchPhase::Cancelled, point});
    Settle();
    return false;
}

void Hand::Tap(Node& node) {
    TapAt(Approach(node));
}

void Hand::TapAt(Vec2 point) {
    Settle();
    while (!PressUndisturbed(point, 0)) {
    }
    _fingers.Release(point);
}

void Hand::PressBack() {
    Settle();
    _fingers.PressKey(Key::Back);
}

void Hand::Lift(Node& node) {
    LiftAt(Approach(node));
}

void Hand::LiftAt(Vec2 point) {
    Settle();
    while (!PressUndisturbed(point, TouchInputMode::HoldSeconds)) {
    }
    // The finger is still down here and stays so until Drop.
    if (!TouchDragOverlay::IsDragging())
        throw Stuck("a long press lifted nothing");
}

void Hand::Turn() {
    const auto point = Reach(*TouchDragOverlay::RotateRegion());
    if (!point)
        throw Stuck("the rotate button cannot be touched");
    // The first finger is holding the dragged piece.
    _fingers.Tap(*point, SecondFinger);
}

void Hand::Drop(Vec2 point, const std::string& picture) {
    // The move takes a frame of its own, so the picture shows the piece at its target before the
    // release.
    _fingers.MoveTo(point);
    _camera.Snap(picture);
    _fingers.Release(point);
}

} // namespace playtest
