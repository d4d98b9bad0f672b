/*
 * Builds the pop-up's node tree, a framed root with two stacked buttons, and hands the buttons to
 * the panel component on that root.
 */
#include "board/ShopItemActionPanel.h"

#include "engine/storage/Resources.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;

ShopItemActionPanel& ShopItemActionPanel::Build(Node& parent) {
    // Two rows of 90 centred at 48 and -48 leave a gap of 6.
    constexpr Vec2 RowSize{192, 90};
    Node& root = parent.AddChild("ShopItemActionPanel", Placement::At({}, {240, 225}));
    root.Add<Image>(Resources::LoadSprite("Art/UI/MenuBrowse"));
    return root.Add<ShopItemActionPanel>(
        View{.examineButton = Widgets::AddButton(root, "Examine", Placement::At({0, 48}, RowSize), "查看"),
             .buyButton = Widgets::AddButton(root, "Buy", Placement::At({0, -48}, RowSize), "购买",
                                             Widgets::Surface::PrimaryPlate)});
}

} // namespace dungeon
