/*
 * Connects the button on the same node, if there is one, to the shop panel's storage view.
 */
#include "board/OpenMonsterStorageButton.h"

#include "board/ShopPanel.h"

namespace dungeon {

void OpenMonsterStorageButton::OnCreate() {
    if (auto* button = GetNode().Get<engine::Button>())
        button->clicked.Connect(this, &ShopPanel::OpenMonsterStorage);
}

} // namespace dungeon
