#pragma once

#include "board/TouchDragGesture.h"
#include "board/TouchScrollRelay.h"

namespace dungeon {

// Base of whatever a long press lifts: a board monster, a stored monster, the residue. It follows the finger, holds
// the drag overlay and turns swipes into scrolling. Every OnLift is answered by exactly one OnDrop or OnAbort, which
// is what keeps a monster from being lost or doubled.
class Draggable : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    bool IsDragging() const { return _dragging; }
    // Ends the press, and aborts its drag when it has one.
    void CancelDrag();

    void OnPointerDown(const engine::Pointer& pointer) final;
    void OnPointerUp(const engine::Pointer& pointer) final;
    void OnDrag(const engine::Pointer& pointer) final;

    // Cancels the press of every draggable of that class.
    template <class T>
    static void CancelAll() {
        for (Draggable* pressed : AllPressed())
            if (dynamic_cast<T*>(pressed))
                pressed->CancelDrag();
    }

protected:
    // In a list, a press that moves before the hold is over scrolls instead.
    enum class Swipe { Ignored, Scrolls };
    explicit Draggable(Swipe swipe) : _swipe(swipe) {}

    virtual bool TakesPress() { return true; }
    // A press that is cancelled before it lifted anything may still end as a tap.
    virtual bool TapSurvivesCancel() const { return true; }
    virtual bool CanLift() const = 0;
    // Once for a hold that could not lift anything.
    virtual void OnRefused() {}
    virtual void OnLift(const engine::PointerState& pointer) = 0;
    virtual void OnFollow(engine::Vec2 point) = 0;
    virtual bool CanRotate() const { return false; }
    virtual void OnRotate() {}
    // The drag is over by the time of these two, so they may save or open screens.
    virtual void OnDrop(engine::Vec2 point, bool inCancelBand) = 0;
    virtual void OnAbort() = 0;

    // The click is a plain tap, with no drag anywhere.
    static bool IsTap(const engine::PointerState& pointer);

    void OnUpdate() override;
    void OnDisable() override;
    void OnPause(bool paused) override;
    void OnAppFocus(bool focused) override;

private:
    static std::vector<Draggable*> AllPressed();
    void TryLift();
    void Follow();
    void RotateDragged();
    void EndPress();

    Swipe _swipe;
    TouchDragGesture _touch;
    TouchScrollRelay _scroll;
    bool _dragging = false;
    bool _refused = false;
};

} // namespace dungeon
