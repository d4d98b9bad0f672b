#include "board/ShapeGraphic.h"

namespace dungeon {

using namespace engine;

namespace {

constexpr float EdgeWidth = 5;
// Paler than any terrain, so that the outline stands out on a crowded board.
constexpr float EdgePallor = 0.4f;
constexpr float CellBorder = 2;

void AddBox(Mesh& mesh, Vec2 a, Vec2 b, Color color) {
    mesh.AddQuad({{{a, color}, {{a.x, b.y}, color}, {b, color}, {{b.x, a.y}, color}}});
}

// The cells of a shape as they lie in the graphic's rectangle.
struct Piece {
    const std::vector<Vec2i>& cells;
    Vec2 corner;
    float cellSize;
    float spacing;

    bool Has(Vec2i cell) const { return std::ranges::count(cells, cell) > 0; }
    Vec2 Centre(Vec2i cell) const {
        return corner + cell.ToVec2() * (cellSize + spacing) + Vec2{cellSize, cellSize} / 2;
    }
    // How far a cell reaches from its centre: to its edge, or half across the gap to a cell that joins it there.
    float Reach(Vec2i cell, Vec2i step) const { return (cellSize + (Has(cell + step) ? spacing : 0)) / 2; }
};

// Each cell is drawn by quarters; `toward` points from its centre to the quarter's corner.
void AddBodyQuarter(Mesh& mesh, const Piece& piece, Vec2i cell, Vec2i toward, Color color) {
    const Vec2 reach{piece.Reach(cell, {toward.x, 0}), piece.Reach(cell, {0, toward.y})};
    AddBox(mesh, piece.Centre(cell), piece.Centre(cell) + reach * toward.ToVec2(), color);
}

void AddEdgeQuarter(Mesh& mesh, const Piece& piece, Vec2i cell, Vec2i toward, Color color) {
    const auto add = [&](Vec2 from, Vec2 to) {
        AddBox(mesh, piece.Centre(cell) + from * toward.ToVec2(), piece.Centre(cell) + to * toward.ToVec2(), color);
    };
    const Vec2 reach{piece.Reach(cell, {toward.x, 0}), piece.Reach(cell, {0, toward.y})};
    const float half = piece.cellSize / 2;
    const float inner = half - EdgeWidth;
    const bool joinedSideways = piece.Has(cell + Vec2i{toward.x, 0});
    const bool joinedUpright = piece.Has(cell + Vec2i{0, toward.y});
    if (!joinedSideways)
        add({inner, 0}, reach);
    if (!joinedUpright)
        add({0, inner}, reach);
    if (joinedSideways && joinedUpright && !piece.Has(cell + toward)) { // the outline turns inward here
        add({inner, inner}, {reach.x, half});
        add({inner, inner}, {half, reach.y});
    }
}

} // namespace

void ShapeGraphic::BuildMesh(Mesh& mesh, const Rect& bounds) const {
    if (!shape)
        return;
    const Vec2 count = shape->GetSize(rotation).ToVec2();
    const float pitch =
        std::min({(bounds.Width() + spacing) / count.x, (bounds.Height() + spacing) / count.y, maxCellSize + spacing});
    const Vec2 extent = count * pitch - Vec2{spacing, spacing};
    const Piece piece{shape->GetNormalizedShape(rotation), bounds.Centre() - extent / 2, pitch - spacing, spacing};
    const Color paint = color * Lerp(shape->Color, Color::White(), _style == Style::Edge ? EdgePallor : 0);

    for (const Vec2i cell : piece.cells) {
        if (_style == Style::Cells) {
            const Vec2 half{piece.cellSize / 2, piece.cellSize / 2};
            const Vec2 rim = half + Vec2{CellBorder, CellBorder};
            AddBox(mesh, piece.Centre(cell) - rim, piece.Centre(cell) + rim, Color::Grey(0.05f));
            AddBox(mesh, piece.Centre(cell) - half, piece.Centre(cell) + half, paint);
            continue;
        }
        for (const Vec2i toward : {Vec2i{1, 1}, {1, -1}, {-1, -1}, {-1, 1}})
            (_style == Style::Body ? AddBodyQuarter : AddEdgeQuarter)(mesh, piece, cell, toward, paint);
    }
}

} // namespace dungeon
