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
#include "ui/Theme.h"
#include "ui/ToastManager.h"
#include "ui/UIManager.h"

namespace dungeon {

using namespace engine;

namespace {

constexpr float Pitch = Theme::CellSize + Theme::CellSpacing;
constexpr float GhostAlpha = 0.75f;
constexpr Color RestingTint = Color::Grey(0.38f);
constexpr Color BodyShade = Color::Grey(0.36f);
constexpr Color FitsTint{0.4f, 1, 0.4f};
constexpr Color BlockedTint{1, 0.4f, 0.4f};

constexpr Placement FromCorner(Vec2 position = {}, Vec2 size = {}) {
    return Placement::Anchored(Anchor::BottomLeft, position, size);
}

} // namespace

ItemView& ItemView::Create(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name), FromCorner());
    node.Add<CanvasGroup>();
    ItemView& view = node.Add<ItemView>();
    view._body = node.AddChild("Body").Add<ShapeGraphic>(ShapeGraphic::Style::Body);
    view._cellRoot = node.AddChild("Cells");
    view._edge = node.AddChild("Edge").Add<ShapeGraphic>(ShapeGraphic::Style::Edge);
    return view;
}

ItemView& ItemView::CreateGhost(Node& parent, ShapePtr def) {
    ItemView& ghost = Create(parent, "Ghost_" + def->Id);
    ghost._isGhost = true;
    auto& group = ghost.GetNode().GetOrAdd<CanvasGroup>();
    group.alpha = GhostAlpha;
    group.blocksPointer = false;
    ghost.Adopt(std::move(def), 0);
    return ghost;
}

void ItemView::Adopt(ShapePtr def, int rotation) {
    _item = std::make_unique<PlacedItem>(std::move(def));
    _item->View = this;
    SetRotationSilently(rotation);
}

void ItemView::Init(ShapePtr def, BackpackBoard* board, int rotation, std::optional<Vec2i> preferredOrigin) {
    _board = board;
    Adopt(std::move(def), rotation);
    if (!board)
        return;
    board->RegisterItem(this);
    if (const std::optional<Vec2i> origin = board->FindOrigin(*_item, preferredOrigin))
        board->PlaceItem(*_item, *origin, rotation);
    else
        Log::Warning("[ItemView] 没有空位放下 {}", _item->Def->Id);
}

void ItemView::SetInstanceState(const std::string& uid, bool evolved, int usedDay, const std::string& evolutionKind) {
    if (!_item)
        return;
    if (!uid.empty())
        _item->Uid = uid;
    _item->Evolved = evolved;
    _item->UsedDay = usedDay;
    _item->EvolutionKind = evolutionKind;
    Rebuild();
}

void ItemView::SetRotationSilently(int rotation) {
    if (!_item)
        return;
    _item->Rotation = rotation;
    Rebuild();
}

void ItemView::Rebuild() {
    if (!_item || !_item->Def)
        return;
    const ItemShapeDefinition& def = *_item->Def;
    GetNode().rect.size = def.GetSize(_item->Rotation).ToVec2() * Pitch - Vec2{Theme::CellSpacing, Theme::CellSpacing};

    const std::vector<Vec2i>& cells = def.GetNormalizedShape(_item->Rotation);
    while (_shapeCells.size() < cells.size())
        _shapeCells.emplace_back(_cellRoot->AddChild("Cell").Add<Image>(nullptr, Image::Fit::KeepAspect));

    const SpritePtr icon = def.GetIcon(_item->Evolved);
    const Color light = _item->IsResting() ? RestingTint : Color::White();
    for (std::size_t i = 0; i < _shapeCells.size(); ++i) {
        Image& image = *_shapeCells[i];
        image.GetNode().SetActive(i < cells.size());
        if (i >= cells.size())
            continue;
        image.GetNode().rect = FromCorner(cells[i].ToVec2() * Pitch, {Theme::CellSize, Theme::CellSize});
        image.sprite = icon;
        image.color = icon || _item->IsResting() ? light : def.Color;
    }

    for (ShapeGraphic* graphic : {_body.Get(), _edge.Get()}) {
        graphic->shape = _item->Def;
        graphic->rotation = _item->Rotation;
        graphic->spacing = Theme::CellSpacing;
    }
    _body->color = light * BodyShade;
    _edge->color = light;
}

void ItemView::StageFromStorage() {
    _board->RepaintCells();
    _board->CommitEdit();
}

