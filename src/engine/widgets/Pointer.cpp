/*
 * Turns touches and wheel turns into handler calls on the nodes under them. Dispatch gives each
 * touch to the Finger of its id, which is kept between calls so that a press, its moves and its
 * release can arrive in different batches. A press fixes the nodes for press, click and drag, and
 * its later events go to those wherever the finger is, while hovering follows a new hit test each
 * time. The shared PointerState carries the position and flags between the finger and the
 * handlers.
 */
#include "engine/widgets/Pointer.h"

#include "engine/ProcessState.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Delivery.h"
#include "engine/widgets/Focus.h"

#include <algorithm>
#include <map>

namespace engine::Pointers {
namespace {

using detail::Deliver;
using detail::FindHandler;

// One finger, with the nodes that have captured it.
class Finger {
public:
    void Handle(const Touch& touch) {
        switch (touch.phase) {
        case TouchPhase::Hovered:
            HoverOver(Canvas::HitTest(touch.position));
            break;
        case TouchPhase::Began:
            Press(touch);
            break;
        case TouchPhase::Moved:
            Move(touch.position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            Release(touch.position, touch.phase == TouchPhase::Cancelled);
            // A mouse is still over something once its button is up; a lifted finger is not, so
            // its whole hover chain gets exits.
            HoverOver(touch.fingerId == Touch::MouseFinger ? Canvas::HitTest(touch.position) : nullptr);
            break;
        }
    }

    bool IsIdle() const { return !_pointer && _hovered.empty(); }

private:
    void Press(const Touch& touch) {
        // The release of the last press never came.
        Release(touch.position, true);

        Node* hit = Canvas::HitTest(touch.position);
        HoverOver(hit);
        // A press inside the focused control finds the same node and keeps the focus.
        if (FindHandler<FocusHandler>(hit) != Focus::Current())
            Focus::Clear();

        _pointer =
            std::make_shared<PointerState>(PointerState{touch.fingerId, touch.button, touch.position, touch.position});
        // Each role is looked up separately, so a button can take the press and click while a list
        // around it takes the drag.
        _pressed = FindHandler<PressHandler>(hit);
        _clicked = FindHandler<ClickHandler>(hit);
        _dragged = FindHandler<DragHandler>(hit);
        Deliver(_dragged, &DragHandler::OnGrab);
        Deliver(_pressed, &PressHandler::OnPointerDown, _pointer);
    }

    void Move(Vec2 position) {
        if (!_pointer || _pointer->position == position)
            return;
        _pointer->position = position;
        HoverOver(Canvas::HitTest(position));
        if (!_dragged)
            return;
        if (!_pointer->dragging) {
            // From a press at 100, 100 a move to 106, 107 is about 9.2 and no drag yet; 106, 108
            // is exactly 10 and begins one.
            if ((position - _pointer->pressPosition).Length() < DragThreshold)
                return;
            BeginDrag();
        }
        Deliver(_dragged, &DragHandler::OnDrag, _pointer);
    }

    void BeginDrag() {
        _pointer->dragging = true;
        Deliver(_dragged, &DragHandler::OnBeginDrag, _pointer);
        // A list that starts to scroll takes the finger from the button inside it.
        if (_clicked != _dragged)
            _pointer->mayClick = false;
        // The exchange empties the handle, so Release does not report the up a second time.
        if (_pressed != _dragged)
            Deliver(std::exchange(_pressed, nullptr), &PressHandler::OnPointerUp, _pointer);
    }

    void Release(Vec2 position, bool cancelled) {
        // Taken out first, so another Release for the same press, such as the one that opens the
        // next Press, returns at once.
        const Pointer pointer = std::exchange(_pointer, nullptr);
        if (!pointer)
            return;
        pointer->position = position;
        pointer->cancelled = cancelled;
        // Tested before the up is delivered, so that changes its handler makes to the scene do not
        // affect the result.
        const bool overClicked = FindHandler<ClickHandler>(Canvas::HitTest(position)) == _clicked;

        Deliver(_pressed, &PressHandler::OnPointerUp, pointer);
        if (overClicked && pointer->mayClick && !cancelled)
            Deliver(_clicked, &ClickHandler::OnClick, pointer);
        if (pointer->dragging)
            Deliver(_dragged, &DragHandler::OnEndDrag, pointer);
    }

    void HoverOver(Node* hit) {
        std::vector<engine::Handle<Node>> now;
        for (Node* node = hit; node; node = node->Parent())
            now.emplace_back(node);
        // Nodes in both chains hear nothing: going from one child to its sibling exits the first
        // and enters the second, but leaves their parent alone.
        const auto before = std::exchange(_hovered, now);
        const auto lacks = [](const auto& nodes, Node* node) {
            return std::ranges::find(nodes, node, &engine::Handle<Node>::Get) == nodes.end();
        };
        for (Node* node : before)
            if (lacks(now, node))
                Deliver(node, &HoverHandler::OnPointerExit);
        for (Node* node : now)
            if (lacks(before, node))
                Deliver(node, &HoverHandler::OnPointerEnter);
    }

    Pointer _pointer;
    engine::Handle<Node> _pressed;
    engine::Handle<Node> _clicked;
    engine::Handle<Node> _dragged;
    std::vector<engine::Handle<Node>> _hovered;
};

using Fingers = std::map<int, Finger>;

} // namespace

void Dispatch(const std::vector<InputEvent>& events) {
    Fingers& fingers = ProcessState<Fingers>();
    for (const InputEvent& event : events) {
        if (const auto* touch = std::get_if<Touch>(&event))
            fingers[touch->fingerId].Handle(*touch);
        else if (const auto* wheel = std::get_if<WheelTurn>(&event))
            Deliver(FindHandler<WheelHandler>(Canvas::HitTest(wheel->position)), &WheelHandler::OnWheel,
                    wheel->notches);
    }
    // Nothing is lost with an idle finger; the lookup above creates it again on its next touch.
    std::erase_if(fingers, [](const auto& entry) { return entry.second.IsIdle(); });
}

} // namespace engine::Pointers
