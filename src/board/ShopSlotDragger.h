#pragma once

#include "board/Draggable.h"
#include "engine/Geometry.h"

#include <optional>
#include <string>

namespace dungeon {

class ItemView;
class ShopPanel;

// Lets a stored monster be dragged from its slot onto the board. A ghost follows the finger; the monster itself stays
// in the storage until it is dropped where it fits.
class ShopSlotDragger : public Draggable {
public:
    static constexpr engine::Color ValidColor{0.4f, 1, 0.4f, 0.9f};
    static constexpr engine::Color InvalidColor{1, 0.4f, 0.4f, 0.9f};

    ShopSlotDragger(ShopPanel& panel, int slotIndex);

    static bool IsAnyDragging();
    static void CancelAllDrags() { CancelAll<ShopSlotDragger>(); }

protected:
    bool CanLift() const override;
    void OnRefused() override;
    void OnLift(const engine::PointerState& pointer) override;
    void OnFollow(engine::Vec2 point) override;
    bool CanRotate() const override;
    void OnRotate() override;
    void OnDrop(engine::Vec2 point, bool inCancelBand) override;
    void OnAbort() override;

private:
    void PlaceOnBoard();
    void SetListScrolling(bool enabled);

    engine::Handle<ShopPanel> _panel;
    int _slotIndex;
    engine::Handle<ItemView> _ghost;
    std::string _sourceUid;
    // The cell that the finger was last over.
    std::optional<engine::Vec2i> _targetOrigin;
    bool _targetValid = false;
    int _rotation = 0;
};

} // namespace dungeon
