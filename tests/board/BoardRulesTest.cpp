/*
 * Checks the rules behind the board: how shapes turn, where a monster may stand, what it earns and
 * what the end of a phase does. The first tests fill small tables by hand, and BoardRulesTest
 * places monsters on the fixture's board, where income depends on what lies next to them. The last
 * ones go through the game's own monsters and the default stage layouts.
 */
#include "board/BoardFixture.h"
#include "board/BoardIncomeCalculator.h"
#include "board/ShapeDatabase.h"
#include "board/StageController.h"
#include "board/TouchInputMode.h"
#include "core/ConfigDatabase.h"
#include "core/Events.h"

#include <climits>

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

TEST(ShapeTest, TurnsClockwiseAndKeepsTheOrderOfItsCells) {
    using Cells = std::vector<Vec2i>;
    ItemShapeDefinition shape;
    // The cells start below zero to show that the result is shifted to begin at (0, 0). A quarter
    // turn then takes (x, y) to (y, 1 - x), so (1, 0) becomes (0, 0), and each cell keeps its
    // index in the list.
    shape.Shape = {{-1, -1}, {0, -1}, {-1, 0}};
    const Cells upright{{0, 0}, {1, 0}, {0, 1}}, right{{0, 1}, {0, 0}, {1, 1}}, over{{1, 1}, {0, 1}, {1, 0}},
        left{{1, 0}, {1, 1}, {0, 0}};
    // Angles wrap around, so -90 equals 270 and 450 equals 90. One that is no quarter turn, such
    // as 45, leaves the shape upright.
    for (const auto& [rotation, cells] :
         {std::pair{0, upright}, {90, right}, {180, over}, {270, left}, {-90, left}, {450, right}, {45, upright}})
        EXPECT_EQ(shape.GetNormalizedShape(rotation), cells) << rotation;
}

TEST(TouchWordingTest, LongerPhrasesAreReplacedBeforeTheirParts) {
    // "鼠标左键点击" has to become a single "点按". Replacing a part of it first would leave the rest of
    // the phrase standing.
    EXPECT_EQ(TouchInputMode::AdaptCopy("鼠标左键点击或右键商品，按R旋转"), "点按或点按商品，点击旋转图标");
}

TEST(IncomeTablesTest, ALaterRowReplacesAnEarlierOne) {
    MonsterIncomeConfig incomes;
    incomes.entries = {{.monsterId = 101, .baseIncome = 1}, {.monsterId = 101, .baseIncome = 2}};
    EXPECT_EQ(incomes.Get(101)->baseIncome, 2);

    TileAffinityConfig tiles;
    tiles.entries = {{SpecialTileType::OreBlock, {MonsterType::Goblin}},
                     {SpecialTileType::OreBlock, {MonsterType::Dragon}}};
    // The later row replaces the whole list of types and is not merged with the earlier one, so
    // the goblin is no longer suited.
    EXPECT_FALSE(tiles.IsAdapted(SpecialTileType::OreBlock, MonsterType::Goblin));
    EXPECT_TRUE(tiles.IsAdapted(SpecialTileType::OreBlock, MonsterType::Dragon));
}

class BoardRulesTest : public BoardFixture {
protected:
    static int IncomeOf(const PlacedItem& monster) {
        return BoardIncomeCalculator::ComputeSingle(monster.View, Board(), *Board().TileConfig(),
                                                    *Board().IncomeConfig());
    }
    static SpecialTileType TerrainAt(Vec2i coord) { return Board().GetCell(coord)->SpecialType(); }
};

TEST_F(BoardRulesTest, AShapeNeedsFreeFloorUnderEveryCell) {
    const PlacedItem& standing = Put(Slime, {2, 3});
    // In turn: the second cell is past the right edge, the first is left of the board, the row is
    // above the top, the second cell meets humus at (4, 1), ore at (1, 5) and the standing slime
    // at (2, 3). The last origin would overflow if the cell's offset were simply added.
    for (const Vec2i origin : {Vec2i{6, 0}, {-1, 0}, {0, 7}, {3, 1}, {0, 5}, {1, 3}, {INT_MAX, 0}})
        EXPECT_FALSE(Board().CanPlace(*Shape(Slime), origin, 0)) << origin.x << "," << origin.y;
    EXPECT_TRUE(Board().CanPlace(*Shape(Slime), {6, 0}, 90));
    // Passing the standing monster treats its own cells as free, so it can shift by a single cell.
    EXPECT_TRUE(Board().CanPlace(*Shape(Slime), {1, 3}, 0, &standing));
}

TEST_F(BoardRulesTest, ANinthMonsterIsRefusedButTheEightMayMove) {
    // Seven in the bottom row and one above make eight, the most the board takes. A monster passed
    // to CanPlace is already counted, so it may still move.
    for (int x = 0; x < 7; ++x)
        Put(Cook, {x, 0});
    const PlacedItem& eighth = Put(Cook, {0, 1});
    EXPECT_FALSE(Board().CanPlace(*Shape(Cook), {3, 3}, 0));
    EXPECT_TRUE(Board().CanPlace(*Shape(Cook), {3, 3}, 0, &eighth));
}

TEST_F(BoardRulesTest, AViewGivenOnlyAShapeDrawsItselfFromItsTemplate) {
    const auto addCell = [](Node& parent) -> Image& { return parent.AddChild("OwnCell").Add<Image>(); };
    ItemView& view =
        ItemView::Create(Board().ItemsRoot(), "Small", {.CellSize = 40, .Spacing = 2, .ShapeCellTemplate = addCell});
    view.Def = Shape(Slime);
    Step();
    // Two cells of 40 and a gap of 2 make 82, and the second cell begins at 42.
    EXPECT_EQ(view.GetNode().Size(), (Vec2{82, 40}));
    EXPECT_EQ(Find("OwnCell").rect.position, (Vec2{42, 0}));
}

