/*
 * Turns a placement and its parent's frame into the child's own frame on the screen.
 */
#include "engine/scene/Placement.h"

namespace engine {

Frame Frame::Place(const Placement& child) const {
    const Vec2 spanStart = bounds.min + bounds.Size() * child.anchorMin;
    const Vec2 span = bounds.Size() * (child.anchorMax - child.anchorMin);
    // Anchors 0 and 1 across a width of 200, with a size of -20, leave 180.
    const Vec2 size = span + child.size;
    const Vec2 corner = Vec2{} - size * child.pivot;
    return {ToScreen(spanStart + span * child.pivot + child.position), scale * child.scale, {corner, corner + size}};
}

} // namespace engine