void ItemView::SendToStorage() {
    Discard();
    if (const std::optional<int> id = _item ? _item->MonsterId() : std::nullopt)
        MonsterStorageModel::Instance().Add(*id, _item->Uid, _item->Evolved, _item->UsedDay, _item->EvolutionKind);
}

void ItemView::Discard() {
    if (_board && _item)
        _board->RemoveItem(*_item);
    GetNode().Destroy();
}

void ItemView::OnEnable() {
    if (_board && !GetNode().IsDoomed())
        _board->RegisterItem(this);
}

void ItemView::OnDisable() {
    Draggable::OnDisable();
    if (_board)
        _board->UnregisterItem(this);
}

void ItemView::OnClick(const Pointer& pointer) {
    if (pointer->button != PointerButton::Primary || !IsTap(*pointer) || !_item)
        return;
    if (RouteSelectionPanel::IsShowing())
        RouteSelectionPanel::Active()->SelectAt(this, pointer);
    else if (Preparation::IsOn())
        UIManager::Instance()->Open<DescriptionPanel>(DescriptionPanel::OpenContext{
            .item = ItemData::FromMonster(*_item), .icon = _item->Def->GetIcon(_item->Evolved)});
}

bool ItemView::CanEdit() const {
    return _board && _item && !Preparation::IsBoardLocked() && !Preparation::IsOver() &&
           !TouchDragOverlay::IsScreenTaken();
}

void ItemView::OnLift(const PointerState& pointer) {
    _originalOrigin = _item->Origin;
    _originalRotation = _item->Rotation;
    _grabCellOffset = _board->ScreenToBoardCoord(pointer.pressPosition).value_or(_item->Origin) - _item->Origin;
    GetNode().GetOrAdd<CanvasGroup>().alpha = DragAlpha;
    _originalParent = GetNode().Parent();
    if (Node* layer = _board->GetOrCreateDragLayer())
        GetNode().SetParentKeepingScreenPosition(*layer);
    _board->RemoveItem(*_item);
}

void ItemView::OnFollow(Vec2 point) {
    GetNode().SetLocalPosition(GetNode().Parent()->ToLocal(point) - _grabCellOffset.ToVec2() * Pitch);
    _board->RepaintCells();
    _targetOrigin.reset();
    const std::optional<Vec2i> coord = _board->ScreenToBoardCoord(point);
    if (!coord)
        return;

    const Vec2i origin = *coord - _grabCellOffset;
    if (_board->CanPlace(*_item->Def, origin, _item->Rotation, Item()))
        _targetOrigin = origin;
    for (BackpackCell* cell : _board->CellsUnder(*_item->Def, origin, _item->Rotation))
        cell->Image->color = (_targetOrigin ? FitsTint : BlockedTint).WithAlpha(cell->Image->color.a);
}

void ItemView::OnRotate() {
    SetRotationSilently(QuarterTurnFrom(_item->Rotation));
    _grabCellOffset = {};
}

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
        _board->PlaceItem(*_item, *_targetOrigin, _item->Rotation);
        _board->CommitEdit();
    } else {
        PutBack();
    }
}

void ItemView::OnAbort() {
    if (!_board)
        return;
    LeaveDragLayer();
    PutBack();
}

void ItemView::LeaveDragLayer() {
    _board->RepaintCells();
    GetNode().GetOrAdd<CanvasGroup>().alpha = 1;
    GetNode().SetParent(*_originalParent);
}

void ItemView::PutBack() {
    _board->PlaceItem(*_item, _originalOrigin, _originalRotation);
}

void ItemView::DropInCancelBand() {
    if (MonsterStorageModel::Instance().HasSpace()) {
        DropOnStorage();
        return;
    }
    PutBack();
    ToastManager::Show("仓库已满");
}

void ItemView::DropOnDecomposeSlot(DecomposePanel& panel) {
    if (panel.TryAccept(Item())) {
        GetNode().SetActive(false);
        _board->CommitEdit();
        return;
    }
    PutBack();
    AudioManager::Play("denied");
}

void ItemView::DropOnStorage() {
    if (!MonsterStorageModel::Instance().HasSpace()) {
        Log::Warning("[ItemView] 仓库已满，无法退回");
        PutBack();
    } else if (!_item->MonsterId()) {
        Log::Warning("[ItemView] Def.Id 非数字，无法退回：{}", _item->Def->Id);
        PutBack();
    } else {
        SendToStorage();
        _board->CommitEdit();
    }
}

} // namespace dungeon
