/*
 * Rebuilds the list of overlapped colliders on each update and reports those that were not in the
 * previous list.
 */
#include "engine/scene/Collider.h"

#include "engine/scene/Stage.h"

#include <algorithm>

namespace engine {

void Collider::OnUpdate() {
    // An overlap that lasts is in both lists and reported once.
    const std::vector<Handle<Collider>> before = std::exchange(_touching, {});
    for (Collider* other : Scenes::FindAll<Collider>()) {
        if (other == this || !other->IsLive() || !GetNode().ScreenBounds().Overlaps(other->GetNode().ScreenBounds()))
            continue;
        _touching.emplace_back(other);
        if (std::ranges::find(before, other, &Handle<Collider>::Get) == before.end())
            Stage::NotifyCollision(GetNode(), other->GetNode());
    }
}

} // namespace engine
