#pragma once

#include "engine/Geometry.h"

#include <array>

namespace dungeon {

class BackpackBoard;
class ItemView;
struct MonsterIncomeConfig;
struct TileAffinityConfig;

// A day's income from the board: each monster's own, plus a bonus for every monster and every patch of suitable
// terrain that it touches.
namespace BoardIncomeCalculator {

constexpr int IncomeSameType = 1;
constexpr int IncomeDiffType = 3;
constexpr std::array<engine::Vec2i, 4> Directions4{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

int ComputeTotal(const BackpackBoard& board, const TileAffinityConfig& tiles, const MonsterIncomeConfig& incomes);
int ComputeSingle(const ItemView* view, const BackpackBoard& board, const TileAffinityConfig& tiles,
                  const MonsterIncomeConfig& incomes);

} // namespace BoardIncomeCalculator

} // namespace dungeon
