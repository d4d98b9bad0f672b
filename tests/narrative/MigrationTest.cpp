/*
 * Plays saves written in the shapes of earlier revisions and checks what the player then sees and
 * what is saved afterwards. Each test builds its save through the fixture, which moves a separate
 * story runtime to a knot and stores that state beside hand-written JSON members. The game is then
 * continued from that file, so migration runs along the same path as for a player. Results are
 * read from the screen, from the live run or from the story as saved again, where the current
 * version is 9.
 */
#include "board/PlacedItem.h"
#include "core/ConfigDatabase.h"
#include "core/DailyCommissionSystem.h"
#include "core/MonsterStorageModel.h"
#include "core/SaveAndLoadManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Record.h"
#include "engine/storage/Resources.h"
#include "engine/widgets/Control.h"
#include "narrative/NarrativeRuntime.h"
#include "narrative/ReceptionTest.h"
#include "screens/CommissionPanel.h"
#include "screens/DailySettlementPanel.h"
#include "screens/RouteSelectionPanel.h"
#include "ui/SessionNavigation.h"

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

class MigrationTest : public ReceptionTest {
protected:
    // Leaves a save of day 1 with Myth at the counter, whose story stands at the path and whose record holds only the
    // given members.
    void WriteOldSave(const std::string& path, const std::string& members,
                      const std::function<void(RunState&, NarrativeRuntime&)>& change = {}) {
        // Reaching the menu comes first because both the story state loaded below and the run that
        // gets rewritten are taken from the save this leaves.
        ReachMenu();
        NarrativeRuntime runtime(Resources::LoadText("Narrative/story27").value());
        runtime.Story().LoadState(SavedStory().storyState);
        runtime.Story().JumpTo(path);
        RewriteSave([&](RunState& run) {
            // The callback has to run before the story state is serialized. Otherwise its changes
            // to variables or position would not reach the save.
            if (change)
                change(run, runtime);
            // The members are pasted in after a comma, so they must be a non-empty list of JSON
            // members without outer braces. Their own braces need no doubling, because fmt only
            // interprets the format string.
            run.narrativeSave = fmt::format(R"({{"storyState":{},{}}})", ToJson(runtime.Story().SaveState()), members);
        });
    }

    // Builds a D20 check with roll 15 against target 11. The members follow a trailing comma, so
    // at least one must be given.
    static CheckPresentationPtr OldDice(const std::string& members) {
        return FromJson<CheckPresentationPtr>(R"({"sides":20,"target":11,"roll":15,)" + members + "}");
    }
};

TEST_F(MigrationTest, TheFirstRevisionPassesEveryStepAndPlaysOn) {
    WriteOldSave("MY01_RECEPTION", R"("uiVersion":1, "departingVisitor":1, "storedMonsters":[111], "lensDailyUses":9,
        "displaySerial":4, "frame":{"startNodeId":"n","nodes":[{"id":"n",
            "lines":[{"speaker":"Myth","content":"来一次D20检定。"}]}]})",
                 [](RunState& run, NarrativeRuntime& story) {
                     run.player.thought = 1;
                     // The background is set in the story's own list variable, while the members
                     // say nothing of it. The reader of the migrated save must therefore take it
                     // from the story state.
                     story::List revealed;
                     revealed.Add({"BACKGROUNDS", "B_MY3"});
                     story.Set("bg_full", revealed);
                     story.SetMember("pending_revenge", "DA", true);
                 });
    Continue();
    Wait(2);

    // The frame stored in the save is shown again rather than read anew from the story, with the
    // die in its text changed from D20 to D100.
    EXPECT_EQ(Line(), "来一次D100检定。");
    EXPECT_EQ(Portrait(), "MY_neutral");
    EXPECT_TRUE(Narrative().HasFullBackground(Myth));
    EXPECT_EQ(Narrative().LensDailyUses(), 0);
    // The story only marks DA as pending, without a day. Migration dates it to day 1, the day of
    // this save, so the warning says today and the saved entry is 6 to 1.
    EXPECT_EQ(Narrative().RevengeWarning(), "报复提醒：Da将在今日回访");
    EXPECT_EQ(CurrentRun().player.thought, -1);
    EXPECT_THAT(MonsterStorageModel::Instance().Items(), ElementsAre(Field(&MonsterInstance::monsterId, 111)));

    Choose("交谈");
    // The saved story is checked only after a choice, once the migrated state has been written
    // back.
    EXPECT_EQ(SavedStory().uiVersion, 9);
    EXPECT_THAT(SavedStory().revengeDue, ElementsAre(Pair(6, 1)));
}

