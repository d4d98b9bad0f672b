/*
 * Answers for an empty stack with empty strings, so callers can read a slot's texts without
 * checking for data first.
 */
#include "core/ItemStack.h"

#include "board/ItemData.h"

namespace dungeon {

std::string ItemStack::iconAddress() const {
    return data ? data->iconAddress : std::string();
}

std::string ItemStack::itemName() const {
    return data ? data->itemName : std::string();
}

std::string ItemStack::description() const {
    return data ? data->description : std::string();
}

} // namespace dungeon
