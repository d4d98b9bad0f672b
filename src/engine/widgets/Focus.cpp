/*
 * Keeps the one focused node and moves it with the arrow keys. Dispatch reads the keys; Move
 * offers an arrow to the control first, then follows its explicit link or lets Nearest search.
 * Every change goes through Set, which tells the old node before the new one. Keys have no effect
 * while something covers the focused node.
 */
#include "engine/widgets/Focus.h"

#include "engine/ProcessState.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Delivery.h"
#include "engine/widgets/ScrollView.h"

namespace engine::Focus {
namespace {

struct State {
    Handle<Node> focused;
};

struct Arrow {
    Key key;
    Direction direction;
    Vec2 way;
    Handle<Control> Navigation::*link;
};

constexpr std::array Arrows{
    Arrow{Key::Left, Direction::Left, {-1, 0}, &Navigation::left},
    Arrow{Key::Right, Direction::Right, {1, 0}, &Navigation::right},
    Arrow{Key::Up, Direction::Up, {0, 1}, &Navigation::up},
    Arrow{Key::Down, Direction::Down, {0, -1}, &Navigation::down},
};

// Whether a finger could reach the node, if need be after scrolling to it.
bool IsUncovered(const Node& node) {
    const auto* view = node.GetInParents<ScrollView>();
    // Inside a scroll view the view is tested instead, so that a row scrolled out of sight can
    // still be reached.
    const Node& area = view ? view->GetNode() : node;
    const Node* hit = Canvas::HitTest(VisibleBounds(area).Centre());
    // The hit may be a part of the area, such as a label, or a node around it that catches the
    // pointer.
    return node.IsActiveInScene() && hit && (hit->IsWithin(area) || area.IsWithin(*hit));
}

// Prefers what is close and what lies straight ahead.
Control* Nearest(const Control& from, Vec2 way) {
    const Rect bounds = from.GetNode().ScreenBounds();
    // The middle of the edge that faces the way: for a 100 x 40 control centred on 0, 0, right
    // gives 50, 0.
    const Vec2 edge = bounds.Centre() + bounds.Size() * way / 2;
    Control* best = nullptr;
    float bestScore = 0;
    for (Control* control : Scenes::FindAll<Control>()) {
        if (control == &from || !control->IsLive() || !control->IsUsable() ||
            control->navigation.mode == Navigation::Mode::None)
            continue;
        const Vec2 offset = control->GetNode().ScreenBounds().Centre() - edge;
        // The distance ahead divided by the squared distance. An offset of 100, 0 to the right
        // scores 0.01, and 100, 100 scores 0.005. What lies behind scores below zero and cannot
        // beat the initial 0.
        const float score = (offset.x * way.x + offset.y * way.y) / (offset.x * offset.x + offset.y * offset.y);
        // The hit test walks the widget trees, so it runs only for a control that would win.
        if (score > bestScore && IsUncovered(control->GetNode())) {
            best = control;
            bestScore = score;
        }
    }
    return best;
}

void Move(Control& from, const Arrow& arrow) {
    // A control that uses the arrow itself, as a slider does, keeps the focus.
    if (from.OnMove(arrow.direction) || from.navigation.mode == Navigation::Mode::None)
        return;
    const Control* next = from.navigation.mode == Navigation::Mode::Explicit ? (from.navigation.*arrow.link).Get()
                                                                             : Nearest(from, arrow.way);
    if (!next || !next->IsLive())
        return;
    Set(*next);
    if (auto* view = next->GetNode().GetInParents<ScrollView>())
        view->Reveal(next->GetNode());
}

} // namespace

Node* Current() {
    return ProcessState<State>().focused;
}

void Set(Node* node) {
    // Stored before the handlers run, so they already see the new node as Current.
    const Node* previous = std::exchange(ProcessState<State>().focused, node);
    if (previous == node)
        return;
    detail::Deliver(previous, &FocusHandler::OnDeselect);
    detail::Deliver(node, &FocusHandler::OnSelect);
}

void Set(const Component& control) {
    Set(&control.GetNode());
}

void Restore(Node* previous) {
    Set(previous && previous->IsActiveInScene() ? previous : nullptr);
}

void Dispatch() {
    // Current is asked again for each arrow, because an earlier one in the same frame may have
    // moved the focus.
    for (const Arrow& arrow : Arrows)
        if (Input::WentDown(arrow.key) && Current() && IsUncovered(*Current()))
            if (auto* control = Current()->Get<Control>())
                Log::Guarded([&] { Move(*control, arrow); });
    if ((Input::WentDown(Key::Return) || Input::WentDown(Key::Space)) && Current() && IsUncovered(*Current()))
        detail::Deliver(Current(), &SubmitHandler::OnSubmit);
}

} // namespace engine::Focus
