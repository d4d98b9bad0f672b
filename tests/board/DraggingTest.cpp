/*
 * Drags monsters between storage, board, cancel band and decompose slot with simulated touches,
 * and checks that none is lost or doubled when something cuts in. A drag begins with a finger held
 * still until the monster lifts, then follows the finger and ends with its release. A second
 * finger works the buttons meanwhile. The uids on the board and in the storage, often compared
 * after a save and reload, show what the player still owns.
 */
#include "board/BoardFixture.h"
#include "board/DecomposePanel.h"
#include "board/ShopPanel.h"
#include "board/TouchDragOverlay.h"
#include "narrative/NarrativeSystem.h"
#include "screens/BackpackPanel.h"
#include "screens/DescriptionPanel.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/PresentationEffects.h"
#include "ui/SessionNavigation.h"

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

class DraggingTest : public BoardFixture {
protected:
    void TapWithSecondFinger(Vec2 point) {
        Press(point, 1);
        Release(point, 1);
    }
    void OpenDecompose() {
        Tap("AltarButton");
        Tap("ReturnMonster");
    }
};

TEST_F(DraggingTest, AStoredMonsterIsHeldTurnedAndPlacedWithItsState) {
    Storage().Add(Slime, "veteran", true, 0, "激进");
    Tap("StorageButton");
    Drag(Middle("StorageSlot_1"), Cell({3, 1}));
    EXPECT_EQ(Storage().Count(), 1) << "its second cell would be on humus";

    Hold(Middle("StorageSlot_1"));
    // The same target as before, but a quarter turn puts the second cell on (3, 2) instead of the
    // humus at (4, 1), so the drop succeeds.
    MoveTo(Cell({3, 1}));
    PressKey(Key::R);
    Release(Cell({3, 1}));
    QuitAndContinue();

    ASSERT_THAT(Owned(), ElementsAre("veteran"));
    ASSERT_TRUE(At({3, 2}));
    EXPECT_EQ(At({3, 2})->Rotation, 90);
    EXPECT_TRUE(At({3, 2})->Evolved);
    EXPECT_EQ(At({3, 2})->EvolutionKind, "激进");
}

TEST_F(DraggingTest, AStoredMonsterTintsNothingUntilItReachesTheBoard) {
    // Lists the cells whose colour differs from their normal one. Obstacles are left out, as only
    // floor cells are of interest here.
    const auto tinted = [] {
        std::vector<Vec2i> coords;
        for (const BackpackCell* cell : Board().GridRoot().GetAllInChildren<BackpackCell>())
            if (!cell->IsObstacle() && cell->Image->color != cell->NormalColor)
                coords.push_back(cell->Coordinate);
        return coords;
    };
    Storage().Add(Slime);
    Tap("StorageButton");
    // The second drag must not start from where the first one ended.
    for (int drag = 0; drag < 2; ++drag) {
        Hold(Middle("StorageSlot_1"));
        EXPECT_THAT(tinted(), IsEmpty());
        MoveTo(Cell({2, 3}));
        EXPECT_THAT(tinted(), ElementsAre(Vec2i{2, 3}, Vec2i{3, 3}));
        MoveTo(CancelBand);
        EXPECT_EQ(TouchDragOverlay::CancelRegion()->Get<Graphic>()->color, TouchDragOverlay::Red);
        Release(CancelBand);
        EXPECT_THAT(tinted(), IsEmpty());
        EXPECT_EQ(Storage().Count(), 1);
    }
}

TEST_F(DraggingTest, AnEarlySwipeScrollsTheStorageAndNeverLifts) {
    Storage().Add(Slime);
    Tap("StorageButton");
    const Vec2 start = Middle("StorageSlot_1");
    Press(start);
    // This first short move comes before the hold time is up and hands the press to the scroll
    // view. The wait below is longer than a hold needs, yet it must not lift the monster any more.
    MoveTo(start + Vec2{0, 20});
    MoveTo(start + Vec2{0, 120});
    Wait(0.5f);
    EXPECT_FALSE(TouchDragOverlay::IsDragging());
    EXPECT_GT(Middle("StorageSlot_1").y, start.y + 90);
}

