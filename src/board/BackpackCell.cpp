/*
 * Draws a board square from its terrain, as a sprite when one is set for it and otherwise as a
 * flat colour. A change of terrain redraws by itself, but code that writes the colours or icons
 * directly must call RefreshVisual.
 */
#include "board/BackpackCell.h"

namespace dungeon {

using namespace engine;

void BackpackCell::OnCreate() {
    if (!Image)
        Image = GetNode().Get<engine::Image>();
    RefreshVisual();
}

void BackpackCell::SetSpecialType(SpecialTileType type) {
    if (std::exchange(_specialType, type) != type)
        RefreshVisual();
}

void BackpackCell::RefreshVisual() {
    if (!Image)
        return;
    // SpecialIcons has no entry for None, hence the shift: value 1 takes icon 0, and value 0 gives
    // -1 and no sprite.
    const int icon = static_cast<int>(_specialType) - 1;
    Image->sprite = icon >= 0 && icon < std::ssize(SpecialIcons) ? SpecialIcons.at(icon) : nullptr;
    Image->color = Image->sprite ? Color::White() : GetColorFor(_specialType);
    Image->fit = engine::Image::Fit::KeepAspect;
}

Color BackpackCell::GetColorFor(SpecialTileType type) const {
    switch (type) {
    case SpecialTileType::OreBlock:
        return OreBlockColor;
    case SpecialTileType::HumusPool:
        return HumusPoolColor;
    case SpecialTileType::PrisonBlock:
        return PrisonBlockColor;
    case SpecialTileType::RiftBlock:
        return RiftBlockColor;
    default:
        return NormalColor;
    }
}

} // namespace dungeon
