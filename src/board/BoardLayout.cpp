/*
 * Builds the board's node tree under the stage and loads the tables that its components take.
 * Build adds the frame, the grid of cells, the root for monsters and the edit hint, and passes
 * them to BackpackBoard. StageController comes last, because it takes the finished board. A
 * missing or malformed table is logged and handed on as an empty optional, so building continues
 * without it.
 */
#include "board/BackpackBoard.h"

#include "board/StageController.h"
#include "engine/Log.h"
#include "engine/storage/Record.h"
#include "engine/storage/Resources.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;

namespace {

// Solid enough for a drag's green or red to show, since that tint keeps the cell's opacity.
constexpr Color FloorColor{0.27f, 0.21f, 0.16f, 0.62f};
constexpr float FrameWidth = 22;

template <class Table>
std::optional<Table> LoadTable(const std::string& name) {
    const std::optional<std::string> text = Resources::LoadText("Config/" + name);
    if (!text) {
        Log::Error("配置表缺失: Config/{}.json", name);
        return std::nullopt;
    }
    try {
        // Only a JsonError becomes an empty result; another exception would leave the function.
        return FromJson<Table>(*text);
    } catch (const JsonError& error) {
        Log::Error("解析配置表 [{}] 失败！错误信息: {}", name, error.what());
        return std::nullopt;
    }
}

Node& AddGrid(Node& parent) {
    // Must keep the order of BackpackCell::SpecialIcons, which is indexed by terrain value minus
    // one.
    const std::array icons{Resources::LoadSprite("Art/Tiles/Ore"), Resources::LoadSprite("Art/Tiles/Humus"),
                           Resources::LoadSprite("Art/Tiles/Prison"), Resources::LoadSprite("Art/Tiles/Rift")};
    Node& grid = parent.AddChild("Grid");
    for (int row = 0; row < BackpackBoard::Height; ++row) {
        for (int column = 0; column < BackpackBoard::Width; ++column) {
            // The row is negated, so row 1, column 2 lies at (2, -1) times the cell pitch. The
            // same cell is named C2.
            const Vec2 position = Vec2i{column, -row}.ToVec2() * (Theme::CellSize + Theme::CellSpacing);
            Node& node =
                grid.AddChild(fmt::format("{:c}{}", 'A' + column, row + 1),
                              Placement::Anchored(Anchor::TopLeft, position, {Theme::CellSize, Theme::CellSize}));
            node.Add<Image>();
            BackpackCell& cell = node.Add<BackpackCell>();
            cell.NormalColor = FloorColor;
            cell.SpecialIcons = icons;
            // The assignments above do not redraw the cell by themselves.
            cell.RefreshVisual();
        }
    }
    return grid;
}

} // namespace

BackpackBoard& BackpackBoard::Build(Node& stage) {
    Node& display = stage.AddChild("BoardDisplay", Theme::Board);
    Widgets::AddSurface(display, "Frame", Placement::Stretch(Insets::All(-FrameWidth)), Widgets::Surface::Frame);
    Node& node = display.AddChild("Board");
    // Braced initialisers run in the order written, so Grid becomes a child of the node before
    // Monsters.
    const View view{.gridRoot = AddGrid(node),
                    .itemsRoot = node.AddChild("Monsters"),
                    .editHint = Widgets::AddLabel(display, "EditHint", Placement::BottomStrip(56, -FrameWidth - 68))};
    auto& board = node.Add<BackpackBoard>(view, LoadTable<TileAffinityConfig>("TileAffinity"),
                                          LoadTable<MonsterIncomeConfig>("MonsterIncome"));
    node.Add<StageController>(board, LoadTable<StageTileLayoutConfig>("StageTileLayouts"));
    return board;
}

} // namespace dungeon
