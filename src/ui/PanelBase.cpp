/*
 * Switches a screen's node on and off together with its open flag.
 */
#include "ui/PanelBase.h"

namespace dungeon {

void PanelBase::OnOpen(const std::any&) {
    GetNode().SetActive(true);
    _isOpen = true;
}

void PanelBase::OnClose() {
    _isOpen = false;
    GetNode().SetActive(false);
}

std::function<void()> PanelBase::CallbackIn(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing.
    const auto* callback = std::any_cast<std::function<void()>>(&data);
    return callback ? *callback : nullptr;
}

} // namespace dungeon
