#pragma once

#include "engine/widgets/Image.h"
#include "ui/Theme.h"

#include <functional>

namespace dungeon {

// How a monster's view is to look. The defaults suit the board's own grid.
struct ItemViewTemplate {
    float CellSize = Theme::CellSize;
    float Spacing = Theme::CellSpacing;
    // Adds the image of one cell to the parent. Without it a cell is a plain image.
    std::function<engine::Image&(engine::Node& parent)> ShapeCellTemplate;
    float DragAlpha = 0.85f;
};

} // namespace dungeon
