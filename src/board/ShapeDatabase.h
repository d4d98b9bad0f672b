#pragma once

#include "board/ItemShapeDefinition.h"

namespace dungeon {

// Every monster's shape, by id. Stored as "Config/ShapeDatabase".
class ShapeDatabase {
public:
    std::vector<std::shared_ptr<ItemShapeDefinition>> Shapes;

    // None for an unknown id. Of two shapes with one id the later counts.
    ShapePtr Get(const std::string& id) const;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("Shapes", Shapes);
    }

private:
    mutable std::map<std::string, ShapePtr> _dict;
};

} // namespace dungeon
