#pragma once

#include "narrative/NarrativeRuntime.h"
#include "playtest/Sight.h"

namespace playtest {

// Knows what a choice leads to, as somebody who has played before does. It tries the choice out on a copy of the story.
class Foresight {
public:
    // What happens between a choice and the next one.
    struct Outcome {
        // By adventurer id.
        std::map<int, dungeon::SevenStats> shifts;
        int actionPointsSpent = 0;
        bool backAtReception = false;
        // Somebody dies, or half the cash goes.
        bool ruinous = false;
    };

    Foresight();

    // The choice is one that the game's story offers now.
    Outcome Try(const dungeon::DialogueOption& option, bool checksSucceed);

private:
    void Record(const std::string& tag);

    dungeon::NarrativeRuntime _copy;
    Outcome _outcome;
    bool _sceneIsOver = false;
};

} // namespace playtest
