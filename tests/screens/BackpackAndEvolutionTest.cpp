/*
 * Plays the backpack list, its item pop-up, the name tag and the evolution screen on a test board,
 * then checks the shown texts and the run's state. A tap on a filled slot leads to the pop-up,
 * while dragging a residue from the list onto a monster leads to evolution. The evolution choice
 * belongs to the saved run, so one test relaunches between choosing, confirming and checking.
 */
#include "board/BoardFixture.h"
#include "board/ItemData.h"
#include "board/TouchInputMode.h"
#include "core/Ids.h"
#include "screens/BackpackPanel.h"
#include "screens/DescriptionPanel.h"
#include "screens/EvolutionPanel.h"
#include "screens/ItemActionPanel.h"
#include "screens/NamePanel.h"

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

class BackpackScreenTest : public BoardFixture {
protected:
    // The item is added before the panel opens. The data goes to the panel unchanged, and an empty
    // value means that no callback is given.
    void OpenWith(int itemId, int quantity, const std::any& data = {}) {
        Backpack().AddItem(Record(itemId), quantity);
        UI().Open<BackpackPanel>(data);
        Step(2);
    }
};

TEST_F(BackpackScreenTest, AnItemCanBeLookedAtAndDroppedOneAtATime) {
    OpenWith(ItemIds::Lens, 3);
    // One kind of item fills slot 1 only, so a tap on slot 2 must open nothing.
    Tap("BackpackSlot_2");
    EXPECT_FALSE(UI().IsOpen<ItemActionPanel>());
    Tap("BackpackSlot_1");
    EXPECT_FALSE(TryFind("Use")) << "there is nobody to use a lens on";
    Tap("Drop");
    EXPECT_EQ(Find("BackpackSlot_1").FindChild("Quantity")->Get<Text>()->text, "2");
    Tap("BackpackSlot_1");
    Tap("Examine");
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"道具详情", "持有：2"}));
}

TEST_F(BackpackScreenTest, ThePopUpStaysOnTheScreenWhenItGrowsARow) {
    // A tap this close to the corner of a 1920 by 1080 screen would push the pop-up off it. Its
    // far corner must stop 8 short of both edges, at (1912, 1072), whether it is 225 high or 280
    // with the use row.
    TouchInputMode::LastTapPosition() = {1900, 1000};
    for (const ItemActionData& actions : {ItemActionData{}, ItemActionData{.onUse = [] {}}}) {
        const Rect menu = UI().Open<ItemActionPanel>(actions)->GetNode().ScreenBounds();
        EXPECT_EQ(menu.max, (Vec2{1920 - 8, 1080 - 8}));
        EXPECT_EQ(menu.Height(), actions.onUse ? 280 : 225);
    }
}

TEST_F(BackpackScreenTest, ARefusedUseKeepsItOpenAndClosingCallsBackOnce) {
    int returns = 0;
    OpenWith(ItemIds::Lens, 1, std::function<void()>([&returns] { ++returns; }));
    Tap("BackpackSlot_1");
    // Use is offered here, unlike in the first test, because the panel was opened with a callback.
    Tap("Use");
    EXPECT_TRUE(UI().IsOpen<BackpackPanel>());
    EXPECT_EQ(Backpack().CountId(ItemIds::Lens), 1);
    PressKey(Key::Back);
    // This second opening passes no callback, so closing it must not call the one from the first
    // opening again.
    UI().Open<BackpackPanel>();
    PressKey(Key::Back);
    EXPECT_EQ(returns, 1);
}

TEST_F(BackpackScreenTest, AMonstersDetailsSayItsLevelAndStateOnce) {
    Put(Slime, {0, 0}).UsedDay = CurrentRun().currentDay;
    Tap(Cell({0, 0}));
    EXPECT_THAT(ShownTexts(),
                IsSupersetOf<std::string>({"种类：史莱姆类　等级：D", "魔物状态：疲惫", Record(Slime).description}));
    EXPECT_FALSE(TryFind("ConfirmRoute"));
    EXPECT_FALSE(TryFind("CombatArea"));
}

