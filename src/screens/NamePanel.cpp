/*
 * Shows a name beside the pointer, hidden at first and moved on every update; opening it with
 * anything but a std::string does nothing.
 */
#include "screens/NamePanel.h"

#include "engine/Input.h"

namespace dungeon {

using namespace engine;

void NamePanel::OnCreate() {
    PanelBase::OnCreate();
    Hide();
}

void NamePanel::OnOpen(const std::any& data) {
    const auto* name = std::any_cast<std::string>(&data);
    if (!name)
        return;
    _view.itemNameText->text = *name;
    PanelBase::OnOpen(data);
    // Placed at once, so it does not first appear at its old position.
    FollowPointer();
}

void NamePanel::FollowPointer() {
    GetNode().SetScreenPosition(Input::PointerPosition() + _view.offset);
}

} // namespace dungeon
