#pragma once

#include "core/ItemStack.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace dungeon {

struct ItemConfig;

// The backpack: a fixed row of slots that outlives the scenes. Counting and consuming also see the items that the run
// record holds outside it.
class InventoryModel : public engine::Tracked {
public:
    // Only the first call counts.
    static void Initialize(int capacity, int maxStack);
    static InventoryModel* Instance();

    InventoryModel(int capacity, int maxStack);

    int Capacity() const { return static_cast<int>(_slots.size()); }
    // None outside the row.
    ItemStack* GetSlot(int index);

    // Tops up the item's stacks before it takes empty slots. Returns how many did not fit.
    int AddItem(ItemStack stack);
    int AddItem(const ItemConfig& item, int quantity);
    bool RemoveItem(int slotIndex, int count);
    // Empties every slot, without a notification.
    void Clear();

    // What the slots hold and the run's plain count together.
    int CountId(int itemId) const;
    // Only what the slots hold.
    int CountInSlots(int itemId) const;
    bool ConsumeId(int itemId);
    // Items take effect through the screens and the story, so this does nothing.
    void UseItem(int /*slotIndex*/) {}

    void OnPickupRequested(const ItemPickupData& request);

private:
    std::vector<ItemStack> _slots;
    int _maxStack;
};

} // namespace dungeon
