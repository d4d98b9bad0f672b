/*
 * Decides whether a press becomes a drag or a scroll, from the time held and the distance moved
 * since Down.
 */
#include "board/TouchDragGesture.h"

#include "board/TouchInputMode.h"

namespace dungeon {

using namespace engine;

void TouchDragGesture::Down(const engine::Pointer& pointer) {
    Reset();
    _pointer = pointer;
    _pressed = true;
    _began = Time::Real();
    _start = pointer->position;
}

void TouchDragGesture::Track(const engine::Pointer& pointer) {
    if (Owns(pointer))
        _pointer = pointer;
}

bool TouchDragGesture::Owns(const engine::Pointer& pointer) const {
    // All of the mouse's buttons are one finger.
    return TouchInputMode::SamePointer(_pointer, pointer) && pointer->button == _pointer->button;
}

bool TouchDragGesture::CanClaim(bool allowScroll) {
    if (!_pressed || !_pointer || _scrolling)
        return false;
    // Time is tested before distance, so a finger that moves after the hold still claims the drag.
    if (_claimed || Time::Real() - _began >= TouchInputMode::HoldSeconds)
        return true;
    // With allowScroll false, an early swipe just waits for the hold to pass.
    _scrolling = allowScroll && (_pointer->position - _start).Length() >= TouchInputMode::MoveThreshold;
    return false;
}

void TouchDragGesture::Claim() {
    _claimed = true;
    if (_pointer)
        _pointer->mayClick = false;
}

} // namespace dungeon