TEST_F(BoardRulesTest, EachNeighbourAndEachSuitablePatchCountsOnce) {
    const PlacedItem& goblin = Put(Goblin, {0, 4}); // touches the ore at (1, 5) from two sides
    EXPECT_EQ(IncomeOf(goblin), 4 + 6);
    PlacedItem& slime = Put(Slime, {0, 3}); // along two of the goblin's cells
    Put(Cook, {2, 4});
    const PlacedItem& dragon = Put(Dragon, {0, 6});
    // The base of 4 and 6 for the ore, then 3 for the slime, 1 for the cook, which is a goblin
    // too, and 3 for the dragon. The slime touches two cells but counts once. The dragon itself
    // has no income entry and earns 0 even beside a neighbour.
    EXPECT_EQ(IncomeOf(goblin), 4 + 6 + 3 + 1 + 3);
    EXPECT_EQ(IncomeOf(dragon), 0);
    slime.Evolved = true;
    EXPECT_EQ(IncomeOf(slime), 15 + 3);

    const PlacedItem& between = Put(Goblin, {5, 3});
    EXPECT_EQ(IncomeOf(between), 4) << "humus does not suit it";
    // These two tiles touch each other and form one patch, worth 6 once. The tile at (6, 2)
    // touches neither, so it is a second patch and brings the bonus to 12.
    Board().GetCell(4, 3)->SetSpecialType(SpecialTileType::OreBlock);
    Board().GetCell(4, 4)->SetSpecialType(SpecialTileType::OreBlock);
    EXPECT_EQ(IncomeOf(between), 4 + 6);
    Board().GetCell(6, 2)->SetSpecialType(SpecialTileType::OreBlock);
    EXPECT_EQ(IncomeOf(between), 4 + 12);
}

TEST_F(BoardRulesTest, APhasesEndLaysNewTerrainAndStoresEveryMonsterEvenBeyondCapacity) {
    while (Storage().HasSpace())
        Storage().Add(Cook);
    Put(Slime, {0, 0}).View->SetInstanceState("veteran", true, 1, "激进");
    Put(Goblin, {2, 3});
    // Keeps the goblin in the hand while the phase ends. It must reach the storage as well, and
    // the later release must not put it back on the board.
    Hold(Cell({2, 3}));

    PhaseEndedEvent::Trigger(2);
    EXPECT_EQ(TerrainAt({1, 5}), SpecialTileType::OreBlock) << "phase 2 is not the current one";
    PhaseEndedEvent::Trigger(1);
    Release(Cell({2, 3}));
    EXPECT_EQ(TerrainAt({1, 5}), SpecialTileType::None);
    EXPECT_EQ(TerrainAt({4, 6}), SpecialTileType::PrisonBlock);
    EXPECT_THAT(Board().Items(), IsEmpty());
    // The full storage holds 20, and both monsters from the board are added on top. Index 20 is
    // the first of them, the slime, with its uid and state kept.
    ASSERT_EQ(Storage().Count(), 22);
    EXPECT_THAT(Storage().Items().at(20), FieldsAre("veteran", true, 1, "激进", Slime));
}

using BoardContentTest = GameTest;

TEST_F(BoardContentTest, EveryMonsterHasPicturesAnIncomeAndAPlaceInEveryStage) {
    StartNewGame();
    const BackpackBoard& board = *BackpackBoard::Instance();
    const ConfigDatabase& config = *ConfigDatabase::Instance();
    ASSERT_FALSE(config.Monsters.empty());
    for (const auto& [id, record] : config.Monsters) {
        SCOPED_TRACE(id);
        PlacedItem monster(config.ShapeDb->Get(std::to_string(id)));
        ASSERT_TRUE(monster.Def);
        EXPECT_TRUE(monster.Def->GetIcon(false) && monster.Def->GetIcon(true));
        EXPECT_TRUE(board.IncomeConfig()->Get(id));
        for (int stage = 1; stage <= 5; ++stage) {
            Scenes::FindFirst<StageController>()->ApplyStage(stage);
            bool fits = false;
            // A shape that cannot turn is tried at 0 only, the others at all four quarter turns.
            // One fitting rotation is enough.
            for (monster.Rotation = 0; monster.Rotation < (monster.Def->CanRotate ? 360 : 90); monster.Rotation += 90)
                fits = fits || board.FindOrigin(monster, {});
            EXPECT_TRUE(fits) << "stage " << stage;
        }
    }
}

TEST(StageLayoutTest, CellNamesCountRowsFromTheTop) {
    StageTileLayoutConfig config;
    config.ResetToDefaults();
    std::vector<std::size_t> counts;
    for (const auto& layout : config.stages)
        counts.push_back(layout.tiles.size());
    EXPECT_THAT(counts, ElementsAre(7, 10, 13, 16, 16));
    EXPECT_EQ(config.GetStage(1)->tiles.front().coord, (Vec2i{1, 5}));
    // The letter gives the column, so g is 6. Row 7 of 7 is the lowest, and y counts from the
    // bottom, which makes it 0.
    EXPECT_EQ(StageTileLayoutConfig::Parse("g7", 7), (Vec2i{6, 0}));
}

} // namespace
