/*
 * Gives a new monster its own id and works out its board cells and resting state on demand.
 */
#include "board/PlacedItem.h"

#include "core/RunState.h"
#include "core/RunStateManager.h"
#include "engine/Random.h"

namespace dungeon {

using namespace engine;

PlacedItem::PlacedItem(ShapePtr def) : Def(std::move(def)), Uid(Random::NewId()) {}

std::vector<Vec2i> PlacedItem::GetCells() const {
    std::vector<Vec2i> cells = Def->GetNormalizedShape(Rotation);
    // With the origin at (3, 2), shape cell (1, 0) becomes board cell (4, 2).
    for (Vec2i& cell : cells)
        cell = cell + Origin;
    return cells;
}

// Without a run nothing rests.
bool PlacedItem::IsResting() const {
    const auto& run = RunStateManager::Instance().run;
    return run && UsedDay == run->currentDay;
}

} // namespace dungeon
