/*
 * Adds up what the monsters on the board earn. ComputeTotal sums ComputeSingle over the board's
 * views. ComputeSingle takes the monster's own income from its table row, gathers the cells around
 * its shape once, and derives both the neighbour bonus and the terrain bonus from that set.
 * Nothing is kept between calls, so the result follows the board as it is at that moment.
 */
#include "board/BoardIncomeCalculator.h"

#include "board/BackpackBoard.h"
#include "board/ItemView.h"
#include "core/ConfigDatabase.h"
#include "core/Saturate.h"

#include <set>

namespace dungeon::BoardIncomeCalculator {

using namespace engine;

namespace {

using Cells = std::set<const BackpackCell*>;

// A monster that the tables lack counts as a Slime, so it can still earn its neighbours a bonus.
MonsterType TypeOf(int monsterId) {
    const ConfigDatabase* config = ConfigDatabase::Instance();
    const MonsterConfig* monster = config ? config->Monsters.Find(monsterId) : nullptr;
    return monster ? monster->monsterType : MonsterType::Slime;
}

Cells AdjacentCells(const PlacedItem& monster, const BackpackBoard& board) {
    const std::vector<Vec2i> own = monster.GetCells();
    // A set, because one cell can border two squares of the same monster and must count once.
    Cells adjacent;
    for (const Vec2i coord : own)
        for (const Vec2i step : Directions4)
            if (const BackpackCell* cell = board.GetCell(coord + step); cell && !std::ranges::count(own, coord + step))
                adjacent.insert(cell);
    return adjacent;
}

int NeighbourBonus(const Cells& adjacent, MonsterType type) {
    // Collected by monster and not by cell, so a neighbour that touches along three cells pays
    // once. One neighbour of the same type and one of another give 1 + 3 = 4.
    std::set<const PlacedItem*> neighbours;
    for (const BackpackCell* cell : adjacent)
        if (cell->Occupant && cell->Occupant->View)
            neighbours.insert(cell->Occupant);

    int bonus = 0;
    for (const PlacedItem* neighbour : neighbours)
        if (const std::optional<int> id = neighbour->MonsterId())
            bonus += TypeOf(*id) == type ? IncomeSameType : IncomeDiffType;
    return bonus;
}

// Adds the cell and all of the same terrain that connects to it.
void AddPatch(const BackpackCell& cell, const BackpackBoard& board, Cells& cells) {
    // The insert is also the visited check; without it two cells of a patch would call each other
    // forever.
    if (!cells.insert(&cell).second)
        return;
    for (const Vec2i step : Directions4)
        if (const BackpackCell* next = board.GetCell(cell.Coordinate + step);
            next && next->SpecialType() == cell.SpecialType())
            AddPatch(*next, board, cells);
}

int TerrainBonus(const Cells& adjacent, MonsterType type, const BackpackBoard& board, const TileAffinityConfig& tiles) {
    Cells counted;
    int bonus = 0;
    for (const BackpackCell* cell : adjacent) {
        // AddPatch has put the whole patch into counted, so a patch that touches the monster at
        // several cells pays once, while two separate patches of the same terrain pay twice.
        if (!cell->IsObstacle() || counted.contains(cell))
            continue;
        AddPatch(*cell, board, counted);
        if (tiles.IsAdapted(cell->SpecialType(), type))
            bonus += TileAffinityConfig::GetAdaptedIncome(cell->SpecialType());
    }
    return bonus;
}

} // namespace

int ComputeTotal(const BackpackBoard& board, const TileAffinityConfig& tiles, const MonsterIncomeConfig& incomes) {
    int total = 0;
    for (const ItemView* view : board.Items())
        total = SaturatingAdd(total, ComputeSingle(view, board, tiles, incomes));
    return total;
}

int ComputeSingle(const ItemView* view, const BackpackBoard& board, const TileAffinityConfig& tiles,
                  const MonsterIncomeConfig& incomes) {
    const PlacedItem* monster = view ? view->Item() : nullptr;
    const std::optional<int> id = monster ? monster->MonsterId() : std::nullopt;
    const MonsterIncomeConfig::Entry* row = id ? incomes.Get(*id) : nullptr;
    // Without an income row the monster earns nothing, not even bonuses.
    if (!row)
        return 0;

    const MonsterType type = TypeOf(*id);
    const Cells adjacent = AdjacentCells(*monster, board);
    return SaturatingAdd(monster->Evolved ? row->evolvedIncome : row->baseIncome,
                         NeighbourBonus(adjacent, type) + TerrainBonus(adjacent, type, board, tiles));
}

} // namespace dungeon::BoardIncomeCalculator
