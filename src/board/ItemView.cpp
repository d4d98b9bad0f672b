/*
 * Draws a monster on the board and carries it through a drag. The view owns its PlacedItem, and
 * Rebuild redraws cells and outline from that item's rotation, evolution and last day of use.
 * OnLift takes the monster off the board and remembers where it was, OnFollow works out the target
 * cell, and OnDrop or OnAbort must then place it, store it, hand it over or put it back. Drops
 * that change the board end in CommitEdit, while putting back does not.
 */
#include "board/ItemView.h"

#include "audio/AudioManager.h"
#include "board/BackpackBoard.h"
#include "board/DecomposePanel.h"
#include "board/Preparation.h"
#include "board/ShapeGraphic.h"
#include "board/ShopPanel.h"
#include "board/TouchDragOverlay.h"
#include "core/MonsterStorageModel.h"
#include "engine/Log.h"
#include "screens/DescriptionPanel.h"
#include "screens/RouteSelectionPanel.h"
#include "ui/ToastManager.h"
#include "ui/UIManager.h"

namespace dungeon {

using namespace engine;

namespace {

constexpr float GhostAlpha = 0.75f;
constexpr Color RestingTint = Color::Grey(0.38f);
constexpr Color BodyShade = Color::Grey(0.36f);

// Positions count from the bottom-left corner, so cell (0, 0) sits exactly on it.
constexpr Placement FromCorner(Vec2 position = {}, Vec2 size = {}) {
    return Placement::Anchored(Anchor::BottomLeft, position, size);
}

} // namespace

ItemView& ItemView::Create(Node& parent, std::string name, const ItemViewTemplate& look) {
    return parent.AddChild(std::move(name), FromCorner()).Add<ItemView>(look, false);
}

ItemView& ItemView::CreateGhost(Node& parent, ShapePtr def, const ItemViewTemplate& look) {
    ItemView& ghost = parent.AddChild("Ghost_" + def->Id, FromCorner()).Add<ItemView>(look, true);
    auto& group = ghost.GetNode().GetOrAdd<CanvasGroup>();
    group.alpha = GhostAlpha;
    // ArrangeCells makes the cells catch the pointer, so the whole group has to be switched off
    // for it.
    group.blocksPointer = false;
    ghost.Def = std::move(def);
    ghost.Rebuild();
    return ghost;
}

// Without a board the monster is made and drawn but not placed. When no origin is free, the view
// stays registered with an unplaced monster and only a warning is logged.
void ItemView::Init(ShapePtr def, BackpackBoard* board, int rotation, std::optional<Vec2i> preferredOrigin) {
    if (!def)
        throw std::invalid_argument("A monster needs a shape.");
    Def = std::move(def);
    Board = board;
    // Dropping the old monster makes EnsureItem create another, with a fresh Uid.
    _item.reset();
    SetRotationSilently(rotation);
    if (!board)
        return;
    board->RegisterItem(this);
    if (const std::optional<Vec2i> origin = board->FindOrigin(*_item, preferredOrigin))
        board->PlaceItem(*_item, *origin, rotation);
    else
        Log::Warning("[ItemView] 没有空位放下 {}", Def->Id);
}

PlacedItem* ItemView::EnsureItem() {
    if (!_item && Def) {
        _item = std::make_unique<PlacedItem>(Def);
        _item->View = this;
    }
    return Item();
}

// Redraws because evolution selects the icon and the day of use decides the resting tint.
void ItemView::SetInstanceState(const std::string& uid, bool evolved, int usedDay, const std::string& evolutionKind) {
    if (!EnsureItem())
        return;
    if (!uid.empty())
        _item->Uid = uid;
    _item->Evolved = evolved;
    _item->UsedDay = usedDay;
    _item->EvolutionKind = evolutionKind;
    Rebuild();
}

// Changes the monster and its picture only; the board is not called.
void ItemView::SetRotationSilently(int rotation) {
    if (!EnsureItem())
        return;
    _item->Rotation = rotation;
    Rebuild();
}

void ItemView::Rebuild() {
    if (!Def || !EnsureItem())
        return;
    if (!_cellRoot) {
        _body = GetNode().AddChild("Body").Add<ShapeGraphic>(ShapeGraphic::Style::Body);
        _cellRoot = GetNode().AddChild("Cells");
        _edge = GetNode().AddChild("Edge").Add<ShapeGraphic>(ShapeGraphic::Style::Edge);
    }
    // There is one gap fewer than there are cells. With cells of 100 and a spacing of 4, three
    // columns give 3 * 104 - 4 = 308.
    GetNode().rect.size = Def->GetSize(_item->Rotation).ToVec2() * Pitch() - Vec2{_look.Spacing, _look.Spacing};
    const Color light = _item->IsResting() ? RestingTint : Color::White();
    ArrangeCells(light);
    TraceOutline(light);
}

// Cell images are reused and their number never shrinks. After a shape of four cells, one of three
// leaves the fourth image inactive.
void ItemView::ArrangeCells(Color light) {
    const std::vector<Vec2i>& cells = Def->GetNormalizedShape(_item->Rotation);
    while (_shapeCells.size() < cells.size())
        _shapeCells.emplace_back(_look.ShapeCellTemplate ? _look.ShapeCellTemplate(*_cellRoot)
                                                         : _cellRoot->AddChild("Cell").Add<Image>());

    const SpritePtr icon = Def->GetIcon(_item->Evolved);
    for (std::size_t i = 0; i < _shapeCells.size(); ++i) {
        Image& image = *_shapeCells[i];
        image.GetNode().SetActive(i < cells.size());
        if (i >= cells.size())
            continue;
        image.GetNode().rect = FromCorner(cells[i].ToVec2() * Pitch(), {_look.CellSize, _look.CellSize});
        image.sprite = icon;
        image.fit = Image::Fit::KeepAspect;
        // Without an icon the cell is filled with the shape's own colour, but a resting monster
        // takes the grey tint either way.
        image.color = icon || _item->IsResting() ? light : Def->Color;
        image.catchesPointer = true;
    }
}

void ItemView::TraceOutline(Color light) {
    for (ShapeGraphic* graphic : {_body.Get(), _edge.Get()}) {
        graphic->shape = Def;
        graphic->rotation = _item->Rotation;
        graphic->spacing = _look.Spacing;
    }
    _body->color = light * BodyShade;
    _edge->color = light;
}

void ItemView::StageFromStorage() {
    Board->RepaintCells();
    Board->CommitEdit();
}

// The monster is read after Discard has destroyed the node, so this relies on Destroy not freeing
// the view at once. A monster without a numeric id is discarded and not stored, so callers have to
// check for that first.
void ItemView::SendToStorage() {
    Discard();
    if (const std::optional<int> id = _item ? _item->MonsterId() : std::nullopt)
        MonsterStorageModel::Instance().Add(*id, _item->Uid, _item->Evolved, _item->UsedDay, _item->EvolutionKind);
}

// After a lift the monster is already off the board, so RemoveItem is then called for it a second
// time.
void ItemView::Discard() {
    if (Board && _item)
        Board->RemoveItem(*_item);
    GetNode().Destroy();
}

// A ghost stays without a board, which makes CanEdit false and so rules out pressing and lifting
// it.
void ItemView::OnCreate() {
    if (!Board && !_isGhost)
        Board = BackpackBoard::Instance();
}

void ItemView::OnStart() {
    if (_shapeCells.empty())
        Rebuild();
}

// Counterpart of OnDisable. A node already due for destruction must not register again.
void ItemView::OnEnable() {
    if (Board && _item && !GetNode().IsDoomed())
        Board->RegisterItem(this);
}

void ItemView::OnDisable() {
    Draggable::OnDisable();
    if (Board)
        Board->UnregisterItem(this);
}

// While a route is being selected a tap picks the monster for it. Otherwise it opens the details,
// unless the story has left the preparation.
void ItemView::OnClick(const Pointer& pointer) {
    if (pointer->button != PointerButton::Primary || !IsTap(*pointer) || !_item)
        return;
    if (RouteSelectionPanel::IsShowing())
        RouteSelectionPanel::Active()->SelectAt(this, pointer);
    else if (!Preparation::IsOver())
        UIManager::Instance()->Open<DescriptionPanel>(
            DescriptionPanel::OpenContext{.item = ItemData::FromMonster(*_item), .icon = Def->GetIcon(_item->Evolved)});
}

bool ItemView::CanEdit() const {
    return Board && _item && !Preparation::IsBoardLocked() && !Preparation::IsOver() &&
           !TouchDragOverlay::IsScreenTaken();
}

// Origin, rotation and parent are saved before anything moves, because PutBack and LeaveDragLayer
// restore from them. Pressing cell (4, 3) of a monster at (3, 2) gives a grab offset of (1, 1); a
// press outside the grid gives (0, 0).
void ItemView::OnLift(const PointerState& pointer) {
    _originalOrigin = _item->Origin;
    _originalRotation = _item->Rotation;
    _grabCellOffset = Board->ScreenToBoardCoord(pointer.pressPosition).value_or(_item->Origin) - _item->Origin;
    GetNode().GetOrAdd<CanvasGroup>().alpha = _look.DragAlpha;
    _originalParent = GetNode().Parent();
    if (Node* layer = Board->GetOrCreateDragLayer())
        GetNode().SetParentKeepingScreenPosition(*layer);
    Board->RemoveItem(*_item);
}

void ItemView::OnFollow(Vec2 point) {
    GetNode().SetLocalPosition(GetNode().Parent()->ToLocal(point) - _grabCellOffset.ToVec2() * Pitch());
    // Clears the tint left by the previous call. The target is reset as well, so a pointer off the
    // board leaves none and a drop there puts the monster back.
    Board->RepaintCells();
    _targetOrigin.reset();
    const std::optional<Vec2i> coord = Board->ScreenToBoardCoord(point);
    if (!coord)
        return;

    // With the pointer on cell (5, 4) and a grab offset of (1, 1), the monster's origin would be
    // (4, 3).
    const Vec2i origin = *coord - _grabCellOffset;
    if (Board->CanPlace(*Def, origin, _item->Rotation, Item()))
        _targetOrigin = origin;
    for (BackpackCell* cell : Board->CellsUnder(*Def, origin, _item->Rotation))
        cell->Image->color = (_targetOrigin ? Theme::Fits : Theme::Blocked).WithAlpha(cell->Image->color.a);
}

// The old offset was measured in the previous rotation, so the finger now holds the shape's (0, 0)
// instead.
void ItemView::OnRotate() {
    SetRotationSilently(QuarterTurnFrom(_item->Rotation));
    _grabCellOffset = {};
}

// The first match wins: cancel band, decompose slot, storage, then board. The panels come before
// the board target because they may lie over cells where the monster would also fit.
void ItemView::OnDrop(Vec2 point, bool inCancelBand) {
    LeaveDragLayer();
    auto* decompose = UIManager::Showing<DecomposePanel>();
    const auto* shop = UIManager::Showing<ShopPanel>();
    if (inCancelBand) {
        DropInCancelBand();
    } else if (decompose && decompose->IsPointerOverSlot(point)) {
        DropOnDecomposeSlot(*decompose);
    } else if (shop && shop->IsStorageMode() && shop->IsPointerOverAnySlot(point)) {
        DropOnStorage();
    } else if (_targetOrigin) {
        Board->PlaceItem(*_item, *_targetOrigin, _item->Rotation);
        Board->CommitEdit();
    } else {
        PutBack();
    }
}

// With the board gone there is nothing to return to.
void ItemView::OnAbort() {
    if (!Board)
        return;
    LeaveDragLayer();
    PutBack();
}

void ItemView::LeaveDragLayer() {
    Board->RepaintCells();
    GetNode().GetOrAdd<CanvasGroup>().alpha = 1;
    GetNode().SetParent(*_originalParent);
}

// Passes the rotation from the lift, which undoes turns made during the drag.
void ItemView::PutBack() {
    Board->PlaceItem(*_item, _originalOrigin, _originalRotation);
}

void ItemView::DropInCancelBand() {
    if (MonsterStorageModel::Instance().HasSpace()) {
        DropOnStorage();
        return;
    }
    PutBack();
    ToastManager::Show("仓库已满");
}

// The panel receives a pointer to a monster this view owns. An accepted view is therefore hidden
// and not destroyed, which would free the monster.
void ItemView::DropOnDecomposeSlot(DecomposePanel& panel) {
    if (panel.TryAccept(Item())) {
        GetNode().SetActive(false);
        Board->CommitEdit();
        return;
    }
    PutBack();
    AudioManager::Play("denied");
}

// Both conditions are tested before SendToStorage, which ignores capacity and destroys the view
// even when it can store nothing.
void ItemView::DropOnStorage() {
    if (!MonsterStorageModel::Instance().HasSpace()) {
        Log::Warning("[ItemView] 仓库已满，无法退回");
        PutBack();
    } else if (!_item->MonsterId()) {
        Log::Warning("[ItemView] Def.Id 非数字，无法退回：{}", Def->Id);
        PutBack();
    } else {
        SendToStorage();
        Board->CommitEdit();
    }
}

} // namespace dungeon
