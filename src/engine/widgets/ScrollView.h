#pragma once

#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"

namespace engine {

// Moves its content up and down behind the viewport, by a primary drag, with inertia, or by wheel, and never past the
// ends. The view's own rectangle catches the pointer. Disabling it stops the scrolling; clipping is the viewport's
// RectMask.
class ScrollView : public Widget, public DragHandler, public WheelHandler {
public:
    // A child of the viewport.
    Handle<Node> content;
    // None means the view's own node.
    Handle<Node> viewport;
    // Canvas units for each notch of the wheel.
    float sensitivity = 60;
    // A thin bar along the right edge shows that there is more; clear hides it.
    Color barColor = Color::Clear();
    // Raised in the late update of a frame in which the position changed.
    Signal<> scrolled;

    Node& Viewport() const { return viewport ? *viewport : GetNode(); }

    // 1 at the top and 0 at the bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    void StopMovement() { _velocity = 0; }
    // Scrolls no further than is needed to show a node of the content.
    void Reveal(const Node& node);

    void OnGrab() override { StopMovement(); }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnWheel(float notches) override;

    bool CatchesPointer() const override { return true; }
    void Draw(const Painter& painter) const override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    float Range() const;
    // How far the content's top lies above the viewport's.
    float Offset() const;
    void SetOffset(float offset);

    Pointer _drag;
    float _lastDragY = 0;
    float _draggedThisFrame = 0;
    float _velocity = 0;
    float _reportedOffset = 0;
};

} // namespace engine
