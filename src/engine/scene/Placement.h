#pragma once

#include "engine/Geometry.h"

namespace engine {

// Points of a rectangle, as shares of its size. They serve as anchors, pivots and alignments.
namespace Anchor {
constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

// Where a node's rectangle lies in its parent's. The two anchors span a part of the parent; `size` is added to that
// span, and `position` moves the pivot away from the same point of the span.
struct Placement {
    Vec2 anchorMin = Anchor::Centre;
    Vec2 anchorMax = Anchor::Centre;
    Vec2 pivot = Anchor::Centre;
    Vec2 position;
    Vec2 size;
    float scale = 1;

    // Centred at an offset from the parent's centre.
    static constexpr Placement At(Vec2 position, Vec2 size) { return {.position = position, .size = size}; }
    // Anchored and pivoted at the same point, such as a corner.
    static constexpr Placement Anchored(Vec2 anchor, Vec2 position, Vec2 size) {
        return {anchor, anchor, anchor, position, size};
    }
    // Filling the parent, less the insets.
    static constexpr Placement Stretch(Insets inset = {}) {
        return {.anchorMin = Anchor::BottomLeft,
                .anchorMax = Anchor::TopRight,
                .position = {(inset.left - inset.right) / 2, (inset.bottom - inset.top) / 2},
                .size = {-inset.left - inset.right, -inset.top - inset.bottom}};
    }
    // A strip across the parent's width, `offset` below its top edge and `margin` short of both sides.
    static constexpr Placement TopStrip(float height, float offset = 0, float margin = 0) {
        return {Anchor::TopLeft, Anchor::TopRight, Anchor::Top, {0, -offset}, {-2 * margin, height}};
    }
    static constexpr Placement BottomStrip(float height, float offset = 0, float margin = 0) {
        return {Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom, {0, offset}, {-2 * margin, height}};
    }

    friend constexpr bool operator==(const Placement&, const Placement&) = default;
};

// A placement worked out against the screen. A node's local space has its origin at the pivot.
struct Frame {
    Vec2 origin;
    float scale = 1;
    Rect bounds; // in local space

    Frame Place(const Placement& child) const;
    Vec2 ToScreen(Vec2 local) const { return origin + local * scale; }
    Vec2 ToLocal(Vec2 screen) const { return (screen - origin) / scale; }
    Rect ToScreen(const Rect& local) const { return {ToScreen(local.min), ToScreen(local.max)}; }
    Rect ScreenBounds() const { return ToScreen(bounds); }
};

} // namespace engine
