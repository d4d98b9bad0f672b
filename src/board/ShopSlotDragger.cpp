#include "board/ShopSlotDragger.h"

#include "board/BackpackBoard.h"
#include "board/ItemView.h"
#include "board/ShopPanel.h"
#include "board/TouchDragOverlay.h"
#include "engine/Log.h"

namespace dungeon {

using namespace engine;

ShopSlotDragger::ShopSlotDragger(ShopPanel& panel, int slotIndex)
    : Draggable(Swipe::Scrolls), _panel(panel), _slotIndex(slotIndex) {}

bool ShopSlotDragger::IsAnyDragging() {
    return dynamic_cast<const ShopSlotDragger*>(TouchDragOverlay::Owner()) != nullptr;
}

bool ShopSlotDragger::CanLift() const {
    BackpackBoard* board = BackpackBoard::Instance();
    return board && board->GetOrCreateDragLayer() && _panel->GetSlotShape(_slotIndex) && _panel->CanBuy(_slotIndex);
}

void ShopSlotDragger::OnRefused() {
    if (!_panel->GetSlotData(_slotIndex))
        Log::Warning("data 为空，GetSlotData 返回 null");
    else if (!_panel->GetSlotShape(_slotIndex))
        Log::Warning("shape 为空，检查 JSON 的 shapeId 和 ShapeDatabase");
    else if (!_panel->CanBuy(_slotIndex))
        Log::Warning("CanBuy 为 false，库存不足");
}

void ShopSlotDragger::OnLift(const PointerState&) {
    const MonsterInstance& monster = *_panel->GetSlotInstance(_slotIndex);
    _sourceUid = monster.uid;
    _rotation = 0;
    _targetOrigin.reset();
    SetListScrolling(false);
    _ghost =
        ItemView::CreateGhost(*BackpackBoard::Instance()->GetOrCreateDragLayer(), _panel->GetSlotShape(_slotIndex));
    _ghost->SetInstanceState(monster.uid, monster.evolved, monster.usedDay, monster.evolutionKind);
}

void ShopSlotDragger::OnFollow(Vec2 point) {
    BackpackBoard& board = *BackpackBoard::Instance();
    const ItemShapeDefinition& shape = *_ghost->Item()->Def;
    _ghost->GetNode().SetScreenPosition(point);

    const std::optional<Vec2i> coord = board.ScreenToBoardCoord(point);
    _targetValid = coord && board.CanPlace(shape, *coord, _rotation);
    if (coord)
        _targetOrigin = coord;
    board.RepaintCells();
    if (!_targetOrigin)
        return;
    for (BackpackCell* cell : board.CellsUnder(shape, *_targetOrigin, _rotation))
        cell->Image->color = _targetValid ? ValidColor : InvalidColor;
}

bool ShopSlotDragger::CanRotate() const {
    return _ghost && _ghost->Item()->Def->CanRotate;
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
    const MonsterInstance* monster = _panel->GetSlotInstance(_slotIndex);
    if (!monster || monster->uid != _sourceUid)
        return;
    ItemView* view =
        BackpackBoard::Instance()->CreateItemOnBoard(_panel->GetSlotShape(_slotIndex), *_targetOrigin, _rotation);
    if (!view)
        return;
    view->SetInstanceState(monster->uid, monster->evolved, monster->usedDay, monster->evolutionKind);
    if (_panel->TryBuyForDrag(_slotIndex))
        view->StageFromStorage();
    else
        view->Discard();
}

void ShopSlotDragger::OnAbort() {
    if (ItemView* ghost = std::exchange(_ghost, nullptr))
        ghost->Discard();
    SetListScrolling(true);
    if (BackpackBoard* board = BackpackBoard::Instance())
        board->RepaintCells();
}

void ShopSlotDragger::SetListScrolling(bool enabled) {
    if (auto* list = GetNode().GetInParents<ScrollView>())
        list->SetEnabled(enabled);
}

} // namespace dungeon
