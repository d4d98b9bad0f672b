#pragma once

#include "board/ItemShapeDefinition.h"
#include "engine/scene/Handle.h"

namespace dungeon {

class ItemView;

// One monster on the board, or on its way across it. Its view owns it.
class PlacedItem : public engine::Tracked {
public:
    explicit PlacedItem(ShapePtr def);

    ShapePtr Def;
    // The board cell of the normalised shape's (0, 0).
    engine::Vec2i Origin;
    int Rotation = 0;
    engine::Handle<ItemView> View;
    std::string Uid;
    // The day on which an adventurer was last sent to it.
    int UsedDay = -1;
    std::string EvolutionKind;
    bool Evolved = false;

    std::vector<engine::Vec2i> GetCells() const;
    // It was used today.
    bool IsResting() const;
    bool CanEvolve() const { return !Evolved && !IsResting(); }
    // None without a shape whose id is a number.
    std::optional<int> MonsterId() const { return Def ? Def->MonsterId() : std::nullopt; }
};

} // namespace dungeon
