/*
 * Holds one shop offer while its pop-up is open and closes it after either choice; paying and
 * delivery belong to the callback that came with the offer.
 */
#include "board/ShopItemActionPanel.h"

#include "board/TouchInputMode.h"
#include "core/EconomySystem.h"
#include "core/SystemManager.h"
#include "screens/DescriptionPanel.h"
#include "ui/UIManager.h"

namespace dungeon {

void ShopItemActionPanel::OnInit() {
    _view.examineButton->clicked.Connect(this, &ShopItemActionPanel::Examine);
    _view.buyButton->clicked.Connect(this, &ShopItemActionPanel::Buy);
}

void ShopItemActionPanel::OnOpen(const std::any& data) {
    PanelBase::OnOpen(data);
    OnRefresh(data);
    const EconomySystem* economy = SystemManager::Instance().Economy();
    // Cash equal to the price is enough; without an offer or an economy the button is disabled.
    _view.buyButton->interactable = _currentData && economy && economy->Cash() >= _currentData->price;
}

void ShopItemActionPanel::OnRefresh(const std::any& data) {
    if (const auto* offer = std::any_cast<ShopActionData>(&data))
        _currentData = *offer;
    TouchInputMode::PlaceMenu(GetNode());
}

void ShopItemActionPanel::OnClose() {
    _currentData.reset();
    PanelBase::OnClose();
}

void ShopItemActionPanel::Examine() {
    if (!_currentData)
        return;
    UIManager::Instance()->Open<DescriptionPanel>(_currentData->data);
    CloseSelf();
}

void ShopItemActionPanel::Buy() {
    // Called through a copy, which outlives a reset of the offer by OnClose during the purchase.
    if (const auto buy = _currentData ? _currentData->onBuy : nullptr)
        buy();
    CloseSelf();
}

} // namespace dungeon
