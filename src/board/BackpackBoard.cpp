/*
 * Keeps the grid's occupancy and the monsters' views in step. Each cell names its occupant, each
 * placed item holds its origin and rotation, and _items lists the views; PlaceItem and RemoveItem
 * update these together. CanPlace and FindOrigin answer whether and where a shape fits, and
 * callers ask them before PlaceItem, which writes without testing. Local positions are derived
 * from the cells' screen bounds and are set again before drawing.
 */
#include "board/BackpackBoard.h"

#include "audio/AudioManager.h"
#include "board/ItemView.h"
#include "board/Preparation.h"
#include "board/ShopSlotDragger.h"
#include "board/TouchDragOverlay.h"
#include "board/TouchInputMode.h"
#include "core/Events.h"
#include "engine/ProcessState.h"
#include "engine/widgets/Canvas.h"
#include "screens/RouteSelectionPanel.h"

namespace dungeon {

using namespace engine;

namespace {

constexpr const char* DragLayerName = "DragLayer_Runtime";

} // namespace

BackpackBoard::BackpackBoard(View view, std::optional<TileAffinityConfig> tiles,
                             std::optional<MonsterIncomeConfig> incomes)
    : _view(std::move(view)), _tileConfig(std::move(tiles)), _incomeConfig(std::move(incomes)) {}

BackpackBoard* BackpackBoard::Instance() {
    return ProcessState<Handle<BackpackBoard>>();
}

void BackpackBoard::OnCreate() {
    ProcessState<Handle<BackpackBoard>>() = this;
    MapCells();
    GetOrCreateDragLayer();
    // View positions depend on where the cells are on the screen, so they are worked out again
    // before a draw and not just when a monster is placed.
    Canvas::BeforeDraw().Connect(this, &BackpackBoard::AlignViews);
    if (_view.editHint)
        _view.editHint->text = TouchInputMode::AdaptCopy("左键点击查看魔物详情，长按拖动改变魔物位置。");
}

void BackpackBoard::OnUpdate() {
    // Every drag, the residue's too, puts the cancel band's label where the hint is.
    if (_view.editHint)
        _view.editHint->GetNode().SetActive(!Preparation::IsOver() && !RouteSelectionPanel::IsShowing() &&
                                            !TouchDragOverlay::IsDragging());
}

void BackpackBoard::MapCells() {
    int index = 0;
    for (BackpackCell* cell : GridRoot().GetAllInChildren<BackpackCell>()) {
        // Cells come top row first while y runs upward, so the row is flipped: index 0 becomes (0,
        // 6) and index 8 becomes (1, 5). Cells past the 49th are left out of the table.
        cell->Coordinate = {index % Width, Height - 1 - index / Width};
        if (index++ < Width * Height)
            _cells.at(cell->Coordinate.x).at(cell->Coordinate.y) = cell;
    }
}

void BackpackBoard::AlignViews() {
    for (const Handle<ItemView>& view : _items)
        if (view && view->Item() && view->GetNode().Parent() == _view.itemsRoot.Get())
            view->GetNode().SetLocalPosition(GetCellLocalPosition(view->Item()->Origin));
}

std::vector<ItemView*> BackpackBoard::Items() const {
    std::vector<ItemView*> views;
    for (ItemView* view : _items)
        if (view)
            views.push_back(view);
    return views;
}

PlacedItem* BackpackBoard::FindMonster(const std::string& uid) const {
    for (const ItemView* view : Items())
        if (view->Item() && view->Item()->Uid == uid)
            return view->Item();
    return nullptr;
}

void BackpackBoard::RegisterItem(ItemView* view) {
    CleanupDestroyedItems();
    // PlaceItem registers on every move, so a view already listed is not added again and keeps its
    // place in the order. Ghosts stay out, or they would count toward the monster limit.
    if (view && !view->IsGhost() && !std::ranges::count(Items(), view))
        _items.emplace_back(view);
}

void BackpackBoard::UnregisterItem(const ItemView* view) {
    std::erase_if(_items, [view](const Handle<ItemView>& known) { return known.Get() == view; });
}

void BackpackBoard::CleanupDestroyedItems() {
    std::erase_if(_items, [](const Handle<ItemView>& view) { return !view; });
}

BackpackCell* BackpackBoard::GetCell(Vec2i coord) const {
    if (coord.x < 0 || coord.y < 0 || coord.x >= Width || coord.y >= Height)
        return nullptr;
    return _cells.at(coord.x).at(coord.y);
}

std::vector<BackpackCell*> BackpackBoard::CellsUnder(const ItemShapeDefinition& def, Vec2i origin, int rotation) const {
    std::vector<BackpackCell*> cells;
    // Offsets are never negative. This also keeps a wild origin in a save from overflowing.
    if (origin.x >= Width || origin.y >= Height)
        return cells;
    for (const Vec2i offset : def.GetNormalizedShape(rotation))
        if (BackpackCell* cell = GetCell(origin + offset))
            cells.push_back(cell);
    return cells;
}

std::optional<Vec2i> BackpackBoard::ScreenToBoardCoord(Vec2 screenPoint) const {
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (const BackpackCell* cell = GetCell(x, y); cell && cell->ScreenBounds().Contains(screenPoint))
                return Vec2i{x, y};
    return std::nullopt;
}

PlacedItem* BackpackBoard::OccupantAt(Vec2 screenPoint) const {
    const std::optional<Vec2i> coord = ScreenToBoardCoord(screenPoint);
    // The cell needs no null check: a coordinate is returned only for a cell that exists.
    return coord ? GetCell(*coord)->Occupant.Get() : nullptr;
}

Vec2 BackpackBoard::GetCellLocalPosition(Vec2i coord) const {
    const BackpackCell* cell = GetCell(coord);
    // Without the cell or the items root the result is the zero vector, which looks like a valid
    // position, so callers should pass a coordinate on the board.
    return cell && _view.itemsRoot ? ItemsRoot().ToLocal(cell->ScreenBounds().min) : Vec2{};
}

void BackpackBoard::RepaintCells() {
    for (const auto& column : _cells)
        for (BackpackCell* cell : column)
            if (cell)
                cell->RefreshVisual();
}

bool BackpackBoard::CanPlace(const ItemShapeDefinition& def, Vec2i origin, int rotation,
                             const PlacedItem* ignore) const {
    const auto isOther = [ignore](const PlacedItem* item) { return item && item != ignore; };
    // The moved monster is not counted. With eight on the board, one of them can still be moved,
    // as seven others remain, but a ninth is refused.
    if (std::ranges::count_if(Items(), isOther, &ItemView::Item) >= MaxMonsters)
        return false;
    const std::vector<BackpackCell*> cells = CellsUnder(def, origin, rotation);
    // CellsUnder leaves out cells off the board, so a shorter list means that the shape sticks
    // out. Two cells side by side with their origin at x = 6 yield one cell, and 1 != 2 refuses
    // them.
    return cells.size() == def.Shape.size() && std::ranges::none_of(cells, [&](const BackpackCell* cell) {
               return cell->IsObstacle() || isOther(cell->Occupant);
           });
}

std::optional<Vec2i> BackpackBoard::FindOrigin(const PlacedItem& item, std::optional<Vec2i> preferred) const {
    // The item itself is passed as the one to ignore, so it may overlap the cells it covers now.
    if (preferred && CanPlace(*item.Def, *preferred, item.Rotation, &item))
        return preferred;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (CanPlace(*item.Def, {x, y}, item.Rotation, &item))
                return Vec2i{x, y};
    return std::nullopt;
}

void BackpackBoard::Vacate(const PlacedItem& item) {
    // Works from the stored origin and rotation. An item that is not on the board may still hold
    // an origin where another one stands, so only cells that name this item are cleared.
    for (BackpackCell* cell : CellsUnder(*item.Def, item.Origin, item.Rotation))
        if (cell->Occupant.Get() == &item)
            cell->Occupant = nullptr;
}

void BackpackBoard::PlaceItem(PlacedItem& item, Vec2i origin, int rotation) {
    // Must run before Origin and Rotation are overwritten, or the old cells could no longer be
    // found and would stay occupied.
    Vacate(item);
    item.Origin = origin;
    item.Rotation = rotation;
    for (BackpackCell* cell : CellsUnder(*item.Def, origin, rotation))
        cell->Occupant = item;
    // An item without a view still takes its cells; only the display steps are skipped.
    if (!item.View)
        return;
    // Brings back a view that RemoveItem had taken off the list.
    RegisterItem(item.View);
    item.View->SetRotationSilently(rotation);
    item.View->GetNode().SetLocalPosition(GetCellLocalPosition(origin));
}

void BackpackBoard::RemoveItem(PlacedItem& item) {
    // The item keeps its Origin and Rotation; just the cells and the list forget it.
    Vacate(item);
    UnregisterItem(item.View);
}

ItemView* BackpackBoard::CreateItemOnBoard(const ShapePtr& def, Vec2i origin, int rotation,
                                           const ItemViewTemplate& viewTemplate) {
    // Tested before anything is built, so a refusal leaves no node behind.
    if (!def || !CanPlace(*def, origin, rotation))
        return nullptr;
    ItemView& view = ItemView::Create(ItemsRoot(), "Monster_" + def->Id, viewTemplate);
    view.Init(def, this, rotation, origin);
    return &view;
}

Node& BackpackBoard::DragLayerOf(const Canvas& canvas) {
    // Looked up by name, so all callers on one canvas share a single layer.
    Node* existing = canvas.GetNode().FindChild(DragLayerName);
    return existing ? *existing : canvas.GetNode().AddChild(DragLayerName);
}

Node* BackpackBoard::GetOrCreateDragLayer() {
    // The search up the parents runs only while no layer is cached; a cached one is returned as it
    // is.
    if (const Canvas* canvas = _dragLayer ? nullptr : GetNode().GetInParents<Canvas>())
        _dragLayer = DragLayerOf(*canvas);
    return _dragLayer;
}

bool BackpackBoard::IsEditing() const {
    // Other things are dragged through the overlay too, so its owner counts only if it is a
    // monster's view. No owner casts to null and gives false.
    return ShopSlotDragger::IsAnyDragging() || dynamic_cast<const ItemView*>(TouchDragOverlay::Owner());
}

void BackpackBoard::CancelPlacement() {
    // A monster can be dragged from the storage or from the board, and these are separate kinds of
    // drag, so both are cancelled.
    ShopSlotDragger::CancelAllDrags();
    Draggable::CancelAll<ItemView>();
}

void BackpackBoard::CommitEdit() {
    AudioManager::Play("place");
    // Announced before the save, so that whatever listeners change during the call is already
    // there to be saved.
    BackpackChanged::Trigger();
    Preparation::Save();
}

} // namespace dungeon
