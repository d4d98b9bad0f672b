/*
 * Holds the stage table and translates cell names into board coordinates. The defaults are written
 * as space-separated names per terrain, which ResetToDefaults splits, parses and collects into
 * numbered stages.
 */
#include "board/StageTileLayoutConfig.h"

#include <cctype>
#include <stdexcept>

namespace dungeon {

using namespace engine;

namespace {

constexpr int DefaultHeight = 7;

struct DefaultLayout {
    std::string_view ore, prison, rift, humus;
};

// The order matters: the first row becomes stage 1, the fifth stage 5.
constexpr DefaultLayout Defaults[] = {
    {"B2 C2 G2", "", "", "E5 F5 E6 F6"},
    {"B1 C1 B6", "E1 E2 F2", "", "D5 E5 D6 E6"},
    {"B1 C1 B6", "E1 E2 F2", "B3 C3 C4", "E5 F5 E6 F6"},
    {"B1 C1 B6", "E1 E2 F2 F4 G4 G5", "B3 C3 C4", "D6 E6 D7 E7"},
    {"B2 G2 G3", "E2 D3 E3 C7 D6 D7", "F5 G5 F6", "A4 B4 A5 B5"},
};

} // namespace

const StageTileLayoutConfig::StageLayout* StageTileLayoutConfig::GetStage(int stage) const {
    // Of two entries for one stage the first is found. The pointer leads into the vector, so
    // changing stages can invalidate it.
    const auto found = std::ranges::find(stages, stage, &StageLayout::stage);
    return found == stages.end() ? nullptr : &*found;
}

void StageTileLayoutConfig::ResetToDefaults() {
    stages.clear();
    for (const DefaultLayout& layout : Defaults) {
        std::vector<TilePlacement> tiles;
        // An empty string adds no tiles, which is how a row leaves out a terrain.
        const auto add = [&tiles](std::string_view cellNames, SpecialTileType type) {
            for (const std::string& name : Split(cellNames, " "))
                if (!name.empty())
                    tiles.push_back(P(name, type));
        };
        add(layout.ore, SpecialTileType::OreBlock);
        add(layout.prison, SpecialTileType::PrisonBlock);
        add(layout.rift, SpecialTileType::RiftBlock);
        add(layout.humus, SpecialTileType::HumusPool);
        stages.push_back(MakeStage(static_cast<int>(stages.size()) + 1, std::move(tiles)));
    }
}

// Rows count down while y counts up: with height 7, "B2" gives x = 1 and y = 7 - 2 = 5. Neither is
// checked against the board's size.
Vec2i StageTileLayoutConfig::Parse(std::string_view cellName, int boardHeight) {
    if (cellName.size() < 2)
        return {};
    const std::optional<int> row = ParseInt(cellName.substr(1));
    if (!row)
        throw std::invalid_argument("Not the name of a cell: " + std::string(cellName));
    // The cast matters because toupper is undefined for negative char values.
    return {std::toupper(static_cast<unsigned char>(cellName.front())) - 'A', boardHeight - *row};
}

StageTileLayoutConfig::TilePlacement StageTileLayoutConfig::P(std::string_view cellName, SpecialTileType type) {
    return {Parse(cellName, DefaultHeight), type};
}

} // namespace dungeon
