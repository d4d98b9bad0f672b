#pragma once

#include "engine/widgets/DrawList.h"

namespace engine {

// The picture's pixels at exactly the size at which it is shown, with its slices and material applied. Drawing is
// then a plain copy: sharp at any scale, the same on every renderer, and quick without a GPU.
Bitmap RenderPicture(const draw::Picture& picture, Vec2i size);

bool IsOpaque(const Bitmap& bitmap);

} // namespace engine
