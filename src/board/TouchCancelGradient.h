#pragma once

#include "engine/widgets/MeshGraphic.h"

namespace dungeon {

// The glow of the cancel band: its colour along the bottom edge, fading out toward the top.
class TouchCancelGradient : public engine::MeshGraphic {
public:
    void BuildMesh(engine::Mesh& mesh, const engine::Rect& bounds) const override;
};

} // namespace dungeon
