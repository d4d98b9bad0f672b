/*
 * Checks how a day's commissions are settled, from the battle to injuries, pay and attributes, and
 * then how the early reception handles routes, talks and investigations. The constructor writes
 * small tables before the application starts, so the expected sums can be worked out by hand.
 * Settling tests build entries with Fought and pass them to Settle, which resolves them together;
 * the notes and ComputeAll then describe those same entries. Adventurers and the current day
 * belong to the run and carry over from one Settle to the next.
 */
#include "core/CombatResolver.h"
#include "core/CoreTest.h"
#include "core/D20Service.h"
#include "core/DailyCommissionSystem.h"
#include "core/Ids.h"
#include "core/ReceptionController.h"

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

// Ids of the two adventurers in the table below, of level D and level A.
constexpr int Novice = 1;
constexpr int Master = 2;

class CommissionTest : public CoreTest {
protected:
    CommissionTest() {
        RemoveResource("Config/d100Rules.json");
        WriteResource("Config/adventurers.json", R"([
            {"id": 1, "name": "甲", "baseLevel": "D", "contractId": 1, "initialStats": {"Reason": 3, "Courage": 50}},
            {"id": 2, "name": "乙", "baseLevel": "A"}])");
        WriteResource("Config/monsters.json", R"([{"id": 101, "monsterType": "Slime", "level": "D"},
            {"id": 102, "monsterType": "Slime", "level": "C"}, {"id": 111, "monsterType": "Goblin", "level": "D"}])");
        // Both contracts ask for the same slime. Rewards 50 and 54 are chosen so that a quarter of
        // each ends in a half: 12.5 and 13.5.
        WriteResource("Config/contracts.json", R"([{"id": 1, "name": "采蜡", "targetMonsterId": 101, "reward": 50},
            {"id": 2, "name": "再采", "targetMonsterId": 101, "reward": 54}])");
    }

    static DailyCommissionSystem& Commissions() { return *Systems().DailyCommission(); }

    // combatChecked marks the battle as already fought, so the given injury stands and no die is
    // thrown.
    static CommissionEntry Fought(int contract, int adventurer, InjuryResult injury = InjuryResult::None) {
        CommissionEntry entry(contract, adventurer, 1);
        entry.injury = injury;
        entry.combatChecked = true;
        return entry;
    }

    // Ends a day with these commissions, and gives their result texts.
    static std::vector<std::string> Settle(const std::vector<CommissionEntry>& entries) {
        // Clears the entries of an earlier call, so that notes and totals cover this day alone;
        // injuries of the adventurers stay.
        Commissions().Clear();
        for (const CommissionEntry& entry : entries)
            Commissions().AddNormal(entry);
        Commissions().ResolveAllChecks();
        return Commissions().ResultNotes();
    }
};

TEST_F(CommissionTest, ABattleFollowsTheTotalUnlessTheRollIsInABand) {
    using enum InjuryResult;
    // Roll plus modifier decides: 36 is unhurt, 35 and 16 are light, 15 is severe. The bands come
    // first: 97 − 90 = 7 is still unhurt, and 3 + 90 = 93 is still severe.
    for (const auto& [roll, modifier, injury] :
         {std::tuple(40, -4, None), {40, -5, Light}, {16, 0, Light}, {15, 0, Severe}, {97, -90, None}, {3, 90, Severe}})
        EXPECT_EQ(CombatResolver::Outcome(D20Service::Evaluate(roll, 36, modifier), modifier), injury) << roll;

    EXPECT_EQ(CombatResolver::Modifier(Master, 101), 54);
    Adventurer(Novice).health = HealthState::Damaged;
    // 41 percent are the faces 60 to 100, so the modifier is −24: 60 − 24 just reaches 36. A
    // severe injury lowers it further, to −30.
    EXPECT_EQ(CombatResolver::UnhurtPercent(Novice, 102), 41);
    Adventurer(Novice).isSeverelyInjured = true;
    EXPECT_EQ(CombatResolver::Modifier(Novice, 102), -30);
}

