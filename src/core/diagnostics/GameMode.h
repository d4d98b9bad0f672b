#pragma once

#include "engine/ProcessState.h"
#include "engine/scene/Component.h"

namespace dungeon {

// Holds the day counter's count, which is never reset and has nothing to do with the run's day.
class GameMode : public engine::Component {
public:
    static int& Day() { return engine::ProcessState<Counter>().day; }

private:
    struct Counter {
        int day = 0;
    };
};

} // namespace dungeon