TEST_F(DraggingTest, ATapShowsDetailsAndAHoldMovesByTheGrabbedCell) {
    const PlacedItem& slime = Put(Slime, {0, 0});
    // The finger holds the slime's second cell, so dropping that on (3, 3) puts the origin at (2,
    // 3).
    Drag(Cell({1, 0}), Cell({3, 3}));
    EXPECT_EQ(slime.Origin, (Vec2i{2, 3}));
    EXPECT_FALSE(At({0, 0}));
    EXPECT_EQ(Find("IncomeText").Get<Text>()->text, "10");

    // A hold released in place is a finished drag and not a tap, so no details open.
    Drag(Cell({3, 3}), Cell({3, 3}));
    EXPECT_FALSE(UI().IsOpen<DescriptionPanel>());
    Tap(Cell({3, 3}));
    EXPECT_TRUE(UI().IsOpen<DescriptionPanel>());
}

TEST_F(DraggingTest, TheReceptionAndTheIncomeWaitForAMonsterInTheHand) {
    Put(Slime, {0, 0});
    Hold(Cell({0, 0}));
    Wait(0.5f);
    TapWithSecondFinger(Middle("StartReception"));
    EXPECT_TRUE(Narrative().IsPreparing());
    // A monster in the hand still counts for the income. Only the drop on the band sends it away
    // and brings the sum to 0.
    EXPECT_EQ(Find("IncomeText").Get<Text>()->text, "10");
    Release(CancelBand);
    EXPECT_EQ(Find("IncomeText").Get<Text>()->text, "0");
}

TEST_F(DraggingTest, ABadDropUndoesTheTurnAndAFixedShapeDoesNotTurn) {
    const PlacedItem& slime = Put(Slime, {0, 0});
    Hold(Cell({0, 0}));
    TapWithSecondFinger(Middle("Rotate"));
    EXPECT_EQ(slime.Rotation, 90);
    // Turned by 90, the slime would cover (4, 0) and (4, 1), and the latter is humus. The refused
    // drop restores both the place and the rotation from before the drag.
    MoveTo(Cell({4, 0}));
    Release(Cell({4, 0}));
    EXPECT_EQ(At({1, 0}), &slime);
    EXPECT_EQ(slime.Rotation, 0);

    const PlacedItem& cook = Put(Cook, {3, 3});
    Hold(Cell({3, 3}));
    PressKey(Key::R);
    // The key is ignored for this shape, but the drag goes on.
    EXPECT_TRUE(Board().IsEditing());
    EXPECT_EQ(cook.Rotation, 0);
}

TEST_F(DraggingTest, TheBandAndTheStorageListTakeAMonsterBackWhileThereIsRoom) {
    // Leaves room for two: one slime goes in through the band and one through the list. The third
    // is refused by both and returns to its cell, so one monster more than the capacity is owned.
    while (Storage().Count() < MonsterStorageModel::Capacity - 2)
        Storage().Add(Cook);
    for (int y = 0; y < 3; ++y)
        Put(Slime, {0, y});
    Tap("StorageButton");
    Drag(Cell({0, 0}), CancelBand);
    Drag(Cell({0, 1}), Middle("StorageSlot_1"));
    EXPECT_EQ(Storage().Count(), MonsterStorageModel::Capacity);

    Drag(Cell({0, 2}), Middle("StorageSlot_1"));
    Drag(Cell({0, 2}), CancelBand);
    EXPECT_TRUE(At({0, 2}));
    EXPECT_THAT(Owned(), SizeIs(MonsterStorageModel::Capacity + 1));
    EXPECT_TRUE(StepUntil([] { return Value(ShownTexts(), Shows("仓库已满")); }));
}

