#pragma once

#include <string>

namespace dungeon {

// The form of an item asset that changes a statistic. No item of the game has this form, and using one has no effect.
struct ItemSo {
    enum class StatToChange { NONE, HP, MP };
    enum class AttributesToChange { None, Attack };

    std::string itemName;
    StatToChange statToChange = StatToChange::NONE;
    int amountToChangeStat = 0;
    AttributesToChange attributes = AttributesToChange::None;
    int amountToChangeAttrinute = 0;

    void UseItem() const {}
};

} // namespace dungeon
