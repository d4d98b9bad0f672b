#pragma once

#include "engine/backend/Painter.h"

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace engine::paint {

// Where each of a frame's commands can still be seen: its bounds without what the opaque areas of later commands
// hide. An opaque pixel takes nothing from what lies under it, so leaving that out changes no pixel. Only the largest
// few areas count, and a command already cut into many pieces is not cut further.
class Occlusion {
public:
    // One of each per command, in their order: where it may draw, and where it is opaque (empty if nowhere).
    Occlusion(std::span<const PixelRect> bounds, std::span<const PixelRect> opaque);

    // The pieces of the command's bounds that stay in sight: none when it is hidden, its bounds when nothing hides it.
    std::vector<PixelRect> Seen(std::size_t command) const;

private:
    std::span<const PixelRect> _bounds;
    std::vector<std::pair<std::size_t, PixelRect>> _covers;
};

// The parts of the rectangle outside the other: none, itself, or up to four bands.
std::vector<PixelRect> Subtract(const PixelRect& from, const PixelRect& hole);

} // namespace engine::paint
