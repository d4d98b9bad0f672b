#pragma once

#include "engine/scene/Component.h"

namespace dungeon {

// Makes the button on its node open the monster storage.
class OpenMonsterStorageButton : public engine::Component {
protected:
    void OnCreate() override;
};

} // namespace dungeon
