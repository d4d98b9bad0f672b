#pragma once

#include "engine/Geometry.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace dungeon {

// The polyomino that a monster covers on the board, with its pictures.
class ItemShapeDefinition {
public:
    // The monster's id in decimal.
    std::string Id = "item";
    std::string DisplayName = "Item";
    // Of its outline, and of its cells when it has no icon.
    engine::Color Color;
    // Resource paths; empty for none.
    std::string NormalIcon;
    std::string EvolvedIcon;
    std::vector<engine::Vec2i> Shape{engine::Vec2i{}};
    bool CanRotate = true;

    // The cells turned clockwise by that many degrees, and moved so that the smallest x and y are 0.
    const std::vector<engine::Vec2i>& GetNormalizedShape(int rotation) const;
    engine::Vec2i GetSize(int rotation) const;
    std::shared_ptr<const engine::Sprite> GetIcon(bool evolved) const;
    // None when the id is not a number.
    std::optional<int> MonsterId() const;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("Id", Id);
        visit("DisplayName", DisplayName);
        visit("Color", Color);
        visit("NormalIcon", NormalIcon);
        visit("EvolvedIcon", EvolvedIcon);
        visit("Shape", Shape);
        visit("CanRotate", CanRotate);
    }

private:
    mutable std::map<int, std::vector<engine::Vec2i>> _cache;
};

constexpr int QuarterTurnFrom(int rotation) {
    return (rotation % 360 + 90) % 360;
}

// Shared, because descriptors in the backpack outlive the database that they were made from.
using ShapePtr = std::shared_ptr<const ItemShapeDefinition>;

} // namespace dungeon
