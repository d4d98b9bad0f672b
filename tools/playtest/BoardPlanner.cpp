/*
 * Searches for a profitable layout of a roster on the backpack board by repeated, partly random
 * greedy packing. Plan turns the roster into pieces that point to cached lists of legal
 * placements, sorts them, lets Pack lay them down again and again, and keeps the attempt of
 * highest worth. A footprint holds what depends on terrain alone, so packing needs only bitset
 * tests and a bonus for neighbours. Footprints are measured once per monster id, so a planner
 * holds good only while the terrain stays the same.
 */
#include "playtest/BoardPlanner.h"

#include "board/BackpackBoard.h"
#include "board/BoardIncomeCalculator.h"
#include "board/ShapeDatabase.h"

namespace playtest {

using namespace dungeon;
using namespace engine;

namespace {

constexpr int Attempts = 150;
constexpr int QuarterTurn = 90;
// More than any board earns.
constexpr int RequiredWorth = 100'000;

// Numbers cells row by row: with a width of 8, cell (2, 1) would be bit 10. The cell must lie on
// the board, and the whole board must fit into 64 bits.
std::size_t BitOf(Vec2i cell) {
    return static_cast<std::size_t>(cell.y) * BackpackBoard::Width + static_cast<std::size_t>(cell.x);
}

// Marks the connected patch of start's special type. Each cell is marked before its neighbours are
// visited, which is what ends the recursion. Start must be on the board, as its cell is
// dereferenced unchecked.
void FloodTerrain(const BackpackBoard& board, Vec2i start, std::bitset<64>& flooded) {
    flooded.set(BitOf(start));
    for (const Vec2i direction : BoardIncomeCalculator::Directions4) {
        const BackpackCell* next = board.GetCell(start + direction);
        if (next && next->SpecialType() == board.GetCell(start)->SpecialType() && !flooded[BitOf(next->Coordinate)])
            FloodTerrain(board, next->Coordinate, flooded);
    }
}

// Pack meets a touching pair once, when the later piece is laid, so the factor of two credits both
// sides at that moment.
int NeighbourBonus(MonsterType one, MonsterType other) {
    return 2 * (one == other ? BoardIncomeCalculator::IncomeSameType : BoardIncomeCalculator::IncomeDiffType);
}

} // namespace

// Gives nothing as soon as one cell of the shape falls off the board or onto an obstacle.
std::optional<BoardPlanner::Footprint> BoardPlanner::Measure(int monsterId, Spot spot) {
    const BackpackBoard& board = *BackpackBoard::Instance();
    const MonsterType type = Sight::Config().Monsters.at(monsterId).monsterType;
    Footprint footprint{spot};
    Cells patchesMet;
    for (const Vec2i offset :
         Sight::Config().ShapeDb->Get(std::to_string(monsterId))->GetNormalizedShape(spot.rotation)) {
        const BackpackCell* cell = board.GetCell(spot.origin + offset);
        if (!cell || cell->IsObstacle())
            return std::nullopt;
        footprint.cells.set(BitOf(cell->Coordinate));
        for (const Vec2i direction : BoardIncomeCalculator::Directions4) {
            const BackpackCell* next = board.GetCell(cell->Coordinate + direction);
            if (next && !next->IsObstacle()) {
                // Cells of the shape itself may end up in the border too. That does no harm,
                // because Pack compares the border only with cells of other pieces, which never
                // overlap this one.
                footprint.border.set(BitOf(next->Coordinate));
                continue;
            }
            ++footprint.walls;
            // A patch pays once however many sides touch it, so the whole patch is flooded at
            // first contact. A separate patch of the same type pays again.
            if (!next || patchesMet[BitOf(next->Coordinate)])
                continue;
            FloodTerrain(board, next->Coordinate, patchesMet);
            if (board.TileConfig()->IsAdapted(next->SpecialType(), type))
                footprint.terrainBonus += TileAffinityConfig::GetAdaptedIncome(next->SpecialType());
        }
    }
    return footprint;
}

const std::vector<BoardPlanner::Footprint>& BoardPlanner::FootprintsOf(int monsterId) {
    // An empty list is cached too, so a monster that fits nowhere is not measured again. Map
    // entries keep their address when others are added, which the pointers held by Plan's pieces
    // rely on.
    const auto [entry, isNew] = _footprints.try_emplace(monsterId);
    if (!isNew)
        return entry->second;
    const int turns = Sight::Config().ShapeDb->Get(std::to_string(monsterId))->CanRotate ? 4 : 1;
    for (int turn = 0; turn < turns; ++turn)
        for (int y = 0; y < BackpackBoard::Height; ++y)
            for (int x = 0; x < BackpackBoard::Width; ++x)
                if (const auto footprint = Measure(monsterId, {{x, y}, turn * QuarterTurn}))
                    entry->second.push_back(*footprint);
    return entry->second;
}

// Gives each piece in turn the place that pays most and leaves the fewest gaps, with some chance mixed in. Returns
// the income.
int BoardPlanner::Pack(std::vector<Piece>& pieces, Random::Generator& chance) {
    constexpr int Whim = 10;
    std::vector<const Piece*> placed;
    Cells taken;
    int income = 0;
    // Expects every place to be null at the start; Plan hands over a fresh copy for each attempt.
    for (Piece& piece : pieces) {
        if (placed.size() == BackpackBoard::MaxMonsters)
            break;
        int bestAppeal = -1;
        int bestBonus = 0;
        for (const Footprint& footprint : *piece.footprints) {
            if ((footprint.cells & taken).any())
                continue;
            int bonus = footprint.terrainBonus;
            for (const Piece* other : placed)
                if ((footprint.border & other->place->cells).any())
                    bonus += NeighbourBonus(piece.type, other->type);
            const int snugness = footprint.walls + static_cast<int>((footprint.border & taken).count());
            // With a bonus of 10 and a snugness of 4, the appeal lies between 22 and 31. A rival
            // with the same bonus and a snugness of 2 reaches 16 to 25, so it can still win now
            // and then.
            if (const int appeal = bonus + 3 * snugness + static_cast<int>(chance() % Whim); appeal > bestAppeal)
                std::tie(bestAppeal, bestBonus, piece.place) = std::tuple(appeal, bonus, &footprint);
        }
        // A piece without room is passed over, as a later one may still fit.
        if (!piece.place)
            continue;
        placed.push_back(&piece);
        taken |= piece.place->cells;
        // Snugness and whim only steer the choice and are no income, so the plain bonus is added
        // here.
        income += piece.income + bestBonus;
    }
    return income;
}

Arrangement BoardPlanner::Plan(const Roster& roster, const std::set<std::string>& required) {
    std::vector<Piece> pieces;
    for (const Monster& monster : roster) {
        const auto* incomes = BackpackBoard::Instance()->IncomeConfig()->Get(monster.id);
        pieces.push_back({.monster = &monster,
                          .footprints = &FootprintsOf(monster.id),
                          .type = Sight::Config().Monsters.at(monster.id).monsterType,
                          .income = monster.evolved ? incomes->evolvedIncome : incomes->baseIncome,
                          .required = required.contains(monster.uid)});
    }
    // Uids differ from run to run, so no order may rest on them.
    std::ranges::stable_sort(pieces, std::greater{}, [](const Piece& piece) {
        // Required pieces come first, then those of higher income. Full ties stay in roster order.
        return std::tie(piece.required, piece.income, piece.monster->id, piece.monster->evolutionKind);
    });

    // Made anew in each call, so that earlier calls cannot influence the answer.
    Random::Generator chance;
    Arrangement best;
    int bestWorth = -1;
    for (int attempt = 0; attempt < Attempts && !pieces.empty(); ++attempt) {
        std::vector<Piece> tried = pieces;
        // Even attempts keep the sorted order and differ by whim alone. Odd ones also swap two
        // random pieces, possibly a piece with itself, which changes nothing.
        if (attempt % 2 == 1)
            std::swap(tried[chance() % tried.size()], tried[chance() % tried.size()]);
        Arrangement arrangement{.income = Pack(tried, chance)};
        int worth = arrangement.income;
        for (const Piece& piece : tried)
            if (piece.place) {
                arrangement.spots[piece.monster->uid] = piece.place->spot;
                // Two required pieces and an income of 300 make 200,300, which beats one required
                // piece and 900 at 100,900. The surcharge stays out of the arrangement's income.
                worth += piece.required ? RequiredWorth : 0;
            }
        if (worth > bestWorth)
            std::tie(bestWorth, best) = std::tuple(worth, std::move(arrangement));
    }
    return best;
}

} // namespace playtest
