/*
 * Builds a seven-cornered web as a mesh: a filled shape whose corners lie along the axes according
 * to the attribute values, then grid rings and spokes, then the outline. BuildMesh derives the
 * shape afresh from the fields at each call, and draws nothing unless there are exactly seven
 * attributes.
 */
#include "ui/RadarChart.h"

#include "core/AdventurerRuntimeData.h"

#include <numbers>

using namespace engine;

namespace dungeon {
namespace {

// Of the rectangle's shorter side.
constexpr float LargestRadiusShare = 0.45f;

std::vector<Vec2> Heptagon(Vec2 centre, float radius) {
    std::vector<Vec2> corners;
    corners.reserve(RadarChart::AxisCount);
    for (int axis = 0; axis < RadarChart::AxisCount; ++axis)
        corners.push_back(centre + RadarChart::AxisDirection(axis) * radius);
    return corners;
}

} // namespace

RadarChart::RadarChart() {
    for (const float sample : {80.0f, 55.0f, 35.0f, 70.0f, 40.0f, 60.0f, 40.0f})
        attributes.push_back({static_cast<SevenDimension>(attributes.size()), sample});
}

Vec2 RadarChart::AxisDirection(int axis) {
    constexpr float Turn = 2 * std::numbers::pi_v<float>;
    // The quarter turn puts axis 0 at -90 degrees, which is (0, -1); axis 1 lies near -38.6
    // degrees.
    const float angle = Turn * static_cast<float>(axis) / AxisCount - Turn / 4;
    return {std::cos(angle), std::sin(angle)};
}

void RadarChart::Refresh(const AdventurerRuntimeData* adventurer) {
    if (adventurer)
        Refresh(adventurer->currentSevenStats);
}

void RadarChart::BuildMesh(Mesh& mesh, const Rect& bounds) const {
    if (attributes.size() != AxisCount)
        return;
    const Vec2 centre = bounds.Centre();
    // A 200 by 300 rectangle allows 90, so the default radius of 150 is cut to that.
    const float reach = std::min(radius, LargestRadiusShare * std::min(bounds.Width(), bounds.Height()));

    _dataPoints.clear();
    const int hub = mesh.AddVertex(centre, fillColor);
    for (int axis = 0; axis < AxisCount; ++axis) {
        // A value of 120 out of 100 stops at the rim, and a maximum of 0 collapses the shape to
        // the centre.
        const float share = maxValue > 0 ? Clamp01(attributes[axis].value / maxValue) : 0;
        _dataPoints.push_back(centre + AxisDirection(axis) * (reach * share));
        mesh.AddVertex(_dataPoints.back(), fillColor);
    }
    // The modulo closes the fan: the last triangle uses corners 7 and 1 after the hub.
    for (int axis = 0; axis < AxisCount; ++axis)
        mesh.AddTriangle(hub, hub + 1 + axis, hub + 1 + (axis + 1) % AxisCount);

    for (int level = 1; level <= gridLevels; ++level)
        AddRing(mesh, Heptagon(centre, reach * static_cast<float>(level) / static_cast<float>(gridLevels)), gridColor);
    for (const Vec2 tip : Heptagon(centre, reach))
        mesh.AddLine(centre, tip, lineWidth, gridColor);
    AddRing(mesh, _dataPoints, lineColor);
}

void RadarChart::AddRing(Mesh& mesh, const std::vector<Vec2>& corners, Color ringColor) const {
    for (std::size_t i = 0; i < corners.size(); ++i)
        mesh.AddLine(corners[i], corners[(i + 1) % corners.size()], lineWidth, ringColor);
}

} // namespace dungeon
