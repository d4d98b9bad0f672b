#pragma once

#include "core/SettlementData.h"

namespace dungeon {

class BackpackBoard;
struct MonsterIncomeConfig;
struct TileAffinityConfig;

// Adds up what the day earned. It pays nothing.
namespace DailyIncomeCalculator {

// With the scene's board.
SettlementData Compute();
// The board earns nothing unless all three are there.
SettlementData Compute(BackpackBoard* board, const TileAffinityConfig* tiles, const MonsterIncomeConfig* incomes);

} // namespace DailyIncomeCalculator

} // namespace dungeon