TEST_F(CommissionTest, RewardsFollowTheLevelsAndRoundHalvesToEven) {
    CommissionEntry stronger = Fought(1, Novice, InjuryResult::Light);
    // A slime of level C instead of D still fits the contract: 80% of 50 is 40.
    stronger.targetMonsterId = 102;
    CommissionEntry fixed = Fought(2, Novice);
    // A factor set on the entry replaces the one derived from the levels: 0.5 × 54 = 27.
    fixed.rankFactor = 0.5f;
    // 12.5 rounds to 12 and 13.5 to 14, both to the even neighbour. `fixed` is handed in twice but
    // gives one note and is paid once.
    EXPECT_THAT(Settle({Fought(1, Master), Fought(2, Master), stronger, fixed, fixed}),
                ElementsAre("普通委托 · 采蜡\n乙无伤返回。\n等级系数：25% · 报酬：12金币", EndsWith("报酬：14金币"),
                            EndsWith("甲轻伤返回。\n等级系数：80% · 报酬：40金币"), EndsWith("报酬：27金币")));
    EXPECT_EQ(Commissions().ComputeAll().Total(), 12 + 14 + 40 + 27);

    // 0.05 × 50 is a little above 2.5 in double precision, and exactly 2.5 in single precision.
    CommissionEntry tiny = Fought(1, Novice);
    // The product therefore has to be formed in single precision: 2.5 goes to the even 2, while
    // the slightly larger double would give 3.
    tiny.rankFactor = 0.05f;
    EXPECT_THAT(Settle({tiny}), ElementsAre(EndsWith("等级系数：5% · 报酬：2金币")));
    EXPECT_EQ(Commissions().ComputeAll().Total(), 2);
}

TEST_F(CommissionTest, AWrongRoutePaysNothing) {
    CommissionEntry entry = Fought(1, Novice);
    // 111 is a goblin, and the contract asks for a slime.
    entry.targetMonsterId = 111;
    entry.wrongRoute = true;
    EXPECT_THAT(Settle({entry}), ElementsAre(EndsWith("甲带回的材料类别不符。\n报酬：0金币（类别不符）")));
    EXPECT_EQ(Commissions().ComputeAll().Total(), 0);
}

TEST_F(CommissionTest, OnlyASecondSevereInjuryOnAnotherDayKills) {
    const CommissionEntry severe = Fought(2, Novice, InjuryResult::Severe);
    Settle({Fought(1, Novice, InjuryResult::Light), severe});
    // The second severe injury falls on the same day and leaves the adventurer critical but alive.
    Settle({severe});
    EXPECT_EQ(std::pair(Adventurer(Novice).health, Adventurer(Novice).isDead), std::pair(HealthState::Critical, false));

    ++CurrentRun().currentDay;
    // A light injury on a later day does not kill; it raises the remaining delay from 1 to 2.
    Adventurer(Novice).severeInjuryDelay = 1;
    Settle({Fought(1, Novice, InjuryResult::Light)});
    EXPECT_EQ(Adventurer(Novice).severeInjuryDelay, 2);

    ++CurrentRun().currentDay;
    // Now the severe injury comes on another day, and it kills: nothing is paid, and one residue
    // is found in the backpack.
    EXPECT_THAT(Settle({severe}), ElementsAre(EndsWith("甲没有回来。\n报酬：0金币（未生还）")));
    EXPECT_EQ(Backpack().CountId(ItemIds::Residue), 1);
    EXPECT_EQ(Commissions().ComputeAll().Total(), 0);
}

TEST_F(CommissionTest, AnEvolvedMonsterShiftsTwoAttributesOnce) {
    CommissionEntry entry = Fought(1, Novice);
    entry.evolutionKind = "激进";
    EXPECT_THAT(Settle({entry}), ElementsAre(EndsWith("\n理智 −3，勇气 ＋5")));
    // Resolving again must not shift again. Reason goes from 3 to 0 and Courage from 50 to 55; a
    // second shift would take Courage to 60.
    Commissions().ResolveAllChecks();
    EXPECT_THAT(Adventurer(Novice).currentSevenStats, ElementsAre(Pair(_, 0), Pair(_, 55)));
}

