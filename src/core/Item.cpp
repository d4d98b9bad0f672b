/*
 * Offers an item in the scene to the backpack through an event and keeps what did not fit.
 */
#include "core/Item.h"

#include "core/Events.h"
#include "engine/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

using namespace engine;

namespace dungeon {

void Item::OnCollision(Node& other) {
    if (other.tag == "Player")
        Pickup();
}

void Item::Pickup() {
    if (!_data) {
        Log::Warning("[Item] {} 没有配置 ItemData", GetNode().name);
        return;
    }
    // The answer arrives in KeepLeftover, unless this item is gone by then.
    ItemPickupRequested::Trigger({_data, _quantity, WhileAlive(this, &Item::KeepLeftover)});
}

// With 5 offered and 2 left over, the item stays with 2.
void Item::KeepLeftover(int leftover) {
    if (leftover > 0)
        _quantity = leftover;
    else if (DestroyOnPickupComplete)
        GetNode().Destroy();
}

} // namespace dungeon
