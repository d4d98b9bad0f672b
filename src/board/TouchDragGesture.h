#pragma once

#include "engine/widgets/Pointer.h"

namespace dungeon {

// One press on something that can be dragged: a hold claims it for the drag, an early swipe for scrolling.
class TouchDragGesture {
public:
    const engine::Pointer& Pointer() const { return _pointer; }
    bool Pressed() const { return _pressed; }
    bool Scrolling() const { return _scrolling; }
    bool Claimed() const { return _claimed; }

    void Down(const engine::Pointer& pointer);
    void Track(const engine::Pointer& pointer);
    bool Owns(const engine::Pointer& pointer) const;
    // Asking is also what turns an early swipe into scrolling, for good.
    bool CanClaim(bool allowScroll);
    // Lifting the finger is no longer a tap.
    void Claim();
    void Up() { _pressed = false; }
    void Reset() { *this = {}; }

private:
    engine::Pointer _pointer;
    bool _pressed = false;
    bool _scrolling = false;
    bool _claimed = false;
    double _began = 0;
    engine::Vec2 _start;
};

} // namespace dungeon
