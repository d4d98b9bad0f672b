#pragma once

#include "core/ConfigDatabase.h"
#include "core/RunState.h"
#include "engine/scene/Node.h"

#include <optional>
#include <string>
#include <vector>

namespace dungeon {
class NarrativeSystem;
class PlacedItem;
} // namespace dungeon

namespace playtest {

struct Spot {
    engine::Vec2i origin;
    int rotation = 0;

    friend bool operator==(const Spot&, const Spot&) = default;
};

// A monster that the player owns, or thinks of buying.
struct Monster {
    std::string uid;
    int id = 0;
    bool evolved = false;
    std::string evolutionKind;
    bool resting = false;
    // None off the board.
    std::optional<Spot> spot;
};

using Roster = std::vector<Monster>;

// Whatever has the player's attention: an overlay, the top panel or the title.
struct Front {
    // A panel's class name, or one of the names below.
    std::string name;
    // None for a cue.
    engine::Node* node = nullptr;

    static constexpr const char* Title = "Title";
    static constexpr const char* Question = "Question";
    static constexpr const char* Tutorial = "Tutorial";
    static constexpr const char* Help = "Help";
    static constexpr const char* Cue = "Cue";
};

// What the player reads of the game in order to decide. Nothing here changes it.
namespace Sight {

Front InFront();
// The first active node of that name below the root, or none.
engine::Node* Find(engine::Node& root, std::string_view name);
// The live components of that class below the root, in tree order.
template <class T>
std::vector<T*> AllLive(const engine::Node& root) {
    std::vector<T*> found = root.GetAllInChildren<T>();
    std::erase_if(found, [](const T* component) { return !component->IsLive() || component->GetNode().IsDoomed(); });
    return found;
}

bool InGameScene();

// The rest is for the game scene only.
const dungeon::RunState& Run();
const dungeon::ConfigDatabase& Config();
// None in the game without a story.
const dungeon::NarrativeSystem* Story();
int VisitorId();
int ItemCount(int itemId);
// Only what the backpack's slots show: without a story the run's own items never reach them.
int BackpackCount(int itemId);
// How many the shop has left today.
int Stock(int itemId);
// On the board, in the decompose slot and in the storage.
Roster OwnedMonsters();
Roster MonstersOnBoard();
engine::Vec2 CellCentre(engine::Vec2i cell);

} // namespace Sight

} // namespace playtest
