#pragma once

#include "board/Draggable.h"
#include "board/ItemViewTemplate.h"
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
    ItemView(ItemViewTemplate look, bool isGhost)
        : Draggable(Swipe::Ignored), _look(std::move(look)), _isGhost(isGhost) {}
    // A view on a new node, with no monster until Init.
    static ItemView& Create(engine::Node& parent, std::string name, const ItemViewTemplate& look = {});
    static ItemView& CreateGhost(engine::Node& parent, ShapePtr def, const ItemViewTemplate& look);

    // A view that has a shape and no monster makes one when it is next drawn.
    ShapePtr Def;
    // By default the scene's, and none for a ghost.
    engine::Handle<BackpackBoard> Board;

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
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    bool TakesPress() override { return CanEdit(); }
    bool TapSurvivesCancel() const override { return false; }
    bool CanLift() const override { return CanEdit(); }
    void OnLift(const engine::PointerState& pointer) override;
    void OnFollow(engine::Vec2 point) override;
    bool CanRotate() const override { return Def->CanRotate; }
    void OnRotate() override;
    void OnDrop(engine::Vec2 point, bool inCancelBand) override;
    void OnAbort() override;

private:
    // None without a shape.
    PlacedItem* EnsureItem();
    float Pitch() const { return _look.CellSize + _look.Spacing; }
    void ArrangeCells(engine::Color light);
    void TraceOutline(engine::Color light);
    bool CanEdit() const;
    void LeaveDragLayer();
    void PutBack();
    void DropInCancelBand();
    void DropOnDecomposeSlot(DecomposePanel& panel);
    void DropOnStorage();

    ItemViewTemplate _look;
    bool _isGhost;
    std::unique_ptr<PlacedItem> _item;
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
