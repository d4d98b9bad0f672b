#pragma once

#include "engine/widgets/MeshGraphic.h"

namespace dungeon {

// A small line drawing for a touch control that has no picture.
class TouchActionIcon : public engine::MeshGraphic {
public:
    enum class Kind { Rotate, Storage, Cross, Check };

    Kind kind = Kind::Rotate;

    void BuildMesh(engine::Mesh& mesh, const engine::Rect& bounds) const override;
};

} // namespace dungeon