TEST_F(DraggingTest, NoInterruptionLosesDoublesOrMovesAMonster) {
    int cues = 0;
    // Each entry breaks into a drag in its own way, and some also check their own effect or close
    // what they opened. The loop below runs each of them once for a monster from the board and
    // once for one from the storage.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"back key",
         [&] {
             PressKey(Key::Back);
             EXPECT_TRUE(UI().IsOpen<ShopPanel>());
         }},
        {"pause",
         [&] {
             Send(Lifecycle::Paused);
             Send(Lifecycle::Resumed);
         }},
        {"focus",
         [&] {
             Send(Lifecycle::FocusLost);
             Send(Lifecycle::FocusGained);
         }},
        {"system",
         [&] {
             Send(Touch{.phase = TouchPhase::Cancelled, .position = Cell({2, 3})});
         }},
        {"screen", [&] { UI().Open<BackpackPanel>(); }},
        {"second finger", [&] { TapWithSecondFinger(Middle("AltarButton")); }},
        {"save", [&] { Narrative().Save(); }},
        {"cue",
         [&] {
             PresentationEffects::PlayInterlude(fmt::format("cue {}", ++cues));
             Settle();
         }},
        {"help",
         [&] {
             TapWithSecondFinger(Middle("HelpButton"));
             ASSERT_TRUE(GuideHelpOverlay::IsShowing());
             Tap("GuideClose");
         }},
    };
    const PlacedItem& placed = Put(Slime, {0, 0});
    // Board first and storage second, as Owned lists them. Every round must leave both monsters
    // where they were, since the next one starts from there.
    const std::vector uids{placed.Uid, Storage().Add(Goblin).uid};
    for (const auto& [name, interrupt] : interruptions) {
        for (const bool fromStorage : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, from the {}", name, fromStorage ? "storage" : "board"));
            Tap("StorageButton");
            Hold(fromStorage ? Middle("StorageSlot_1") : Cell({0, 0}));
            MoveTo(Cell({2, 3}));
            // The turn is part of the test: the slime covers (1, 0) again only if the interruption
            // undoes its rotation too.
            PressKey(Key::R);
            ASSERT_TRUE(Board().IsEditing());
            interrupt();
            // The drag must be over before the finger lifts. Otherwise the release would still
            // drop the monster on (2, 3), which is a valid place.
            EXPECT_FALSE(Board().IsEditing());
            Release(Cell({2, 3}));
            Settle();
            ASSERT_EQ(Owned(), uids);
            EXPECT_EQ(At({1, 0}), &placed);
            EXPECT_FALSE(At({2, 3}));
            // The picture of the stored goblin that follows the finger must be gone as well.
            EXPECT_FALSE(TryFind("Ghost_111"));
        }
    }
}

TEST_F(DraggingTest, LeavingForTheTitleInTheMiddleOfADragKeepsEveryMonster) {
    Put(Slime, {0, 0});
    Storage().Add(Goblin);
    const std::vector<std::string> before = Owned();
    for (const bool fromStorage : {false, true}) {
        SCOPED_TRACE(fromStorage ? "from the storage" : "from the board");
        Tap("StorageButton");
        const Vec2 target = Cell({2, 3});
        Hold(fromStorage ? Middle("StorageSlot_1") : Cell({0, 0}));
        MoveTo(target);
        SessionNavigation::RequestReturnToTitle();
        Settle();
        // The first finger stays down while the second accepts, so its release comes only after
        // the run has been left. The drop must then change nothing.
        TapWithSecondFinger(Middle("Accept"));
        Release(target);
        Continue();
        EXPECT_THAT(Owned(), UnorderedElementsAreArray(before));
        EXPECT_TRUE(At({0, 0}));
        EXPECT_FALSE(At({2, 3}));
    }
}

TEST_F(DraggingTest, QuittingInTheMiddleOfADragKeepsTheMonster) {
    const std::string uid = Put(Slime, {0, 0}).Uid;
    Hold(Cell({0, 0}));
    MoveTo(Cell({2, 3}));
    QuitAndContinue();
    EXPECT_THAT(Owned(), ElementsAre(uid));
    EXPECT_TRUE(At({0, 0}));
}

