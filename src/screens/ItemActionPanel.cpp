/*
 * Runs the item pop-up: opening or refreshing stores the actions, sizes the menu and places it,
 * and each button acts on them and closes it. Closing clears the stored actions, so a handler must
 * take what it needs first.
 */
#include "screens/ItemActionPanel.h"

#include "board/TouchInputMode.h"
#include "screens/DescriptionPanel.h"
#include "ui/UIManager.h"

namespace dungeon {

void ItemActionPanel::OnInit() {
    _view.examineButton->clicked.Connect(this, &ItemActionPanel::Examine);
    _view.dropButton->clicked.Connect(this, &ItemActionPanel::Drop);
    _view.useButton->clicked.Connect(this, &ItemActionPanel::Use);
}

void ItemActionPanel::OnOpen(const std::any& data) {
    PanelBase::OnOpen(data);
    OnRefresh(data);
}

void ItemActionPanel::OnRefresh(const std::any& data) {
    // Data of another type leaves the current actions in place.
    if (const auto* actions = std::any_cast<ItemActionData>(&data))
        _currentData = *actions;
    // Its size comes first, or the taller form could be placed partly off the screen.
    Arrange(_currentData && _currentData->onUse);
    TouchInputMode::PlaceMenu(GetNode());
}

void ItemActionPanel::OnClose() {
    _currentData.reset();
    PanelBase::OnClose();
}

void ItemActionPanel::Examine() {
    if (!_currentData || !_currentData->data)
        return;
    // Opened before closing, since the item passed on belongs to _currentData.
    UIManager::Instance()->Open<DescriptionPanel>(*_currentData->data);
    CloseSelf();
}

void ItemActionPanel::Drop() {
    if (const auto drop = _currentData ? _currentData->onDrop : nullptr)
        drop();
    CloseSelf();
}

void ItemActionPanel::Use() {
    // Copied out because closing resets _currentData; the action then runs with the pop-up already
    // closed.
    const auto use = _currentData ? _currentData->onUse : nullptr;
    CloseSelf();
    if (use)
        use();
}

} // namespace dungeon
