/*
 * Draws one quad whose corner colours make the gradient.
 */
#include "board/TouchCancelGradient.h"

namespace dungeon {

using namespace engine;

void TouchCancelGradient::BuildMesh(Mesh& mesh, const Rect& bounds) const {
    // Scales the colour's own alpha: 0.8 at the bottom becomes 0.02 at the top.
    const Color faded = color.WithAlpha(color.a * 0.025f);
    mesh.AddQuad({{{bounds.min, color},
                   {{bounds.min.x, bounds.max.y}, faded},
                   {bounds.max, faded},
                   {{bounds.max.x, bounds.min.y}, color}}});
}

} // namespace dungeon
