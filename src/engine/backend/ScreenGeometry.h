#pragma once

#include "engine/backend/Painter.h"
#include "engine/widgets/DrawList.h"

#include <SDL.h>

// The ways between the positions and colours of drawing commands, SDL's and the pixels of a screen in memory.
namespace engine::screen {

inline std::size_t Area(Vec2i size) {
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
}

inline SDL_Color ToSdl(Color color) {
    const auto byte = [](float level) { return static_cast<Uint8>(RoundToEven(Clamp01(level) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// SDL counts rows from the top. Edges are rounded, so that neighbours meet without a gap.
inline SDL_Rect ToSdl(const Rect& area, int screenHeight) {
    const int left = RoundToEven(area.min.x);
    const int top = RoundToEven(area.max.y);
    return {left, screenHeight - top, RoundToEven(area.max.x) - left, top - RoundToEven(area.min.y)};
}

inline paint::PixelRect ToPixels(const SDL_Rect& area) {
    return {area.x, area.y, area.x + area.w, area.y + area.h};
}

inline paint::Rgba ToRgba(SDL_Color color) {
    return {color.r, color.g, color.b, color.a};
}

} // namespace engine::screen
