/*
 * Works out which parts of a command's bounds later opaque areas leave in sight. The constructor
 * keeps the largest opaque areas with their command's index, and Seen cuts the bounds by each that
 * comes later, through Subtract.
 */
#include "engine/backend/Occlusion.h"

#include <algorithm>

namespace engine::paint {
namespace {

constexpr std::size_t MostCovers = 8;
constexpr std::size_t MostPieces = 16;

long long AreaOf(const PixelRect& rect) {
    // Widened before multiplying: 50000 by 50000 would overflow an int.
    return rect.Empty() ? 0 : static_cast<long long>(rect.right - rect.left) * (rect.bottom - rect.top);
}

} // namespace

std::vector<PixelRect> Subtract(const PixelRect& from, const PixelRect& hole) {
    const PixelRect overlap = from.Intersection(hole);
    if (from.Empty())
        return {};
    if (overlap.Empty())
        return {from};
    std::vector<PixelRect> pieces;
    const auto add = [&pieces](PixelRect piece) {
        if (!piece.Empty())
            pieces.push_back(piece);
    };
    // Full-width bands above and below, then the sides between them, so no pixel falls in two
    // pieces and is blended twice. Taking {2, 3, 6, 7} from {0, 0, 10, 10} leaves rows 0-3 and
    // 7-10 whole, and columns 0-2 and 6-10 of rows 3-7.
    add({from.left, from.top, from.right, overlap.top});
    add({from.left, overlap.bottom, from.right, from.bottom});
    add({from.left, overlap.top, overlap.left, overlap.bottom});
    add({overlap.right, overlap.top, from.right, overlap.bottom});
    return pieces;
}

// The bounds are only referred to, so the caller's array must outlive this object.
Occlusion::Occlusion(std::span<const PixelRect> bounds, std::span<const PixelRect> opaque) : _bounds(bounds) {
    for (std::size_t i = 0; i < opaque.size(); ++i)
        if (!opaque[i].Empty())
            _covers.emplace_back(i, opaque[i]);
    std::ranges::stable_sort(_covers, std::greater{}, [](const auto& cover) { return AreaOf(cover.second); });
    if (_covers.size() > MostCovers)
        _covers.resize(MostCovers);
}

std::vector<PixelRect> Occlusion::Seen(std::size_t command) const {
    std::vector<PixelRect> pieces{_bounds[command]};
    for (const auto& [index, cover] : _covers) {
        // Passing over a cover costs some drawing but never hides a visible pixel.
        if (index <= command || pieces.size() > MostPieces)
            continue;
        std::vector<PixelRect> left;
        for (const PixelRect& piece : pieces)
            for (const PixelRect& part : Subtract(piece, cover))
                left.push_back(part);
        pieces = std::move(left);
    }
    return pieces;
}

} // namespace engine::paint
