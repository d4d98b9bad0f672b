#pragma once

#include "board/Draggable.h"
#include "board/ItemViewTemplate.h"

#include <optional>
#include <string>

namespace dungeon {

class BackpackBoard;
class ItemView;
class ShopPanel;

// Lets a stored monster be dragged from its slot onto the board. A ghost follows the finger; the monster itself stays
// in the storage until it is dropped where it fits.
class ShopSlotDragger : public Draggable {
public:
    ShopSlotDragger() : Draggable(Swipe::Scrolls) {}

    int SlotIndex = 0;
    // By default the shop around the slot, the scene's board and the board's drag layer.
    engine::Handle<ShopPanel> Panel;
    engine::Handle<BackpackBoard> Board;
    engine::Handle<engine::Node> DragLayer;
    // Of the view that a drop puts on the board.
    dungeon::ItemViewTemplate ItemViewTemplate;
    // Of the ghost.
    float CellSize = Theme::CellSize;
    float Spacing = Theme::CellSpacing;
    engine::Color ValidColor = Theme::Fits.WithAlpha(0.9f);
    engine::Color InvalidColor = Theme::Blocked.WithAlpha(0.9f);

    static bool IsAnyDragging();
    static void CancelAllDrags() { CancelAll<ShopSlotDragger>(); }

protected:
    bool TakesPress() override;
    bool CanLift() const override;
    void OnRefused() override;
    void OnLift(const engine::PointerState& pointer) override;
    void OnFollow(engine::Vec2 point) override;
    bool CanRotate() const override;
    void OnRotate() override;
    void OnDrop(engine::Vec2 point, bool inCancelBand) override;
    void OnAbort() override;

private:
    void ResolveDragContext();
    // Nothing but the slot's contents can stand in the way of a drag.
    bool IsBoardReady() const;
    void PlaceOnBoard();
    void SetListScrolling(bool enabled);

    engine::Handle<ItemView> _ghost;
    std::string _sourceUid;
    // The cell that the finger was last over.
    std::optional<engine::Vec2i> _targetOrigin;
    bool _targetValid = false;
    int _rotation = 0;
};

} // namespace dungeon
