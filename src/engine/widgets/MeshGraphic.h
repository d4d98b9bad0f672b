#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// Coloured triangles in a node's local space.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::array<int, 3>> triangles;

    // Returns the vertex's index.
    int AddVertex(Vec2 position, Color color);
    void AddTriangle(int a, int b, int c) { triangles.push_back({a, b, c}); }
    // The corners in order around the quad.
    void AddQuad(const std::array<Vertex, 4>& corners);
    // A quad of that width around the segment. A segment without length collapses to its end points.
    void AddLine(Vec2 from, Vec2 to, float width, Color color);
};

// A graphic drawn from code. The mesh is built anew whenever it is drawn; its vertices carry their own colours.
class MeshGraphic : public Graphic {
public:
    virtual void BuildMesh(Mesh& mesh, const Rect& bounds) const = 0;

    void Draw(const Painter& painter) const final;
};

} // namespace engine
