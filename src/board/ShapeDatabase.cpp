/*
 * Looks shapes up by id through an index filled on first use; shapes appended to the list after
 * that are not found.
 */
#include "board/ShapeDatabase.h"

namespace dungeon {

ShapePtr ShapeDatabase::Get(const std::string& id) const {
    if (_dict.empty())
        for (const auto& shape : Shapes)
            if (shape && !shape->Id.empty())
                _dict[shape->Id] = shape;
    const auto found = _dict.find(id);
    return found == _dict.end() ? nullptr : found->second;
}

} // namespace dungeon
