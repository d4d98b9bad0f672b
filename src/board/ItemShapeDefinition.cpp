/*
 * Works out which cells a shape covers at each rotation, and from them its size. Each rotation is
 * computed once and kept in _cache, so a later change to Shape would not reach the rotations
 * already asked for.
 */
#include "board/ItemShapeDefinition.h"

#include "engine/Strings.h"
#include "engine/storage/Resources.h"

#include <climits>

namespace dungeon {

using namespace engine;

namespace {

Vec2i Turn(Vec2i cell, int degrees) {
    switch (degrees) {
    case 90:
        return {cell.y, -cell.x};
    case 180:
        return {-cell.x, -cell.y};
    case 270:
        return {-cell.y, cell.x};
    default:
        return cell;
    }
}

} // namespace

const std::vector<Vec2i>& ItemShapeDefinition::GetNormalizedShape(int rotation) const {
    // Brings negative and large angles into 0 to 359: -90 becomes 270 and 450 becomes 90.
    const int degrees = (rotation % 360 + 360) % 360;
    const auto [entry, isNew] = _cache.try_emplace(degrees, Shape);
    std::vector<Vec2i>& cells = entry->second;
    if (!isNew)
        return cells;

    // The corner is known only after all cells are turned, hence two passes. Cells (0,0) and (1,0)
    // at 90 degrees become (0,0) and (0,-1); less the corner (0,-1) they are (0,1) and (0,0).
    Vec2i corner{INT_MAX, INT_MAX};
    for (Vec2i& cell : cells) {
        cell = Turn(cell, degrees);
        corner = {std::min(corner.x, cell.x), std::min(corner.y, cell.y)};
    }
    for (Vec2i& cell : cells)
        cell = cell - corner;
    return cells;
}

Vec2i ItemShapeDefinition::GetSize(int rotation) const {
    // An empty shape still measures one by one.
    Vec2i size{1, 1};
    for (const Vec2i cell : GetNormalizedShape(rotation))
        size = {std::max(size.x, cell.x + 1), std::max(size.y, cell.y + 1)};
    return size;
}

SpritePtr ItemShapeDefinition::GetIcon(bool evolved) const {
    const std::string& path = evolved ? EvolvedIcon : NormalIcon;
    return path.empty() ? nullptr : Resources::LoadSprite(path);
}

std::optional<int> ItemShapeDefinition::MonsterId() const {
    return ParseInt(Id);
}

} // namespace dungeon
