#pragma once

#include "engine/scene/Component.h"

namespace dungeon {

// Keeps the game's option callbacks registered for as long as the game scene lives.
class DialogueCallbackBootstrap : public engine::Component {
protected:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace dungeon
