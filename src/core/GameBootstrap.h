#pragma once

#include "engine/scene/Component.h"

namespace dungeon {

// Starts the systems with the game scene, boots the story one frame later, and saves the run when the application
// quits.
class GameBootstrap : public engine::Component {
public:
    explicit GameBootstrap(bool newGameOnStart = false) : _newGameOnStart(newGameOnStart) {}

    void InitGame();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    engine::Routine BootNextFrame();

    bool _newGameOnStart;
    bool _inited = false;
};

} // namespace dungeon