TEST_F(CommissionTest, ACommissionThatTheTablesLackDoesNotHoldUpTheDaysEnd) {
    // Built without Fought, so its battle is still open and the resolver has to look up monster
    // 999.
    CommissionEntry lostMonster(1, Novice, 1);
    lostMonster.targetMonsterId = 999;
    Commissions().AddNormal(lostMonster);
    Commissions().AddNormal(999, Master, 1);
    bool completed = false;
    // The callback must have run by the time the call returns, even though neither entry can be
    // settled. The warnings come in the order in which the entries were added.
    Commissions().ResolveAllChecksAsync([&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(Commissions().ComputeAll().Total(), 0);
    EXPECT_THAT(TakeLog(Log::Level::Warning),
                ElementsAre("[CombatResolver] 找不到魔物 999", "[DailyCommissionSystem] 找不到委托配置 id = 999"));
}

TEST_F(CommissionTest, ARowThatIsMissingOrIncompleteDoesNotHoldUpTheReward) {
    // The contract's own monster is unknown, so the delivered type cannot be matched and the pay
    // is 0. Monster 101 loses its level, yet the other entry still earns 12, as it does with level
    // D.
    Tables().Contracts.at(2).targetMonsterId = 999;
    CommissionEntry unknownType = Fought(2, Master);
    unknownType.targetMonsterId = 101;
    Tables().Adventurers.erase(Novice);
    Tables().Monsters.at(101).level = {};
    EXPECT_THAT(Settle({unknownType, Fought(1, Master)}),
                ElementsAre(EndsWith("报酬：0金币"), EndsWith("报酬：12金币")));

    // The adventurer's row was erased above, so this entry adds nothing to the total.
    Commissions().AddNormal(Fought(1, Novice));
    EXPECT_EQ(Commissions().ComputeAll().Total(), 12);
}

TEST_F(CommissionTest, AnAbsurdFactorFromASaveDoesNotWrapAround) {
    CommissionEntry entry = Fought(1, Novice);
    // Times 50 this is far beyond any integer type, and converting such a float is undefined in
    // C++. The total has to end as a large positive number.
    entry.rankFactor = 1e30f;
    Settle({entry});
    EXPECT_GT(Commissions().ComputeAll().Total(), 1'000'000'000);
}

TEST_F(CommissionTest, TheEarlyReceptionsRoutePaysRemembersAndUsesUpTheMonster) {
    ReceptionController& reception = *Systems().Reception();
    const int cash = CurrentRun().cash;
    // 52 is the lowest face that brings a healthy adventurer back unhurt; 51 below already
    // retreats.
    NextRoll(52);
    EXPECT_EQ(reception.GiveRoute(Novice, true).Message, "[结算] 无损成功，冒险者无伤返回。");
    // The monster is used up by the first route, so the second is refused and adds neither pay nor
    // a memory.
    EXPECT_FALSE(reception.GiveRoute(Novice, true).Success);
    EXPECT_EQ(CurrentRun().cash, cash + 50);
    EXPECT_THAT(Adventurer(Novice).memoryTimeline, SizeIs(1));

    // Damage costs six points: 57 counts as 51 and retreats, 58 counts as 52 and succeeds, though
    // injured. A 5 is a heavy retreat for a healthy adventurer and death for a critical one.
    for (const auto& [health, roll, result] : {std::tuple(HealthState::Normal, 51, AdventureResult::LightRetreat),
                                               {HealthState::Damaged, 57, AdventureResult::LightRetreat},
                                               {HealthState::Damaged, 58, AdventureResult::InjuredSuccess},
                                               {HealthState::Normal, 5, AdventureResult::HeavyRetreat},
                                               {HealthState::Critical, 5, AdventureResult::Death}}) {
        // Makes the monster available again. Health is set anew as well, because the previous pass
        // may have changed it.
        CurrentRun().monsters.at(101).isReception = false;
        Adventurer(Novice).health = health;
        NextRoll(roll);
        EXPECT_THAT(reception.GiveRoute(Novice, true).Message, EndsWith(ReceptionController::ResultToText(result)));
    }
}

TEST_F(CommissionTest, TheEarlyReceptionsTalksGrowDearerAndItsInvestigationsUseItems) {
    Tables().Dialogues = {{1, {.id = 1, .checkTarget = 50, .successText = "好", .failText = "不", .validInfoId = 1}}};
    ReceptionController& reception = *Systems().Reception();
    NextRoll(50);
    reception.Talk(Novice, 1);
    // The price rises with each talk: the second takes 2 points, and the third would need 3, more
    // than are left.
    EXPECT_EQ(reception.Talk(Novice, 1).SpendAP, 2);
    EXPECT_EQ(reception.Talk(Novice, 1).Message, "行动点不足，需要 3 点");

    EXPECT_THAT(reception.Investigate(Novice).Message, StartsWith("[调查 1/3] "));
    EXPECT_THAT(reception.Investigate(Novice).Message, StartsWith("[调查 2/3] "));
    EXPECT_EQ(reception.Investigate(Novice).Message, "缺少调查道具（id=1）");
    // The limit is tested before the item: the backpack still lacks item 1, but the message now
    // names the three investigations.
    Adventurer(Novice).investigationCount = 3;
    EXPECT_EQ(reception.Investigate(Novice).Message, "本次来访已调查三次，无法继续");
}

} // namespace
