#include "engine/widgets/MeshGraphic.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace engine {

int Mesh::AddVertex(Vec2 position, Color color) {
    vertices.push_back({position, color});
    return static_cast<int>(vertices.size()) - 1;
}

void Mesh::AddQuad(const std::array<Vertex, 4>& corners) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void Mesh::AddLine(Vec2 from, Vec2 to, float width, Color color) {
    constexpr float ShortestLine = 0.00001f;
    const float length = (to - from).Length();
    const Vec2 along = length > ShortestLine ? (to - from) / length : Vec2{};
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2);
    AddQuad({{{from - side, color}, {from + side, color}, {to + side, color}, {to - side, color}}});
}

namespace {

// The rectangle of the two triangles, when they are a quad of one colour whose sides run along the axes. Its edges
// are moved to the pixels whose centres the triangles cover, counting the left and top edges and not the others, so
// that the fill covers the same pixels: a line one pixel wide stays one pixel wide.
std::optional<Rect> BoxOf(const Mesh& mesh, const std::array<int, 3>& first, const std::array<int, 3>& second) {
    const int start = first[0];
    if (start < 0 || static_cast<std::size_t>(start) + 4 > mesh.vertices.size() ||
        first != std::array{start, start + 1, start + 2} || second != std::array{start + 2, start + 3, start})
        return std::nullopt;
    const auto corners = std::span(mesh.vertices).subspan(static_cast<std::size_t>(start), 4);
    const auto at = [&](std::size_t i) { return corners[i].position; };
    // Going round, the sides run up and across by turns, starting either way.
    const bool alongAxes = (at(0).x == at(1).x && at(1).y == at(2).y && at(2).x == at(3).x && at(3).y == at(0).y) ||
                           (at(0).y == at(1).y && at(1).x == at(2).x && at(2).y == at(3).y && at(3).x == at(0).x);
    const bool oneColour =
        std::ranges::all_of(corners, [&](const Vertex& corner) { return corner.color == corners[0].color; });
    if (!alongAxes || !oneColour)
        return std::nullopt;
    const Vec2 from = corners[0].position;
    const Vec2 to = corners[2].position;
    const auto column = [](float x) { return std::ceil(x - 0.5f); };
    const auto row = [](float y) { return std::floor(y + 0.5f); }; // counted from the bottom
    return Rect{{column(std::min(from.x, to.x)), row(std::min(from.y, to.y))},
                {column(std::max(from.x, to.x)), row(std::max(from.y, to.y))}};
}

} // namespace

// A quad of one colour along the axes is drawn as a fill, which costs far less than two triangles without a GPU.
void MeshGraphic::Draw(const Painter& painter) const {
    Mesh mesh;
    BuildMesh(mesh, painter.frame.bounds);
    for (Vertex& vertex : mesh.vertices)
        vertex.position = painter.frame.ToScreen(vertex.position);
    const auto corner = [&](int index) { return mesh.vertices.at(static_cast<std::size_t>(index)); };
    for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
        const auto& [a, b, c] = mesh.triangles[i];
        if (i + 1 < mesh.triangles.size())
            if (const std::optional<Rect> box = BoxOf(mesh, mesh.triangles[i], mesh.triangles[i + 1])) {
                if (box->Width() > 0 && box->Height() > 0)
                    painter.Add(draw::Fill{*box}, corner(a).color * tint);
                ++i;
                continue;
            }
        painter.Add(draw::Triangle{{corner(a), corner(b), corner(c)}}, tint);
    }
}

} // namespace engine
