#pragma once

#include "engine/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

#include <memory>

namespace engine {

// One finger from its press to its release, in screen pixels. Every event of that press hands over the same object,
// so whoever keeps it sees the finger's latest position.
struct PointerState {
    int id = 0;
    PointerButton button = PointerButton::Primary;
    Vec2 position;
    Vec2 pressPosition;
    // It moved past the drag threshold over something that can be dragged.
    bool dragging = false;
    // Clear it to keep the release from counting as a click.
    bool mayClick = true;
    // The system took the touch away; set before the release is reported.
    bool cancelled = false;
};

using Pointer = std::shared_ptr<PointerState>;

// Components implement these to get events. An event goes to the nearest node, from the one that was hit upward,
// with a live component that handles it. That node keeps the finger until the release, which is reported in the
// order up, click, end of drag.

class PressHandler {
public:
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    // Also comes early, when a drag begins on another node.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    virtual void OnClick(const Pointer& pointer) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    // A finger came down that may go on to drag.
    virtual void OnGrab() {}
    virtual void OnBeginDrag(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& pointer) = 0;
    virtual void OnEndDrag(const Pointer& /*pointer*/) {}

protected:
    ~DragHandler() = default;
};

// Sent to the node under the pointer and to all its parents.
class HoverHandler {
public:
    virtual void OnPointerEnter() = 0;
    virtual void OnPointerExit() = 0;

protected:
    ~HoverHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

class FocusHandler {
public:
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;

protected:
    ~FocusHandler() = default;
};

// Return or Space on the node that has the focus.
class SubmitHandler {
public:
    virtual void OnSubmit() = 0;

protected:
    ~SubmitHandler() = default;
};

// Offers a node's events as signals, for listeners that are not components of that node.
class EventRelay : public Component, public ClickHandler, public HoverHandler, public FocusHandler {
public:
    Signal<const Pointer&> clicked;
    Signal<> entered;
    Signal<> exited;
    Signal<> selected;
    Signal<> deselected;

    void OnClick(const Pointer& pointer) override { clicked.Raise(pointer); }
    void OnPointerEnter() override { entered.Raise(); }
    void OnPointerExit() override { exited.Raise(); }
    void OnSelect() override { selected.Raise(); }
    void OnDeselect() override { deselected.Raise(); }
};

namespace Pointers {

// In screen pixels.
constexpr float DragThreshold = 10;

// Called by the application.
void Dispatch(const std::vector<InputEvent>& events);

} // namespace Pointers
} // namespace engine
