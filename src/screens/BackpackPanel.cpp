/*
 * Shows the inventory in the slots and offers actions for the item that is clicked. Whether a
 * callback came with the opening data decides the mode: with one, the lens can be used too, and
 * closing the panel calls it. The slots' click handlers are set on refresh and cleared on close.
 */
#include "screens/BackpackPanel.h"

#include "board/ItemSlot.h"
#include "core/Events.h"
#include "core/Ids.h"
#include "core/InventoryModel.h"
#include "core/SystemManager.h"
#include "narrative/NarrativeSystem.h"
#include "screens/DescriptionPanel.h"
#include "screens/ItemActionPanel.h"
#include "ui/UIManager.h"

namespace dungeon {

using namespace engine;

void BackpackPanel::OnInit() {
    BackpackChanged::Register(this, &BackpackPanel::RefreshSlots);
    DeselectAllRequested::Register(this, &BackpackPanel::DeselectAll);
    _view.closeButton->clicked.Connect(this, &BackpackPanel::CloseSelf);
    int index = 0;
    for (ItemSlot* slot : _view.itemSlots)
        slot->Bind(index++, _view.emptySprite);
}

void BackpackPanel::OnOpen(const std::any& data) {
    PanelBase::OnOpen(data);
    OnRefresh(data);
}

void BackpackPanel::OnRefresh(const std::any& data) {
    // Replaces the earlier callback, so a refresh without one also ends the reception mode.
    _onReturned = CallbackIn(data);
    RefreshSlots();
    for (ItemSlot* slot : _view.itemSlots)
        slot->OnLeftClickedOverride = WhileAlive(this, &BackpackPanel::OpenItemActions);
}

void BackpackPanel::OnClose() {
    UIManager::Instance()->Close<ItemActionPanel>();
    UIManager::Instance()->Close<DescriptionPanel>();
    for (ItemSlot* slot : _view.itemSlots)
        slot->OnLeftClickedOverride = nullptr;
    PanelBase::OnClose();
    // Runs last, when the panel has finished closing. The member is emptied first, so the callback
    // is called once and may open the backpack again with a new one.
    if (const std::function<void()> onReturned = std::exchange(_onReturned, nullptr))
        onReturned();
}

void BackpackPanel::RefreshSlots() {
    if (InventoryModel* backpack = InventoryModel::Instance())
        for (ItemSlot* slot : _view.itemSlots)
            slot->Refresh(backpack->GetSlot(slot->SlotIndex), _view.emptySprite);
}

void BackpackPanel::DeselectAll() {
    for (ItemSlot* slot : _view.itemSlots)
        slot->SetSelected(false);
}

void BackpackPanel::OpenItemActions(int index) {
    const ItemStack* stack = InventoryModel::Instance()->GetSlot(index);
    if (!stack || stack->IsEmpty())
        return;
    // The drop captures the index and not the stack, so it takes one item from whatever the slot
    // holds when it is chosen.
    ItemActionData actions{.data = stack->data,
                           .onDrop = [index] { InventoryModel::Instance()->RemoveItem(index, 1); }};
    const int id = stack->data->id;
    // The stimulant can be used at any time, the lens only while a callback is waiting. Other
    // items get no use action.
    if (id == ItemIds::Stimulant || (id == ItemIds::Lens && IsFunctionContext()))
        actions.onUse = WhileAlive(this, [this, id] { Use(id); });
    UIManager::Instance()->Open<ItemActionPanel>(actions);
}

void BackpackPanel::Use(int itemId) {
    NarrativeSystem* narrative = SystemManager::Instance().Narrative();
    // The backpack stays open when the story does not accept the item.
    if (narrative && narrative->UseBagItem(itemId))
        CloseSelf();
}

} // namespace dungeon
