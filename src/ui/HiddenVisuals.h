#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {
class CanvasGroup;
}

namespace dungeon {

// Makes screens invisible and untouchable behind canvas groups without closing them, and later gives them back exactly
// what they had.
class HiddenVisuals {
public:
    // Hiding a node again keeps what was remembered the first time.
    void Hide(engine::Node& node);
    // The HUD, the preparation, shop, backpack and talk screens, and the board.
    void HideBusinessScreens();
    void Restore();

private:
    struct HiddenVisual {
        engine::Handle<engine::CanvasGroup> group;
        float alpha;
        bool interactable;
        bool blocks;
    };

    std::vector<HiddenVisual> _hidden;
};

} // namespace dungeon
