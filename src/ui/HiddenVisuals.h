#pragma once

#include "engine/scene/Scenes.h"
#include "ui/PanelBase.h"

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
    // Every screen of those classes in the scene, open or not.
    template <class... Classes>
    void HideScreens() {
        for (const PanelBase* panel : engine::Scenes::FindAll<PanelBase>())
            if (IsAnyOf<Classes...>(panel))
                Hide(panel->GetNode());
    }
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
