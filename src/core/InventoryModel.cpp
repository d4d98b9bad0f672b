/*
 * Keeps the backpack's slots and reports changes through BackpackChanged. Initialize creates the
 * process-wide model and registers it for pickup requests, which OnPickupRequested answers with
 * the number that did not fit. Items also exist as plain counts by id in the run record: CountId
 * adds up both stores, and ConsumeId draws on the slots first.
 */
#include "core/InventoryModel.h"

#include "board/ItemData.h"
#include "core/Events.h"
#include "core/RunStateManager.h"
#include "core/Saturate.h"

namespace dungeon {

namespace {

std::optional<InventoryModel>& Backpack() {
    return engine::ProcessState<std::optional<InventoryModel>>();
}

bool Holds(const ItemStack& slot, int itemId) {
    return slot.data && slot.data->id == itemId;
}

int* PlainCount(int itemId) {
    const auto& run = RunStateManager::Instance().run;
    return run ? run->itemInventory.Find(itemId) : nullptr;
}

} // namespace

void InventoryModel::Initialize(int capacity, int maxStack) {
    // The event keeps the address of the model inside the optional, so the model must not be moved
    // or replaced afterwards.
    if (!Backpack())
        ItemPickupRequested::Register(&Backpack().emplace(capacity, maxStack), &InventoryModel::OnPickupRequested);
}

InventoryModel* InventoryModel::Instance() {
    return Backpack() ? &*Backpack() : nullptr;
}

InventoryModel::InventoryModel(int capacity, int maxStack) : _slots(capacity), _maxStack(maxStack) {}

ItemStack* InventoryModel::GetSlot(int index) {
    return index >= 0 && index < Capacity() ? &_slots[index] : nullptr;
}

// Works in two passes: with stacks of at most 10 and a slot that holds 8 of the item, adding 5
// pours 2 into that slot, then 3 into the first empty one, and returns 0. A negative quantity
// counts as 0. The notification goes out even if nothing fitted.
int InventoryModel::AddItem(ItemStack stack) {
    if (stack.IsEmpty())
        return 0;
    int remaining = std::max(stack.quantity, 0);
    const auto pourInto = [&](ItemStack& slot) {
        const int poured = std::min(remaining, _maxStack - slot.quantity);
        // Once nothing remains, this leaves the empty slots without data; otherwise they would be
        // taken by an item with quantity 0.
        if (poured <= 0)
            return;
        if (slot.IsEmpty())
            slot.data = stack.data;
        slot.quantity += poured;
        remaining -= poured;
    };
    for (ItemStack& slot : _slots)
        if (Holds(slot, stack.data->id))
            pourInto(slot);
    for (ItemStack& slot : _slots)
        if (slot.IsEmpty())
            pourInto(slot);
    BackpackChanged::Trigger();
    return remaining;
}

int InventoryModel::AddItem(const ItemConfig& item, int quantity) {
    return AddItem({std::make_shared<ItemData>(ItemData::FromConfig(item)), quantity});
}

bool InventoryModel::RemoveItem(int slotIndex, int count) {
    ItemStack* slot = GetSlot(slotIndex);
    if (!slot || slot->IsEmpty())
        return false;
    // Asking for more than the stack holds empties it and still succeeds.
    slot->quantity -= count;
    if (slot->quantity <= 0)
        slot->Clear();
    BackpackChanged::Trigger();
    return true;
}

void InventoryModel::Clear() {
    for (ItemStack& slot : _slots)
        slot.Clear();
}

int InventoryModel::CountId(int itemId) const {
    const int* plain = PlainCount(itemId);
    return SaturatingAdd(plain ? *plain : 0, CountInSlots(itemId));
}

int InventoryModel::CountInSlots(int itemId) const {
    int count = 0;
    for (const ItemStack& slot : _slots)
        if (Holds(slot, itemId))
            count = SaturatingAdd(count, slot.quantity);
    return count;
}

// A unit taken from the run's plain count raises no BackpackChanged, as the slots stay the same.
bool InventoryModel::ConsumeId(int itemId) {
    for (int index = 0; index < Capacity(); ++index)
        if (Holds(_slots[index], itemId))
            return RemoveItem(index, 1);
    int* plain = PlainCount(itemId);
    if (!plain || *plain <= 0)
        return false;
    --*plain;
    return true;
}

void InventoryModel::OnPickupRequested(const ItemPickupData& request) {
    if (!request.data)
        return;
    const int leftover = AddItem({request.data, request.quantity});
    if (request.onResult)
        request.onResult(leftover);
}

} // namespace dungeon
