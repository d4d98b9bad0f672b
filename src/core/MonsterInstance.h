#pragma once

#include "engine/Random.h"

#include <string>

namespace dungeon {

// One monster that the player owns, while it is off the board.
struct MonsterInstance {
    MonsterInstance() = default;
    explicit MonsterInstance(int monsterId) : uid(engine::Random::NewId()), monsterId(monsterId) {}

    std::string uid;
    bool evolved = false;
    int usedDay = -1; // when an adventurer was last sent to it
    std::string evolutionKind;
    int monsterId = 0;

    template <class Visit>
    void Fields(Visit& visit) {
        visit.NullWhenEmpty("uid", uid);
        visit("evolved", evolved);
        visit("usedDay", usedDay);
        visit("evolutionKind", evolutionKind);
        visit("monsterId", monsterId);
    }
};

} // namespace dungeon
