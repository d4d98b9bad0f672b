#include "engine/widgets/MeshGraphic.h"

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

void MeshGraphic::Draw(const Painter& painter) const {
    Mesh mesh;
    BuildMesh(mesh, painter.frame.bounds);
    for (Vertex& vertex : mesh.vertices)
        vertex.position = painter.frame.ToScreen(vertex.position);
    const auto corner = [&](int index) { return mesh.vertices.at(static_cast<std::size_t>(index)); };
    for (const auto& [a, b, c] : mesh.triangles)
        painter.Add(draw::Triangle{{corner(a), corner(b), corner(c)}}, tint);
}

} // namespace engine
