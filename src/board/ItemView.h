#pragma once

#include "board/Draggable.h"
#include "board/PlacedItem.h"
#include "engine/widgets/Image.h"

namespace dungeon {

class BackpackBoard;
class DecomposePanel;
class ShapeGraphic;

// A monster as it is seen on the board: its icon in every cell, inside one outline. A tap shows its details and a long
// press lifts it, to be moved, stored or decomposed. A ghost is the untouchable preview of a stored monster.
class ItemView : public Draggable, public engine::ClickHandler {
public:
    static constexpr float DragAlpha = 0.85f;

    ItemView() : Draggable(Swipe::Ignored) {}
    // A view on a new node, with no monster until Init.
    static ItemView& Create(engine::Node& parent, std::string name);
    static ItemView& CreateGhost(engine::Node& parent, ShapePtr def);

    // Makes a new monster and places it: at the preferred origin, or else the first that is free.
    void Init(ShapePtr def, BackpackBoard* board, int rotation, std::optional<engine::Vec2i> preferredOrigin = {});
    // An empty uid keeps the present one.
    void SetInstanceState(const std::string& uid, bool evolved, int usedDay, const std::string& evolutionKind);
    void SetRotationSilently(int rotation);
    void Rebuild();

    PlacedItem* Item() const { return _item.get(); }
    bool IsGhost() const { return _isGhost; }

    // Finishes a placement made from the storage.
    void StageFromStorage();
    // Moves the monster, with its state, into the storage whatever its capacity, and destroys the view.
    void SendToStorage();
    // Takes the monster off the board and destroys the view.
    void Discard();
    // A dragged monster returns to where it was lifted.
    void CancelPlacement() { CancelDrag(); }

    void OnClick(const engine::Pointer& pointer) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    bool TakesPress() const override { return CanEdit(); }
    bool CanLift() const override { return CanEdit(); }
    void OnLift(const engine::PointerState& pointer) override;
    void OnFollow(engine::Vec2 point) override;
    bool CanRotate() const override { return _item->Def->CanRotate; }
    void OnRotate() override;
    void OnDrop(engine::Vec2 point, bool inCancelBand) override;
    void OnAbort() override;

private:
    void Adopt(ShapePtr def, int rotation);
    bool CanEdit() const;
    void LeaveDragLayer();
    void PutBack();
    void DropInCancelBand();
    void DropOnDecomposeSlot(DecomposePanel& panel);
    void DropOnStorage();

    engine::Handle<BackpackBoard> _board;
    std::unique_ptr<PlacedItem> _item;
    bool _isGhost = false;
    engine::Handle<engine::Node> _cellRoot;
    std::vector<engine::Handle<engine::Image>> _shapeCells;
    engine::Handle<ShapeGraphic> _body;
    engine::Handle<ShapeGraphic> _edge;

    engine::Handle<engine::Node> _originalParent;
    engine::Vec2i _originalOrigin;
    int _originalRotation = 0;
    // Which of the monster's cells is under the finger.
    engine::Vec2i _grabCellOffset;
    // Where a drop would put it; none when it does not fit there.
    std::optional<engine::Vec2i> _targetOrigin;
};

} // namespace dungeon
