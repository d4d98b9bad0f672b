#pragma once

#include "board/BackpackCell.h"
#include "board/ItemViewTemplate.h"
#include "board/MonsterIncomeConfig.h"
#include "board/TileAffinityConfig.h"
#include "engine/widgets/Text.h"

namespace engine {
class Canvas;
}

namespace dungeon {

// The grid on which the player's monsters stand. It knows where a shape may go, who covers a cell and where a cell is
// on the screen. x runs to the right, and y upward from the bottom row.
class BackpackBoard : public engine::Component {
public:
    static constexpr int Width = 7;
    static constexpr int Height = 7;
    static constexpr int MaxMonsters = 8;

    struct View {
        // Holds the cells, top row first.
        engine::Handle<engine::Node> gridRoot;
        engine::Handle<engine::Node> itemsRoot;
        engine::Handle<engine::Text> editHint;
    };

    BackpackBoard(View view, std::optional<TileAffinityConfig> tiles, std::optional<MonsterIncomeConfig> incomes);
    // Builds the board's display node, which is the parent of the board's own node, with its stage controller.
    static BackpackBoard& Build(engine::Node& stage);
    static BackpackBoard* Instance();

    engine::Node& GridRoot() const { return *_view.gridRoot; }
    engine::Node& ItemsRoot() const { return *_view.itemsRoot; }
    const TileAffinityConfig* TileConfig() const { return _tileConfig ? &*_tileConfig : nullptr; }
    const MonsterIncomeConfig* IncomeConfig() const { return _incomeConfig ? &*_incomeConfig : nullptr; }

    // The views standing on the board, in the order they came. The list is a copy, so the board may change under it.
    std::vector<ItemView*> Items() const;
    PlacedItem* FindMonster(const std::string& uid) const;
    void RegisterItem(ItemView* view);
    void UnregisterItem(const ItemView* view);
    void CleanupDestroyedItems();

    // None off the board.
    BackpackCell* GetCell(engine::Vec2i coord) const;
    BackpackCell* GetCell(int x, int y) const { return GetCell({x, y}); }
    // The cells that the shape would cover, less those off the board.
    std::vector<BackpackCell*> CellsUnder(const ItemShapeDefinition& def, engine::Vec2i origin, int rotation) const;
    std::optional<engine::Vec2i> ScreenToBoardCoord(engine::Vec2 screenPoint) const;
    PlacedItem* OccupantAt(engine::Vec2 screenPoint) const;
    // The cell's bottom-left corner in the items root.
    engine::Vec2 GetCellLocalPosition(engine::Vec2i coord) const;
    // Takes every drag's tint off the cells.
    void RepaintCells();

    // `ignore` is the monster that is being moved.
    bool CanPlace(const ItemShapeDefinition& def, engine::Vec2i origin, int rotation,
                  const PlacedItem* ignore = nullptr) const;
    // The preferred origin when the monster fits there, else the first that it fits, bottom row first.
    std::optional<engine::Vec2i> FindOrigin(const PlacedItem& item, std::optional<engine::Vec2i> preferred) const;
    // Does not test the place.
    void PlaceItem(PlacedItem& item, engine::Vec2i origin, int rotation);
    // The view lives on.
    void RemoveItem(PlacedItem& item);
    // None when the shape does not fit there.
    ItemView* CreateItemOnBoard(const ShapePtr& def, engine::Vec2i origin, int rotation,
                                const ItemViewTemplate& viewTemplate = {});

    // Where dragged views are shown, above everything else in the canvas.
    static engine::Node& DragLayerOf(const engine::Canvas& canvas);
    // That of the board's own canvas. None without a canvas.
    engine::Node* GetOrCreateDragLayer();
    // A monster is being dragged, from the board or from the storage.
    bool IsEditing() const;
    void CancelPlacement();
    // Ends an edit of the player's: the sound, the announcement and the save.
    void CommitEdit();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void MapCells();
    void Vacate(const PlacedItem& item);
    void AlignViews();

    View _view;
    std::optional<TileAffinityConfig> _tileConfig;
    std::optional<MonsterIncomeConfig> _incomeConfig;
    engine::Handle<engine::Node> _dragLayer;
    std::array<std::array<engine::Handle<BackpackCell>, Height>, Width> _cells;
    std::vector<engine::Handle<ItemView>> _items;
};

} // namespace dungeon