TEST_F(MigrationTest, AnUndecidedCommissionGetsItsScreen) {
    WriteOldSave("MY01_COMMISSION", R"("uiVersion":1, "departingVisitor":1)", [](RunState&, NarrativeRuntime& story) {
        // Past the action that would open the screen anyway.
        story.ShouldPause = [&story] { return story.LastAction.starts_with("action:panel"); };
        // The read stops right after the panel action, so the saved position lies behind it.
        // Continuing cannot fire that action again, and the screen has to be opened from the state
        // alone.
        story.Read();
    });
    Continue();
    EXPECT_TRUE(UI().IsOpen<CommissionPanel>());
}

TEST_F(MigrationTest, ADecidedCommissionIsNotAskedAgain) {
    WriteOldSave("MY01_COMMISSION", R"("uiVersion":1, "departingVisitor":1)", [](RunState&, NarrativeRuntime& story) {
        // Reads until the story can go no further without a choice, then takes the second option,
        // as choices count from zero. The save thus stands behind the decision.
        while (story.Story().CanContinue())
            story.Read();
        story.Choose(1);
    });
    Continue();
    ASSERT_FALSE(UI().IsOpen<CommissionPanel>());
    EXPECT_TRUE(StepUntil([] { return Line() == "客人走了。"; }));
}

TEST_F(MigrationTest, AnOldRouteStageBecomesTheRouteScreen) {
    WriteOldSave("NEXT_VISITOR", R"("uiVersion":3, "stage":"myth_route", "departingVisitor":1,
        "normal":[{"contractId":1,"adventurerId":1}], "board":[{"shape":"101","uid":"a"}])");
    Continue();
    ASSERT_TRUE(RouteSelectionPanel::IsShowing());

    // The stored commission has no target. Picking the monster with uid a on the route screen must
    // fill it in, which the saved entry shows.
    RouteTo(FirstMonster());
    Wait(1);
    EXPECT_EQ(Line(), "指了真路。");
    EXPECT_THAT(SavedStory().normal, ElementsAre(Field(&CommissionEntry::targetUid, "a")));
}

// A day's commission and settlement as the early revisions kept them.
const std::string OldDayEnd = R"("normal":[{"contractId":1,"adventurerId":1,"checksResolved":true,
    "completionRate":0.3,"outcomeText":"普通委托\n报酬：45金币"}],
    "settlement":{"legacyCommissionIncome":45,"specialCommissionIncome":500,"monsterBusinessIncome":10,
                  "totalIncome":555,"notes":["特殊委托"]})";

TEST_F(MigrationTest, AnOpenSettlementLosesItsSpecialsAndFollowsTheLevels) {
    WriteOldSave("DAY01_END", R"("uiVersion":4, "stage":"settlement",
        "board":[{"shape":"101","uid":"a","usedDay":1}],
        "special":[{"contractId":90,"adventurerId":2,"targetUid":"a"}], )" +
                                  OldDayEnd);
    Continue();
    // Saving by hand writes the migrated state out, so that the saved story below holds the new
    // figures and not the old text.
    Narrative().Save();

    EXPECT_TRUE(UI().IsOpen<DailySettlementPanel>());
    const SettlementData settlement = SavedStory().settlement.value();
    // The 500 of the special commission is gone and the 45 is replaced by the full 150, of which
    // it was 0.3. With the monster business that makes 150 + 10 = 160.
    EXPECT_EQ(settlement.totalIncome, 160);
    EXPECT_THAT(settlement.notes, ElementsAre("普通委托\n等级系数：100% · 报酬：150金币"));
    // The monster was marked as used on day 1 and was the target of the dropped special
    // commission, so it must be free again.
    EXPECT_FALSE(FirstMonster().IsResting());
}

