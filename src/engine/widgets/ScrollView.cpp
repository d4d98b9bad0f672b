/*
 * Scrolls by moving the content's placement, which itself holds the position: Offset reads it
 * back, and SetOffset clamps and writes it. Drag events move the content at once and add up the
 * distance. The late update turns that distance into a speed, and after the release lets the speed
 * carry the content on until it fades or meets an end. The same update raises the signal.
 */
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

// The share of its speed that a flung list keeps after a second, and the speed at which it comes to rest.
constexpr float SpeedKept = 0.12f;
constexpr float RestingSpeed = 8;
// How quickly the measured speed follows the finger, per second.
constexpr float SpeedFollowing = 20;
constexpr float SmallestMove = 0.05f;

constexpr float BarWidth = 5;
constexpr float BarGap = 6;
constexpr float ShortestBar = 40;

} // namespace

float ScrollView::VerticalPosition() const {
    const float range = Range();
    return range > SmallestMove ? Clamp01(1 - Offset() / range) : 1;
}

void ScrollView::SetVerticalPosition(float position) {
    StopMovement();
    SetOffset((1 - position) * Range());
}

void ScrollView::Reveal(const Node& node) {
    const Frame view = Viewport().GetFrame();
    const Rect bounds = node.ScreenBounds();
    const float above = view.ToLocal(bounds.max).y - view.bounds.max.y;
    const float below = view.bounds.min.y - view.ToLocal(bounds.min).y;
    // The offset grows as the content moves up. When a node sticks out at both ends, its top is
    // the one brought into view.
    SetOffset(Offset() + (above > 0 ? -above : std::max(below, 0.0f)));
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    if (!IsLive() || pointer->button != PointerButton::Primary)
        return;
    _drag = pointer;
    _lastDragY = pointer->position.y;
    StopMovement();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (pointer != _drag)
        return;
    // Pointer positions are in screen pixels and offsets in canvas units, hence the division by
    // the scale.
    const float distance =
        (pointer->position.y - std::exchange(_lastDragY, pointer->position.y)) / Viewport().GetFrame().scale;
    _draggedThisFrame += distance;
    SetOffset(Offset() + distance);
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
    if (pointer == _drag)
        _drag = nullptr;
}

void ScrollView::OnWheel(float notches) {
    StopMovement();
    SetOffset(Offset() - notches * sensitivity);
}

void ScrollView::Draw(const Painter& painter) const {
    const float range = Range();
    if (barColor.a <= 0 || range < 1)
        return;
    const Frame view = Viewport().GetFrame();
    const float height = view.bounds.Height();
    // The bar takes the share of the view that the view takes of the content: height 400 with
    // range 1200 gives 160000 / 1600 = 100.
    const float length = std::max(height * height / (height + range), ShortestBar);
    const Vec2 corner{view.bounds.max.x + BarGap, view.bounds.min.y + (height - length) * VerticalPosition()};
    painter.Add(draw::Fill{view.ToScreen(Rect{corner, corner + Vec2{BarWidth, length}})}, barColor);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    const float dragged = std::exchange(_draggedThisFrame, 0);
    float offset = Offset();
    if (_drag && seconds > 0) {
        // The speed is blended toward the latest measurement, so holding still before letting go
        // makes it die down instead of flinging the list.
        _velocity = Lerp(_velocity, dragged / seconds, seconds * SpeedFollowing);
    } else if (_velocity != 0) {
        // The power makes the slowing independent of the frame rate: a speed of 1000 falls to 120
        // after one second, in however many steps.
        _velocity *= std::pow(SpeedKept, seconds);
        offset += _velocity * seconds;
        if (std::abs(_velocity) < RestingSpeed || offset < 0 || offset > Range())
            StopMovement();
    }

    // Also brings the content back when it has shrunk.
    SetOffset(offset);
    // Compared with the last reported offset, so slow moves add up until they count, whichever
    // call caused them.
    if (std::abs(Offset() - _reportedOffset) > SmallestMove) {
        _reportedOffset = Offset();
        scrolled.Raise();
    }
}

void ScrollView::OnDisable() {
    _drag = nullptr;
    StopMovement();
}

float ScrollView::Range() const {
    return content ? std::max(content->Size().y - Viewport().Size().y, 0.0f) : 0;
}

float ScrollView::Offset() const {
    if (!content)
        return 0;
    const Frame view{.bounds = Viewport().GetFrame().bounds};
    return view.Place(content->rect).ScreenBounds().max.y - view.bounds.max.y;
}

void ScrollView::SetOffset(float offset) {
    const float move = std::clamp(offset, 0.0f, Range()) - Offset();
    if (content && std::abs(move) > SmallestMove)
        content->rect.position.y += move;
}

} // namespace engine
