#pragma once

#include "engine/scene/Signal.h"
#include "engine/widgets/Widget.h"

namespace engine {

// How a canvas follows the screen's size.
struct CanvasScaling {
    Vec2 reference{1920, 1080};
    // None expands: the canvas is never smaller than the reference. Otherwise 0 matches the width and 1 the height.
    std::optional<float> match;

    static CanvasScaling Expand() { return {}; }
    static CanvasScaling Match(float widthToHeight) { return {.match = widthToHeight}; }
};

// The top of a widget tree. It covers the screen; canvases with a higher sort order draw later and are hit first.
class Canvas : public Component {
public:
    explicit Canvas(int sortOrder = 0, CanvasScaling scaling = CanvasScaling::Expand())
        : sortOrder(sortOrder), scaling(scaling) {}

    int sortOrder;
    CanvasScaling scaling;

    // Lays out every canvas now. The application does so in every frame, before drawing.
    static void UpdateAll();
    // Raised in every frame between the layout and the drawing.
    static Signal<>& BeforeDraw();
    static void DrawAll(DrawList& list);
    // The topmost node that catches the pointer at a screen point.
    static Node* HitTest(Vec2 point);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitScreen();
};

// Lays out one branch now, active or not.
void RebuildLayout(Node& node);

// The part of a node that no mask above it hides, in screen pixels.
Rect VisibleBounds(const Node& node);

} // namespace engine
