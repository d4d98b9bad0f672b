#pragma once

#include "engine/Application.h"
#include "engine/scene/Component.h"

namespace dungeon {

// Quits at once, without asking, when its key goes down.
class QuitGameOnKeypress : public engine::Component {
public:
    engine::Key key = engine::Key::Back;

protected:
    void OnUpdate() override {
        if (engine::Input::WentDown(key))
            engine::Application::Current().Quit();
    }
};

} // namespace dungeon
