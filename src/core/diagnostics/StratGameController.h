#pragma once

#include "engine/scene/Component.h"

namespace dungeon {

// A day counter from before the schedule existed. It calls the game over on the fifth day that it sees.
class StratGameController : public engine::Component {
protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void CountDay();
};

} // namespace dungeon
