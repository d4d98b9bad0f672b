/*
 * Checks the arithmetic of hundred-sided checks, the charm that softens a fumble, and the training
 * and thought checks kept in PlayerBuildState. The checks share one rule: under critical rules,
 * bands at both ends of the die decide before target and modifier do. The PlayerBuildState tests
 * need no running application and use plain TEST.
 */
#include "core/CoreTest.h"
#include "core/D20Service.h"
#include "core/Ids.h"

using namespace dungeon;
using namespace testing;

namespace {

class CheckTest : public CoreTest {
protected:
    CheckTest() { RemoveResource("Config/d100Rules.json"); }
};

TEST_F(CheckTest, TheBandsOverruleTargetAndModifierOnlyUnderCriticalRules) {
    // Five faces at each end are bands. Target 1 is met by each face, yet five fumble: 95. Target
    // 101 is met by none, yet five are critical: 5. Target 60 with modifier 10 needs 50 to 100: 51
    // faces.
    EXPECT_EQ(D20Service::SuccessPercent(1, 0, true), 95);
    EXPECT_EQ(D20Service::SuccessPercent(1, 0, false), 100);
    EXPECT_EQ(D20Service::SuccessPercent(101, 0, true), 5);
    EXPECT_EQ(D20Service::SuccessPercent(101, 0, false), 0);
    EXPECT_EQ(D20Service::SuccessPercent(60, 10, true), 51);
    // Adding this modifier to a face would overflow an int, so the sum must not be formed that
    // way.
    EXPECT_EQ(D20Service::SuccessPercent(60, INT_MAX, false), 100);
}

TEST_F(CheckTest, ACharmIsSpentOnAFumbleAndOnNothingElse) {
    // Makes 94 the highest fumble and 95 the first face outside the band.
    WriteResource("Config/d100Rules.json", R"({"fumbleMax": 94})");
    Launch();
    Backpack().AddItem(Tables().Items.at(ItemIds::Charm), 1);
    // The check is taken by value, so a throw leaves the caller's copy alone. Seeding comes
    // directly before the roll, as any draw in between would change the face.
    const auto throwDie = [](int face, CheckPresentation check) {
        check.sides = CheckPresentation::Sides;
        NextRoll(face);
        D20Service::RollPresented(check);
        return check;
    };
    throwDie(95, {});
    throwDie(3, {.criticalRules = false});
    EXPECT_TRUE(throwDie(3, {.target = 99, .guaranteedSuccess = true}).Result().Success);
    EXPECT_EQ(Backpack().CountId(ItemIds::Charm), 1);

    // The charm lifts the roll from 94 to 95, out of the band, while rawRoll keeps the thrown
    // face.
    const CheckPresentation saved = throwDie(94, {});
    EXPECT_EQ(std::tuple(saved.charmUsed, saved.rawRoll, saved.roll), std::tuple(true, 94, 95));
    // `saved` brings charmUsed = true along. A new roll must clear it: the one charm is gone, so
    // this 3 stays a fumble.
    EXPECT_TRUE(throwDie(3, saved).Result().IsFumble);
    EXPECT_FALSE(throwDie(3, saved).charmUsed);
}

TEST_F(CheckTest, ACheckOfTheTwentySidedDieIsConvertedOnce) {
    CheckPresentation old{.target = 11, .modifier = 2, .roll = 20, .rawRoll = 0, .sides = 20};
    EXPECT_TRUE(old.Result().IsCritical);
    old.Normalize();
    // One old face covers five new ones: target 11 becomes 51, the first of its five, and modifier
    // 2 becomes 10. Roll 20 becomes 98, the middle of 96 to 100, and rawRoll 0 ends at 3, the
    // middle of the lowest five.
    EXPECT_EQ(std::tuple(old.target, old.modifier, old.roll, old.rawRoll), std::tuple(51, 10, 98, 3));
}

TEST(PlayerBuildStateTest, TalkingTrainsOncePerEventAndReceptionAndAtMostEightPoints) {
    PlayerBuildState player;
    ASSERT_TRUE(player.Create(1, -1));
    EXPECT_FALSE(player.Create(0, 0));

    // A refused call uses nothing up, so the same event and reception still train on the next
    // line. After that a known event, a known reception or an unknown attribute is refused.
    EXPECT_FALSE(player.TrainInformation("a", "monday", "knowledge", false));
    EXPECT_TRUE(player.TrainInformation("a", "monday", "knowledge", true));
    EXPECT_FALSE(player.TrainInformation("a", "tuesday", "knowledge", true));
    EXPECT_FALSE(player.TrainInformation("b", "monday", "knowledge", true));
    EXPECT_FALSE(player.TrainInformation("b", "tuesday", "luck", true));
    for (int visit = 0; visit < 20; ++visit)
        player.TrainInformation(std::to_string(visit), std::to_string(visit), "knowledge", true);
    // 63 is 55 plus the eight points that talking can give at most; the remaining visits add
    // nothing.
    EXPECT_EQ(std::tuple(player.perception, player.knowledge, player.willpower), std::tuple(35, 63, 35));
}

TEST(PlayerBuildStateTest, AFailureUnderTheThirdThoughtOpensASwitchUntilTheNextTalkCheck) {
    PlayerBuildState player;
    player.pendingThoughtCheck = {"first", "information", "knowledge", "MY01", 1, 4, 2};
    // Copied so that the same check can be offered again: its key is already resolved, and the
    // success that comes second is refused.
    PlayerBuildState::ThoughtCheckSnapshot check = *player.pendingThoughtCheck;
    EXPECT_TRUE(player.ResolveThoughtCheck(*player.pendingThoughtCheck, false));
    EXPECT_FALSE(player.ResolveThoughtCheck(check, true));
    // A check of the "personal" kind leaves the switch open; the "information" check with a new
    // key below closes it.
    EXPECT_TRUE(player.ResolveThoughtCheck({.key = "second", .kind = "personal"}, true));
    EXPECT_TRUE(player.HasSwitchOpportunity(1, 4, "MY01"));
    EXPECT_FALSE(player.HasSwitchOpportunity(1, 5, "MY01"));

    check.key = "third";
    player.ResolveThoughtCheck(check, true);
    EXPECT_FALSE(player.HasSwitchOpportunity(1, 4, "MY01"));
}

} // namespace
