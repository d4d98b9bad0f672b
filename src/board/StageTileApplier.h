#pragma once

namespace dungeon {

class BackpackBoard;
struct StageTileLayoutConfig;

namespace StageTileApplier {

// Replaces the board's terrain with a stage's. A stage without a layout leaves the board bare.
void Apply(BackpackBoard* board, const StageTileLayoutConfig* config, int stage);

} // namespace StageTileApplier

} // namespace dungeon
