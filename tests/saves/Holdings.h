#pragma once

#include "playtest/Sight.h"

#include <map>

struct SavedGame;

// The player's coins, items and monsters, as the running game shows them or as a save holds them.
struct Holdings {
    static Holdings Live();
    static Holdings Of(const SavedGame& save);

    int Count(int itemId) const { return items.contains(itemId) ? items.at(itemId) : 0; }
    // One line, which is the same for the same holdings.
    std::string Text() const;

    int cash = 0;
    std::map<int, int> items;
    playtest::Roster monsters;
};