TEST_F(BackpackScreenTest, TheNameTagFollowsThePointer) {
    UI().Open<NamePanel>(std::string("名字"));
    Press({700, 600});
    // The tag sits 100 to the right of the pointer and 150 less in y: (700, 600) gives (800, 450).
    EXPECT_EQ(Middle("NamePanel"), (Vec2{800, 450}));
    EXPECT_THAT(ShownTexts(), Contains("名字"));
}

using EvolutionTest = BackpackScreenTest;

TEST_F(EvolutionTest, ResidueEvolvesAMonsterAndTheChoiceSurvivesARestart) {
    Put(Slime, {0, 0});
    OpenWith(ItemIds::Residue, 2);
    // The slime was put at {0, 0} but also covers {1, 0}, and a drop on either cell has to find
    // it.
    Drag(Middle("BackpackSlot_1"), Cell({1, 0}));
    ASSERT_TRUE(EvolutionPanel::IsShowing());
    EXPECT_FALSE(Find("ConfirmEvolution").Get<Button>()->interactable);
    Tap("Direction_2");

    // The restart falls between choosing and confirming, so the chosen direction must come back
    // from the save.
    Launch();
    Continue();
    EXPECT_THAT(ShownTexts(), Shows("已选：慎重　冒险者生还后：勇气 −"));
    Tap("ConfirmEvolution");

    Launch();
    Continue();
    EXPECT_FALSE(EvolutionPanel::IsShowing());
    EXPECT_EQ(Backpack().CountId(ItemIds::Residue), 1);
    EXPECT_TRUE(At({0, 0})->Evolved);
    EXPECT_EQ(ItemData::FromMonster(*At({0, 0})).itemName, "慎重的" + Record(Slime).name);
}

TEST_F(EvolutionTest, AResidueDragShadesTheWholeListAndClearsTheHintOffTheCancelBand) {
    OpenWith(ItemIds::Residue, 1);
    ASSERT_TRUE(TryFind("EditHint"));
    Hold(Middle("BackpackSlot_1"));
    EXPECT_FALSE(TryFind("EditHint"));
    // Only slot 1 holds an item, yet the shade must reach slot 4 as well.
    EXPECT_TRUE(Find("WarehouseShade").ContainsScreenPoint(Middle("BackpackSlot_4")));
}

TEST_F(EvolutionTest, EvolvedAndRestingMonstersAreRefused) {
    Put(Slime, {0, 0}).Evolved = true;
    Put(Slime, {0, 1}).UsedDay = CurrentRun().currentDay;
    OpenWith(ItemIds::Residue, 1);
    for (const Vec2i coord : {Vec2i{0, 0}, {0, 1}}) {
        Drag(Middle("BackpackSlot_1"), Cell(coord));
        EXPECT_FALSE(EvolutionPanel::IsShowing());
        // The drop is refused first. Opening the panel directly, as for a pending evolution, must
        // be refused too and must clear the pending uid.
        CurrentRun().pendingEvolutionUid = At(coord)->Uid;
        UI().Open<EvolutionPanel>(At(coord)->Uid);
        EXPECT_FALSE(EvolutionPanel::IsShowing());
        EXPECT_EQ(CurrentRun().pendingEvolutionUid, "");
    }
}

TEST_F(EvolutionTest, WithoutResidueNothingCanBeConfirmed) {
    const PlacedItem& slime = Put(Slime, {0, 0});
    EvolutionPanel& panel = *UI().Open<EvolutionPanel>(slime.Uid);
    Tap("Direction_1");
    // Confirm is called directly because the button is disabled, so the panel itself has to refuse
    // when no residue is held.
    panel.Confirm();
    EXPECT_FALSE(slime.Evolved);
    EXPECT_FALSE(Find("ConfirmEvolution").Get<Button>()->interactable);
    Backpack().AddItem(Record(ItemIds::Residue), 1);
    EXPECT_TRUE(Find("ConfirmEvolution").Get<Button>()->interactable);
}

} // namespace
