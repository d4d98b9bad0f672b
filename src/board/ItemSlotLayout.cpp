/*
 * Builds the node tree of a slot and hands its parts to the component through a View. The second
 * line's label exists only on request, which is why SetSubText tests for it.
 */
#include "board/ItemSlot.h"

#include "engine/storage/Resources.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;

ItemSlot& ItemSlot::Build(Node& parent, std::string name, const Placement& placement, bool withSubText) {
    constexpr float Margin = 14;
    constexpr float SubTextHeight = 48;
    Node& node = Widgets::AddSurface(parent, std::move(name), placement, Widgets::Surface::Inset).GetNode();
    // With a second line the bottom inset is 14 + 48 = 62, otherwise 14 like the other sides.
    const Insets iconInsets{Margin, Margin, Margin, Margin + (withSubText ? SubTextHeight : 0)};

    View view;
    view.itemImage = Widgets::AddPicture(node, "Icon", Placement::Stretch(iconInsets));
    view.quantityText =
        Widgets::AddLabel(node, "Quantity", Placement::Anchored(Anchor::BottomRight, {-Margin, 6}, {60, 40}), {},
                          {.color = Color::White(), .alignment = Anchor::Right, .bold = true});
    if (withSubText)
        view.subText = Widgets::AddLabel(node, "SubText", Placement::BottomStrip(SubTextHeight, 8), {},
                                         {.size = 32, .color = Theme::BrightGold});
    view.selectedShader =
        Widgets::AddSurface(node, "Selected", Placement::Stretch(), Widgets::Surface::Highlight).GetNode();
    // Hidden until SetSelected, and IsSelected reads this node's active state, so no separate flag
    // is kept.
    view.selectedShader->SetActive(false);
    return node.Add<ItemSlot>(view);
}

SpritePtr ItemSlot::LoadEmptySprite() {
    return Resources::LoadSprite("Art/UI/EmptySlot");
}

} // namespace dungeon
