/*
 * Turns pointer events into the lift, follow, rotate, drop and abort calls of the subclasses.
 * OnPointerDown records the press in _touch; OnDrag and OnUpdate both call TryLift, so a finger
 * that rests still lifts too. A press ends through EndPress, which comes before OnDrop or OnAbort.
 * TouchDragOverlay is shared by the draggables, and while it is dragging no new press is taken.
 */
#include "board/Draggable.h"

#include "board/BackpackBoard.h"
#include "board/TouchDragOverlay.h"
#include "board/TouchInputMode.h"
#include "engine/Application.h"
#include "engine/ProcessState.h"

namespace dungeon {

using namespace engine;

namespace {

// Every save cancels the presses in progress, so they are listed here rather than searched for in the scene.
std::vector<Handle<Draggable>>& PressedList() {
    return ProcessState<std::vector<Handle<Draggable>>>();
}

} // namespace

std::vector<Draggable*> Draggable::AllPressed() {
    // A copy, because CancelDrag erases from the list while CancelAll is still walking through it.
    return {PressedList().begin(), PressedList().end()};
}

bool Draggable::IsTap(const PointerState& pointer) {
    return !pointer.dragging && !TouchDragOverlay::IsDragging();
}

void Draggable::OnPointerDown(const Pointer& pointer) {
    if (pointer->button != PointerButton::Primary || _touch.Pressed() || TouchDragOverlay::IsDragging() ||
        !TakesPress())
        return;
    // A press refused above is not recorded, so the Owns checks ignore its later events.
    _touch.Down(pointer);
    _refused = false;
    PressedList().emplace_back(this);
}

void Draggable::OnDrag(const Pointer& pointer) {
    if (!_touch.Owns(pointer))
        return;
    _touch.Track(pointer);
    TryLift();
    if (_dragging)
        Follow();
    else if (_swipe == Swipe::Scrolls && (_touch.Scrolling() || !CanLift()))
        _scroll.Drag(*this, pointer);
}

void Draggable::OnPointerUp(const Pointer& pointer) {
    if (!_touch.Owns(pointer))
        return;
    // A drag that may no longer finish is aborted, not dropped.
    if (TouchInputMode::IsCanceled(pointer) || (_dragging && (TouchDragOverlay::IsScreenTaken() || !CanLift()))) {
        CancelDrag();
        return;
    }
    if (!_dragging) {
        EndPress();
        return;
    }
    Follow();
    // Asked before EndPress, which ends the overlay. OnDrop comes after it, because a drop may
    // save and a save cancels the listed presses; this one is off the list by then.
    const bool inCancelBand = TouchDragOverlay::DropsInCancel(this, pointer);
    EndPress();
    OnDrop(pointer->position, inCancelBand);
}

void Draggable::OnUpdate() {
    if (!_dragging)
        TryLift();
    else if (Input::WentDown(Key::Back))
        TouchDragOverlay::CancelActive(); // which keeps the same key from also closing a screen
    else if (Input::WentDown(Key::R))
        TouchDragOverlay::RotateActive();
}

void Draggable::TryLift() {
    if (_dragging || !_touch.CanClaim(_swipe == Swipe::Scrolls) || TouchDragOverlay::IsScreenTaken())
        return;
    if (!CanLift()) {
        // TryLift runs on each update of a held press, and the flag limits OnRefused to one call
        // until the next press.
        if (!std::exchange(_refused, true))
            OnRefused();
        return;
    }
    // The overlay drops these along with its handle to the owner.
    if (!TouchDragOverlay::Begin(
            this, _touch.Pointer(), BackpackBoard::Instance(), [this] { RotateDragged(); },
            [this] { return CanRotate(); }, [this] { CancelDrag(); }))
        return;
    // Reached only when the overlay accepted the drag. Until then the press is unchanged, so a
    // later update can try again.
    _touch.Claim();
    _scroll.End(_touch.Pointer());
    _dragging = true;
    OnLift(*_touch.Pointer());
    Follow();
}

void Draggable::Follow() {
    TouchDragOverlay::UpdatePointer(this, _touch.Pointer());
    OnFollow(_touch.Pointer()->position);
}

void Draggable::RotateDragged() {
    OnRotate();
    Follow();
}

void Draggable::CancelDrag() {
    if (!_touch.Pressed())
        return;
    if (!TapSurvivesCancel())
        _touch.Pointer()->mayClick = false;
    // EndPress clears _dragging, so it is read first. A press that lifted nothing ends without
    // OnAbort.
    const bool wasDragging = _dragging;
    EndPress();
    if (wasDragging)
        OnAbort();
}

void Draggable::EndPress() {
    _dragging = false;
    TouchDragOverlay::End(this);
    // Needs the pointer from _touch, so it must come before Reset.
    _scroll.End(_touch.Pointer());
    _touch.Reset();
    // Also sweeps out entries whose object is gone.
    std::erase_if(PressedList(), [this](const Handle<Draggable>& known) { return !known || known.Get() == this; });
}

void Draggable::OnDisable() {
    // While the application is torn down there is nowhere to put anything back.
    if (Application::IsPlaying())
        CancelDrag();
}

void Draggable::OnPause(bool paused) {
    if (paused)
        CancelDrag();
}

void Draggable::OnAppFocus(bool focused) {
    if (!focused)
        CancelDrag();
}

} // namespace dungeon
