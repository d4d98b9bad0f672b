/*
 * Answers the back key by having the panel manager close the panel.
 */
#include "ui/DismissiblePanel.h"

#include "ui/UIManager.h"

namespace dungeon {

bool DismissiblePanel::OnEscapePressed() {
    CloseSelf();
    return true;
}

void DismissiblePanel::CloseSelf() {
    UIManager::Instance()->Close(this);
}

} // namespace dungeon
