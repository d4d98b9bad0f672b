#pragma once

#include "board/ItemShapeDefinition.h"
#include "engine/widgets/MeshGraphic.h"

namespace dungeon {

// Draws a monster's polyomino, as large as fits and centred.
class ShapeGraphic : public engine::MeshGraphic {
public:
    enum class Style {
        Cells, // separate squares: a diagram of the shape
        Body,  // one piece, with the gaps between the cells bridged
        Edge,  // the outline of that piece
    };

    explicit ShapeGraphic(Style style) : _style(style) { catchesPointer = false; }

    ShapePtr shape;
    int rotation = 0;
    float spacing = 3;
    float maxCellSize = 1000;

    void BuildMesh(engine::Mesh& mesh, const engine::Rect& bounds) const override;

private:
    Style _style;
};

} // namespace dungeon
