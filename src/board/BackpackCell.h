#pragma once

#include "board/PlacedItem.h"
#include "board/SpecialTileType.h"
#include "engine/widgets/Image.h"

#include <array>

namespace dungeon {

// One square of the board: its terrain, and the monster that covers it.
class BackpackCell : public engine::Component {
public:
    engine::Vec2i Coordinate;
    engine::Color NormalColor{1, 1, 1, 0.1f};
    engine::Color OreBlockColor{201 / 255.0f, 155 / 255.0f, 72 / 255.0f};
    engine::Color HumusPoolColor{99 / 255.0f, 149 / 255.0f, 121 / 255.0f};
    engine::Color PrisonBlockColor{148 / 255.0f, 120 / 255.0f, 171 / 255.0f};
    engine::Color RiftBlockColor{189 / 255.0f, 108 / 255.0f, 113 / 255.0f};
    // By default the image on the same node.
    engine::Handle<engine::Image> Image;
    // In the order of the special tile types, without None.
    std::array<engine::SpritePtr, 4> SpecialIcons;
    engine::Handle<PlacedItem> Occupant;

    engine::Rect ScreenBounds() const { return GetNode().ScreenBounds(); }
    SpecialTileType SpecialType() const { return _specialType; }
    bool IsObstacle() const { return _specialType != SpecialTileType::None; }
    void SetSpecialType(SpecialTileType type);
    void RefreshVisual();
    engine::Color GetColorFor(SpecialTileType type) const;

protected:
    void OnCreate() override;

private:
    SpecialTileType _specialType = SpecialTileType::None;
};

} // namespace dungeon
