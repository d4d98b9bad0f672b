#pragma once

#include "board/SpecialTileType.h"
#include "engine/Geometry.h"

namespace dungeon {

// The terrain of the board in each stage of the run. Stored as "Config/StageTileLayouts".
struct StageTileLayoutConfig {
    struct TilePlacement {
        engine::Vec2i coord;
        SpecialTileType type = SpecialTileType::None;

        template <class Visit>
        void Fields(Visit& visit) {
            visit("coord", coord);
            visit("type", type);
        }
    };

    struct StageLayout {
        int stage = 0;
        std::vector<TilePlacement> tiles;

        template <class Visit>
        void Fields(Visit& visit) {
            visit("stage", stage);
            visit("tiles", tiles);
        }
    };

    std::vector<StageLayout> stages;

    const StageLayout* GetStage(int stage) const;
    // Replaces the table with the five layouts that a new one starts from.
    void ResetToDefaults();

    // A cell's name is a column letter and a row counted from the top: "A1" is the top-left cell.
    static engine::Vec2i Parse(std::string_view cellName, int boardHeight);
    static TilePlacement P(std::string_view cellName, SpecialTileType type);
    static StageLayout MakeStage(int stage, std::vector<TilePlacement> tiles) { return {stage, std::move(tiles)}; }

    template <class Visit>
    void Fields(Visit& visit) {
        visit("stages", stages);
    }
};

} // namespace dungeon
