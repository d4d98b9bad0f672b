/*
 * Carries a stored monster from its slot to the board as one drag. A press resolves the panel,
 * board and drag layer; a lift makes a ghost from the slot's shape; each move tests the cell under
 * the finger and tints the footprint. A drop tears the ghost down, then creates the real view and
 * asks the panel for the purchase. The target cell, its validity and the rotation outlive the
 * ghost, because the drop still needs them after the teardown.
 */
#include "board/ShopSlotDragger.h"

#include "board/BackpackBoard.h"
#include "board/ItemView.h"
#include "board/Preparation.h"
#include "board/ShopPanel.h"
#include "board/TouchDragOverlay.h"
#include "engine/Log.h"

namespace dungeon {

using namespace engine;

bool ShopSlotDragger::IsAnyDragging() {
    // With no drag running the owner is null, and the cast of null gives null, hence false.
    return dynamic_cast<const ShopSlotDragger*>(TouchDragOverlay::Owner()) != nullptr;
}

bool ShopSlotDragger::TakesPress() {
    ResolveDragContext();
    return true;
}

void ShopSlotDragger::ResolveDragContext() {
    // The current board is taken afresh at each press, while the panel and drag layer are looked
    // up only when empty.
    if (BackpackBoard* board = BackpackBoard::Instance())
        Board = board;
    if (!Panel)
        Panel = GetNode().GetInParents<ShopPanel>();
    if (!DragLayer && Board)
        DragLayer = Board->GetOrCreateDragLayer();
}

bool ShopSlotDragger::IsBoardReady() const {
    return Panel && Board && DragLayer && !Preparation::IsBoardLocked();
}

bool ShopSlotDragger::CanLift() const {
    return IsBoardReady() && Panel->GetSlotShape(SlotIndex) && Panel->CanBuy(SlotIndex);
}

void ShopSlotDragger::OnRefused() {
    if (!IsBoardReady() || Board->IsEditing())
        return;
    // These tests follow the order of CanLift, so CanBuy is the only condition left for the last
    // branch.
    if (!Panel->GetSlotData(SlotIndex))
        Log::Warning("data 为空，GetSlotData 返回 null");
    else if (!Panel->GetSlotShape(SlotIndex))
        Log::Warning("shape 为空，检查 JSON 的 shapeId 和 ShapeDatabase");
    else
        Log::Warning("CanBuy 为 false，库存不足");
}

void ShopSlotDragger::OnLift(const PointerState&) {
    const MonsterInstance& monster = *Panel->GetSlotInstance(SlotIndex);
    // Kept so that the drop can tell whether the slot still holds the same monster.
    _sourceUid = monster.uid;
    _rotation = 0;
    _targetOrigin.reset();
    SetListScrolling(false);
    _ghost =
        ItemView::CreateGhost(*DragLayer, Panel->GetSlotShape(SlotIndex), {.CellSize = CellSize, .Spacing = Spacing});
    _ghost->SetInstanceState(monster.uid, monster.evolved, monster.usedDay, monster.evolutionKind);
}

void ShopSlotDragger::OnFollow(Vec2 point) {
    BackpackBoard& board = *Board;
    const ItemShapeDefinition& shape = *_ghost->Def;
    _ghost->GetNode().SetScreenPosition(point);

    const std::optional<Vec2i> coord = board.ScreenToBoardCoord(point);
    _targetValid = coord && board.CanPlace(shape, *coord, _rotation);
    // Off the board the last cell is kept, so the footprint stays there in InvalidColor instead of
    // vanishing.
    if (coord)
        _targetOrigin = coord;
    // Repainting comes before tinting, or the colours of the previous footprint would stay behind.
    board.RepaintCells();
    if (!_targetOrigin)
        return;
    for (BackpackCell* cell : board.CellsUnder(shape, *_targetOrigin, _rotation))
        cell->Image->color = _targetValid ? ValidColor : InvalidColor;
}

bool ShopSlotDragger::CanRotate() const {
    return _ghost && _ghost->Def->CanRotate;
}

void ShopSlotDragger::OnRotate() {
    _rotation = QuarterTurnFrom(_rotation);
    _ghost->SetRotationSilently(_rotation);
}

void ShopSlotDragger::OnDrop(Vec2, bool inCancelBand) {
    OnAbort();
    if (_targetValid && !inCancelBand)
        PlaceOnBoard();
}

void ShopSlotDragger::PlaceOnBoard() {
    const MonsterInstance* monster = Panel->GetSlotInstance(SlotIndex);
    if (!monster || monster->uid != _sourceUid)
        return;
    // The view exists before the purchase: a failed creation costs nothing, and a refused purchase
    // discards the view again.
    ItemView* view =
        Board->CreateItemOnBoard(Panel->GetSlotShape(SlotIndex), *_targetOrigin, _rotation, ItemViewTemplate);
    if (!view)
        return;
    view->SetInstanceState(monster->uid, monster->evolved, monster->usedDay, monster->evolutionKind);
    if (Panel->TryBuyForDrag(SlotIndex))
        view->StageFromStorage();
    else
        view->Discard();
}

void ShopSlotDragger::OnAbort() {
    // The member is emptied before the discard, so a second call finds no ghost to discard.
    if (ItemView* ghost = std::exchange(_ghost, nullptr))
        ghost->Discard();
    SetListScrolling(true);
    if (Board)
        Board->RepaintCells();
}

void ShopSlotDragger::SetListScrolling(bool enabled) {
    if (auto* list = GetNode().GetInParents<ScrollView>())
        list->SetEnabled(enabled);
}

} // namespace dungeon
