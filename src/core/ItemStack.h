#pragma once

#include <functional>
#include <memory>
#include <string>

namespace dungeon {

struct ItemData;
using ItemDataPtr = std::shared_ptr<const ItemData>;

// Some of one kind of item, such as a slot of the backpack holds.
struct ItemStack {
    ItemDataPtr data;
    int quantity = 0;

    bool IsEmpty() const { return !data; }
    void Clear() { *this = {}; }

    // Empty for an empty stack.
    std::string iconAddress() const;
    std::string itemName() const;
    std::string description() const;
};

// Items offered to the backpack.
struct ItemPickupData {
    ItemDataPtr data;
    int quantity = 0;
    std::function<void(int leftover)> onResult;
};

// What the item pop-up is opened with. An empty callback is an action that it does not offer.
struct ItemActionData {
    ItemDataPtr data;
    std::function<void()> onDrop;
    std::function<void()> onUse;
};

} // namespace dungeon