TEST_F(DraggingTest, ASecondFingerLiftsNothing) {
    Put(Slime, {0, 0});
    const PlacedItem& other = Put(Cook, {3, 3});
    Press(Cell({0, 0}));
    // Too short for a lift, so the second finger arrives while the first is still waiting. Its
    // hold must not take the cook, and the first finger must still get the slime.
    Step(5);
    Hold(Cell({3, 3}), 1);
    MoveTo(Cell({3, 4}), 1);
    Release(Cell({3, 4}), 1);
    EXPECT_EQ(At({3, 3}), &other);
    MoveTo(Cell({0, 1}));
    Release(Cell({0, 1}));
    EXPECT_TRUE(At({0, 1}));
}

TEST_F(DraggingTest, DecomposingPaysForOneMonsterAtATime) {
    Put(Slime, {0, 0});
    const std::string kept = Put(Cook, {3, 3}).Uid;
    const int cash = CurrentRun().cash;
    OpenDecompose();
    Drag(Cell({0, 0}), Middle("DecomposeSlot"));
    // The slot already holds the slime, so the cook goes back to its cell. The second tap on the
    // button finds the slot empty and must not pay again.
    Drag(Cell({3, 3}), Middle("DecomposeSlot"));
    EXPECT_TRUE(At({3, 3}));
    Tap("DecomposeButton");
    Tap("DecomposeButton");
    QuitAndContinue();
    EXPECT_EQ(CurrentRun().cash, cash + Record(Slime).materialValue);
    EXPECT_THAT(Owned(), ElementsAre(kept));
}

TEST_F(DraggingTest, AMonsterLeftInTheDecomposeSlotAlwaysComesBack) {
    const PlacedItem& slime = Put(Slime, {2, 3});
    const std::string uid = slime.Uid;
    OpenDecompose();
    Drag(Cell({2, 3}), Middle("DecomposeSlot"));
    Tap("DecomposeSlot");
    EXPECT_EQ(At({2, 3}), &slime);

    // Its old place belongs to a monster that is in the hand just now.
    Drag(Cell({2, 3}), Middle("DecomposeSlot"));
    const PlacedItem& cook = Put(Cook, {2, 3});
    Hold(Cell({2, 3}));
    // Closing the panel returns the slime while the cook is still in the hand. The cell (2, 3)
    // stays reserved for the cook, so the slime goes to a free place at (0, 0).
    TapWithSecondFinger(UI().Get<DecomposePanel>()->GetNode().FindDescendant("CloseButton")->ScreenBounds().Centre());
    Release(Cell({2, 3}));
    EXPECT_EQ(At({2, 3}), &cook);
    EXPECT_EQ(At({0, 0}), &slime);

    Tap("ReturnMonster");
    Drag(Cell({0, 0}), Middle("DecomposeSlot"));
    // Seven cooks and the one at (2, 3) make eight, the board's limit. The slime in the slot is
    // not counted, so on closing it finds no place and goes to the storage with its uid unchanged.
    for (int x = 0; x < 7; ++x)
        Put(Cook, {x, 6});
    PressKey(Key::Back);
    ASSERT_EQ(Storage().Count(), 1) << "the board is full";
    EXPECT_EQ(Storage().Items().front().uid, uid);
    EXPECT_TRUE(TryFind("StartReception"));
}

TEST_F(DraggingTest, AMonsterInTheDecomposeSlotSurvivesARestart) {
    const std::string uid = Put(Slime, {0, 0}).Uid;
    OpenDecompose();
    Drag(Cell({0, 0}), Middle("DecomposeSlot"));
    // In the slot the monster is neither on the board nor in the storage, so saving those two
    // alone would lose it.
    ASSERT_THAT(Owned(), IsEmpty());
    QuitAndContinue();
    EXPECT_THAT(Owned(), ElementsAre(uid));
}

} // namespace