TEST_F(MigrationTest, ASettledDayKeepsItsFigures) {
    // Day 1 is listed as settled here, which is what separates this save from one with an open
    // settlement. Its income and notes must survive unchanged although the version still rises to
    // 9.
    WriteOldSave("DAY01_END", R"("uiVersion":4, "stage":"playing", "settledDays":[1], )" + OldDayEnd);
    Continue();
    Narrative().Save();

    const NarrativeSaveData saved = SavedStory();
    EXPECT_EQ(saved.uiVersion, 9);
    EXPECT_EQ(saved.settlement.value().totalIncome, 555);
    EXPECT_THAT(saved.settlement.value().notes, ElementsAre("特殊委托"));
    EXPECT_THAT(saved.normal, ElementsAre(Field(&CommissionEntry::outcomeText, "普通委托\n报酬：45金币")));
}

TEST_F(MigrationTest, ASaveOnTheHiddenRouteRejoinsTheStory) {
    WriteOldSave("HIDDEN_TRANSFER", R"("uiVersion":6, "stage":"function", "departingVisitor":1)");
    Continue();
    Wait(2);
    EXPECT_EQ(Line(), "有活吗？");
}

TEST_F(MigrationTest, AGiftThatWasBeingRolledForIsSimplyAccepted) {
    WriteOldSave("REVENGE_OPTIONS", R"("uiVersion":8, "stage":"dice")", [](RunState& run, NarrativeRuntime&) {
        // The pending roll is put into the run and not into the narrative members. Continuing must
        // go straight to the accepted gift without showing the dice.
        run.pendingDice = OldDice(R"("context":"narrative","playerKind":"revenge_gift")");
    });
    Continue();
    Wait(2);
    EXPECT_EQ(Line(), "他收下了礼盒。");
    EXPECT_EQ(Portrait(), "MY_hurt");
}

TEST_F(MigrationTest, UndatedRevengesAreExpectedWithTheNextVisitAndOnlyTwoAreNamed) {
    WriteOldSave("MY01_RECEPTION", R"("uiVersion":9, "revengeDue":{"2":4})",
                 [](RunState& run, NarrativeRuntime& story) {
                     for (const char* actor : {"MY", "FE", "SA", "DA"})
                         story.SetMember("pending_revenge", actor, true);
                     // A dead adventurer is left out of the warning, so four pending revenges give
                     // a count of three.
                     run.adventurers.at(NarrativeSystem::ActorIds.at("DA")).isDead = true;
                 });
    Continue();
    // The entry for actor 2 is due on day 4, and the save is of day 1, hence 4 - 1 = 3 days. Myth
    // has no date and counts as today.
    EXPECT_EQ(Narrative().RevengeWarning(), "报复提醒：Myth将在今日回访；Ferdia可能在3日后回来 等3人");
}

TEST_F(MigrationTest, ASaveThatCannotBeMigratedIsReportedAndKept) {
    // No contract has the id 9999, which is what makes the migration fail.
    WriteOldSave("NEXT_VISITOR", R"("uiVersion":5, "normal":[{"contractId":9999,"adventurerId":1}])");
    const Files::Path file = SaveAndLoadManager::GetPath(SaveAndLoadManager::AutomaticKey);
    // The bytes are read before the attempt, so the last check can tell whether loading or
    // quitting touched the file.
    const std::string old = Files::ReadAll(file);

    Tap("ContinueGame");
    EXPECT_TRUE(Toasts("存档无法恢复，原存档已保留"));
    EXPECT_EQ(Scenes::Active().name, SessionNavigation::TitleScene);
    EXPECT_THAT(TakeLog(Log::Level::Error), SizeIs(1));

    // It is not offered again, and not even a quit writes over it.
    Settle();
    EXPECT_FALSE(Find("ContinueGame").Get<Button>()->interactable);
    Send(Lifecycle::Quit);
    EXPECT_EQ(Files::ReadAll(file), old);
}

} // namespace
