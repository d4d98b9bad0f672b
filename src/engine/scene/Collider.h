#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {

// Makes the node's rectangle solid: when it begins to overlap another collider, its components get OnCollision.
class Collider : public Component {
protected:
    void OnUpdate() override;
    void OnDisable() override { _touching.clear(); }

private:
    std::vector<Handle<Collider>> _touching;
};

} // namespace engine
