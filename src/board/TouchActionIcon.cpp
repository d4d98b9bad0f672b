/*
 * Draws each icon as a handful of thick lines. The strokes are listed in a unit space with y
 * pointing up, and BuildMesh scales them to the widget and moves them to its centre.
 */
#include "board/TouchActionIcon.h"

#include <numbers>

namespace dungeon {

using namespace engine;

namespace {

// In units of the icon's radius, from its centre.
struct Stroke {
    Vec2 from;
    Vec2 to;
    float width;
};

std::vector<Stroke> RotateArrow() {
    const auto onArc = [](int step) {
        // The 22 steps of 12 degrees run from 45 to 309 degrees, leaving a gap of 96 degrees in
        // the circle.
        const float angle = static_cast<float>(45 + 12 * step) * std::numbers::pi_v<float> / 180;
        return Vec2{std::cos(angle), std::sin(angle)} * 0.66f;
    };
    constexpr int ArcSteps = 22;
    std::vector<Stroke> strokes;
    strokes.reserve(ArcSteps + 2);
    for (int step = 0; step < ArcSteps; ++step)
        strokes.push_back({onArc(step), onArc(step + 1), 0.12f});
    // Both barbs start where the arc does: 0.66 * cos 45° is about 0.47.
    strokes.push_back({{0.47f, 0.47f}, {0.07f, 0.5f}, 0.12f});
    strokes.push_back({{0.47f, 0.47f}, {0.46f, 0.08f}, 0.12f});
    return strokes;
}

std::vector<Stroke> StrokesOf(TouchActionIcon::Kind kind) {
    switch (kind) {
    case TouchActionIcon::Kind::Storage:
        // Three strokes form an open tray, the other three an arrow pointing down into it.
        return {{{-0.78f, -0.65f}, {0.78f, -0.65f}, 0.1f}, {{-0.78f, -0.65f}, {-0.78f, 0.04f}, 0.1f},
                {{0.78f, -0.65f}, {0.78f, 0.04f}, 0.1f},   {{0, 0.8f}, {0, -0.24f}, 0.12f},
                {{0, -0.24f}, {-0.32f, 0.08f}, 0.12f},     {{0, -0.24f}, {0.32f, 0.08f}, 0.12f}};
    case TouchActionIcon::Kind::Cross:
        return {{{-0.6f, -0.6f}, {0.6f, 0.6f}, 0.14f}, {{-0.6f, 0.6f}, {0.6f, -0.6f}, 0.14f}};
    case TouchActionIcon::Kind::Check:
        return {{{-0.7f, 0.02f}, {-0.15f, -0.55f}, 0.14f}, {{-0.15f, -0.55f}, {0.75f, 0.65f}, 0.14f}};
    default:
        return RotateArrow();
    }
}

} // namespace

void TouchActionIcon::BuildMesh(Mesh& mesh, const Rect& bounds) const {
    // The shorter side sets the scale, so the icon isn't stretched: in 70 by 50 the radius is 25
    // and a width of 0.12 becomes 3.
    const float radius = std::min(bounds.Width(), bounds.Height()) / 2;
    for (const auto& [from, to, width] : StrokesOf(kind))
        mesh.AddLine(bounds.Centre() + from * radius, bounds.Centre() + to * radius, width * radius, color);
}

} // namespace dungeon
