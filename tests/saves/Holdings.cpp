/*
 * Brings the running game and a save file into one form, so that tests can compare them by their
 * text. Live asks the game through Sight, while Of adds up the run record and the narrative record
 * inside it. An item or monster can be kept in more than one place, and both ways must cover the
 * same places for the texts to agree.
 */
#include "saves/Holdings.h"

#include "saves/SavedGame.h"

#include <fmt/format.h>

#include <set>

using namespace dungeon;
using namespace playtest;

Holdings Holdings::Live() {
    Holdings holdings{.cash = Sight::Run().cash, .monsters = Sight::OwnedMonsters()};
    for (const auto& [id, item] : Sight::Config().Items)
        holdings.items[id] = Sight::ItemCount(id) + Sight::Run().itemInventory.ValueOr(id, 0);
    return holdings;
}

Holdings Holdings::Of(const SavedGame& save) {
    Holdings holdings{.cash = save.run.cash};
    for (const auto& [id, count] : save.run.itemInventory)
        holdings.items[id] += count;
    for (const InventorySlot& stack : save.story.inventory)
        holdings.items[stack.id] += stack.count;

    const int today = save.run.currentDay;
    // Only monsters on the board get a spot; the stored ones below have none, so moving one
    // between the two changes the text.
    for (const BoardSlot& slot : save.story.board)
        holdings.monsters.push_back({slot.uid, std::stoi(slot.shape), slot.evolved, slot.evolutionKind,
                                     slot.usedDay == today, Spot{{slot.x, slot.y}, slot.rotation}});
    for (const MonsterInstance& stored : save.story.storedInstances.value_or(std::vector<MonsterInstance>()))
        holdings.monsters.push_back(
            {stored.uid, stored.monsterId, stored.evolved, stored.evolutionKind, stored.usedDay == today});
    return holdings;
}

std::string Holdings::Text() const {
    // Sorting makes the order of the sources irrelevant, and equal parts are kept, since shortened
    // uids may coincide.
    std::multiset<std::string> parts;
    for (const auto& [id, count] : items)
        if (count != 0)
            parts.insert(fmt::format("item {} x{}", id, count));
    for (const auto& [uid, id, evolved, kind, resting, spot] : monsters)
        parts.insert(
            fmt::format("monster {} {:.6}{}{}{}{}", id, uid, evolved ? " evolved" : "", kind, resting ? " resting" : "",
                        spot ? fmt::format(" at {},{}/{}", spot->origin.x, spot->origin.y, spot->rotation) : ""));
    return fmt::format("{} coins; {}", cash, fmt::join(parts, "; "));
}
