/*
 * Clears the special type of each cell under the grid root, then sets the types that the stage's
 * layout lists.
 */
#include "board/StageTileApplier.h"

#include "board/BackpackBoard.h"
#include "board/StageTileLayoutConfig.h"
#include "engine/Log.h"

namespace dungeon {

using namespace engine;

void StageTileApplier::Apply(BackpackBoard* board, const StageTileLayoutConfig* config, int stage) {
    if (!board || !config) {
        Log::Error("[StageTileApplier] {} 为空", board ? "config" : "board");
        return;
    }
    // Clearing before the lookup is what leaves the board bare when the stage has no layout.
    for (BackpackCell* cell : board->GridRoot().GetAllInChildren<BackpackCell>())
        cell->SetSpecialType(SpecialTileType::None);

    const StageTileLayoutConfig::StageLayout* layout = config->GetStage(stage);
    if (!layout) {
        Log::Warning("[StageTileApplier] 没有阶段 {} 的配置", stage);
        return;
    }
    for (const auto& [coord, type] : layout->tiles) {
        // A coordinate without a cell costs only its own tile; the remaining placements still go
        // on.
        if (BackpackCell* cell = board->GetCell(coord))
            cell->SetSpecialType(type);
        else
            Log::Warning("[StageTileApplier] 坐标 ({}, {}) 越界，跳过", coord.x, coord.y);
    }
    Log::Info("[StageTileApplier] 应用阶段 {}，特殊格 {} 个", stage, layout->tiles.size());
}

} // namespace dungeon
