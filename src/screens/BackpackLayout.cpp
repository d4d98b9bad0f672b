/*
 * Builds the backpack window: a scrolling grid of item slots, a hint below it and a close button.
 * The slots are made empty here, and the panel binds and fills them later.
 */
#include "screens/BackpackPanel.h"

#include "board/ItemSlot.h"
#include "ui/GuideTopicAnchor.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;

BackpackPanel& BackpackPanel::Build(Node& parent) {
    constexpr int SlotCount = 20;
    Node& root = parent.AddChild("BackpackPanel");
    Node& window = Widgets::AddWindow(Widgets::AddStage(root), "Window", Theme::LeftColumn, "背包").node;
    Node& grid =
        *Widgets::AddScrollView(window, "Slots", Placement::Stretch({18, 18, Theme::HeaderHeight + 8, 88})).content;
    grid.Add<GridLayout>(Vec2{142, 142}, Vec2{8, 8});
    grid.Add<HeightFitter>();
    Widgets::AddLabel(window, "Hint", Placement::BottomStrip(56, 28), "备战时，长按深渊残质拖到魔物上可进化",
                      {.color = Theme::Muted});

    // One empty sprite is loaded for the whole panel, which passes it to each slot on binding and
    // on refreshing.
    View view{.emptySprite = ItemSlot::LoadEmptySprite(), .closeButton = Widgets::AddCloseButton(window)};
    // Node names count from 1 but the panel binds indices from 0, so "BackpackSlot_1" shows
    // inventory slot 0.
    for (int number = 1; number <= SlotCount; ++number)
        view.itemSlots.emplace_back(ItemSlot::Build(grid, "BackpackSlot_" + std::to_string(number), {}, false));
    GuideTopicAnchor::AddTo(window, "backpack", {"Slots", "Hint"});
    return root.Add<BackpackPanel>(std::move(view));
}

} // namespace dungeon
