#pragma once

#include "core/ItemStack.h"
#include "engine/scene/Component.h"

namespace dungeon {

// Items lying in a scene. They go into the backpack when a node tagged "Player" runs into them.
class Item : public engine::Component {
public:
    explicit Item(ItemDataPtr data, int quantity = 1) : _data(std::move(data)), _quantity(quantity) {}

    bool DestroyOnPickupComplete = false;

    int Quantity() const { return _quantity; }
    void Pickup();
    void PlayerAddItem() { Pickup(); }

protected:
    void OnCollision(engine::Node& other) override;

private:
    void KeepLeftover(int leftover);

    ItemDataPtr _data;
    int _quantity;
};

} // namespace dungeon
