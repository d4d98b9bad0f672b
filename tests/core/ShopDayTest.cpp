/*
 * Checks what the shop offers on a day. Scenes of the story ask for monsters, and types that are
 * needed but not owned get a guaranteed place among the offers. Ownership is read from the
 * narrative save until the business world is marked ready, and from the monster storage after
 * that. EnsureBusinessDay then draws the offers and fills the stock, and calling it again on the
 * same day must change nothing.
 */
#include "core/CoreTest.h"
#include "core/Ids.h"
#include "core/MonsterStorageModel.h"

using namespace dungeon;
using namespace testing;

namespace {

class ShopDayTest : public CoreTest {
protected:
    // The scenes are listed out of order on purpose, since order decides which need comes first.
    // One of them names monster 121 but the type Goblin, and the type is what counts.
    ShopDayTest() {
        WriteResource("Config/monsters.json", R"([
            {"id": 101, "monsterType": "Slime", "level": "C"}, {"id": 102, "monsterType": "Slime", "level": "D"},
            {"id": 103, "monsterType": "Slime", "level": "D"}, {"id": 111, "monsterType": "Goblin", "level": "D"},
            {"id": 121, "monsterType": "Canine", "level": "D"}, {"id": 151, "monsterType": "Dragon", "level": "A"}])");
        WriteResource("Config/items.json", R"([{"id": 101, "price": 1}, {"id": 102, "price": 30},
            {"id": 103, "price": 20}, {"id": 111}, {"id": 121}, {"id": 151}])");
        WriteResource("Narrative/rules.json", R"({"scenes": [
            {"day": 1, "order": 5, "actor": "AU", "targetMonsterId": 121},
            {"day": 1, "order": 1, "actor": "MY", "targetMonsterId": 151},
            {"day": 1, "order": 2, "actor": "FE", "targetMonsterId": 101},
            {"day": 1, "order": 3, "actor": "FE", "targetMonsterId": 102},
            {"day": 1, "order": 4, "actor": "SA", "targetMonsterId": 121, "targetMonsterType": "Goblin"},
            {"day": 2, "order": 0, "actor": "MY", "targetMonsterId": 121}]})");
    }

    // Sets the day to 1 as a side effect, so the choice is made for the scenes of that day.
    static std::vector<int> Guaranteed(Level highest = Level::C) {
        RunState& run = CurrentRun();
        run.currentDay = 1;
        return RunState::SelectGuaranteedMonsterIds(RunState::ShopDemandScenes(), 1, highest, run.LivingShopActors(),
                                                    run.AvailableMonsterTypes(Tables()), Tables().Monsters,
                                                    Tables().Items);
    }
};

TEST_F(ShopDayTest, TheFirstTwoTypesThatLivingVisitorsNeedAreOfferedAtTheirCheapest) {
    // The dragon of the first scene is above level C. That leaves slime and goblin; both slime
    // scenes count as one need, met by 103 at 20 before 102 at 30.
    EXPECT_THAT(Guaranteed(), ElementsAre(103, 111));
    // With level A allowed the dragon takes the first of the two places and the goblin drops out.
    EXPECT_THAT(Guaranteed(Level::A), ElementsAre(151, 103));
    // The slime was wanted by this adventurer alone, so goblin and canine move up.
    Adventurer(2).isDead = true;
    EXPECT_THAT(Guaranteed(), ElementsAre(111, 121));
}

TEST_F(ShopDayTest, AnOwnedMonsterCoversItsTypeUnlessItWasUsedToday) {
    // The board covers the slime and the store the goblin, which leaves the canine.
    CurrentRun().narrativeSave = R"({"board": [{"shape": "101"}], "storedMonsters": [111]})";
    EXPECT_THAT(Guaranteed(), ElementsAre(121));
    // A monster used on day 1 no longer covers its type that day. The list storedInstances is
    // present, though empty, and takes precedence over storedMonsters, so the goblin is needed
    // again.
    CurrentRun().narrativeSave =
        R"({"board": [{"shape": "101", "usedDay": 1}], "storedInstances": [], "storedMonsters": [111]})";
    EXPECT_THAT(Guaranteed(), ElementsAre(103, 111));

    // From now on the storage counts and the save does not. The slime 102 covers its type, but the
    // goblin was used on day 1.
    CurrentRun().MarkBusinessWorldReady();
    MonsterStorageModel::Instance().Add(102);
    MonsterStorageModel::Instance().Add(111, "", false, 1);
    EXPECT_THAT(Guaranteed(), ElementsAre(111, 121));
}

TEST_F(ShopDayTest, OffersAreDrawnOnceADayAndItemsRestockedOnceAPhase) {
    RunState& run = CurrentRun();
    run.currentDay = 1;
    run.EnsureBusinessDay();
    EXPECT_THAT(run.monsterOffers, UnorderedElementsAre(102, 103, 111, 121));
    // A guaranteed monster stands at the front; the others only have to be among the offers.
    EXPECT_EQ(run.monsterOffers.front(), 103);

    // Both are sold out by hand. The second call on day 1 leaves that alone, and day 2 brings back
    // the monster but not the lens.
    run.shopStock[103] = run.shopStock[ItemIds::Lens] = 0;
    run.EnsureBusinessDay();
    EXPECT_EQ(run.shopStock.at(103), 0);
    run.currentDay = 2;
    run.EnsureBusinessDay();
    EXPECT_EQ(std::pair(run.shopStock.at(103), run.shopStock.at(ItemIds::Lens)), std::pair(1, 0));

    run.currentDay = 3;
    // A different phase is what refills the items, here the lens to 6.
    run.currentPhase = 7;
    run.EnsureBusinessDay();
    EXPECT_EQ(run.shopStock.at(ItemIds::Lens), 6);
    EXPECT_THAT(run.monsterOffers, SizeIs(4));
}

} // namespace
