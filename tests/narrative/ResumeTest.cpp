/*
 * Checks that a game which was quit, killed or paused comes back from its automatic save as it
 * was. Situation lets the screen settle and puts the visible and owned state into one string;
 * tests take it before and after a restart and compare the two. The later tests take single cases:
 * a quit during loading, a failing disk, a save asked for in the middle of a step, paid and unpaid
 * phases, edited saves and faulty starting values. Progress comes from the ReceptionTest helpers,
 * so the expected lines and options are those of its story.
 */
#include "board/BackpackBoard.h"
#include "board/StageController.h"
#include "core/ConfigDatabase.h"
#include "core/Events.h"
#include "core/GameBootstrap.h"
#include "core/Ids.h"
#include "core/MonsterStorageModel.h"
#include "core/SaveAndLoadManager.h"
#include "core/SystemManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Record.h"
#include "narrative/ReceptionTest.h"
#include "screens/CharacterArchivePanel.h"
#include "screens/DiceCheckPanel.h"
#include "screens/ITypewriterEffect.h"
#include "screens/PlayerBuildPanel.h"
#include "screens/TalkPanel.h"
#include "ui/PresentationEffects.h"

#include <nlohmann/json.hpp>

#include <fstream>

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

class ResumeTest : public ReceptionTest {
protected:
    // Everything that the player sees or owns, once the screen has come to rest.
    std::string Situation() {
        Wait(4);
        const RunState& run = CurrentRun();
        std::string text =
            fmt::format("{} day {} cash {} ap {}\n", Narrative().Stage(), run.currentDay, run.cash, run.actionPoint);
        for (const auto& panel : UI().OpenStack())
            if (panel->IsModal() || panel->GetNode().name == "BackpackPanel")
                text += panel->GetNode().name + " ";
        // Line, options and portrait are compared only while the story is playing. In other stages
        // the text leaves them out.
        if (Narrative().Stage() == NarrativeStage::Playing)
            text += fmt::format("{} | {} | {}\n", Line(), Join(Options(), "/"), Portrait());
        if (run.pendingDice)
            text += fmt::format("roll {} {}\n", run.pendingDice->roll, run.pendingDice->rerolled);
        // Counts the items of all ids from Lens to Residue. An item whose id lies outside this
        // range would not be compared.
        for (int item = ItemIds::Lens; item <= ItemIds::Residue; ++item)
            text += fmt::format("{} ", Narrative().ItemCount(item));
        // The uids are joined in storage order, so a changed order counts as a difference too.
        for (const MonsterInstance& monster : MonsterStorageModel::Instance().Items())
            text += monster.uid;
        return text + std::to_string(BackpackBoard::Instance()->Items().size()) + ToJson(run.player) +
               ToJson(Adventurer(Myth).currentSevenStats) + ToJson(Adventurer(Myth).validInfo);
    }

    static std::string SaveFile() {
        return Files::ReadAll(SaveAndLoadManager::GetPath(SaveAndLoadManager::AutomaticKey));
    }
    static int TileStage() { return Scenes::FindFirst<StageController>()->CurrentStage(); }
};

// The parameter tells whether the game gets to save as it goes down.
class InterruptedDayTest : public ResumeTest, public WithParamInterface<bool> {};

TEST_P(InterruptedDayTest, EveryStepComesBackAsItWasLeft) {
    // These helpers only build steps; the tap or choice happens when the loop calls the returned
    // function. They keep the character pointer without copying the text, so they need string
    // literals or other text that outlives the list.
    const auto tap = [this](const char* name) { return [this, name] { Tap(name); }; };
    const auto choose = [this](const char* text) { return [this, text] { Choose(text); }; };
    const auto read = [this] { TapDialogue(); };
    // The order matters: each step starts from the situation that the one before it left behind,
    // already restored from a save.
    const std::vector<std::function<void()>> steps{
        tap("StartReception"),
        read,
        read,
        choose("背包"),
        [this] { PressKey(Key::Back); },
        [this] { UseFromBackpack(ItemIds::Lens); },
        choose("交谈"),
        choose("问面具"),
        tap("CoinButton"),
        [this] { ConfirmDice(90); },
        read,
        choose("鼓励她"),
        [this] { ConfirmDice(90); },
        choose("先聊到这里"),
        choose("查看委托"),
        tap("AcceptCommission"),
        [this] { RouteTo(FirstMonster()); },
        read,
        [this] { RefuseCommission(); },
        read,
        [this] { ConfirmDice(90); },
        tap("CompleteSettlement"),
        read,
        choose("使用致歉礼盒"),
        read,
    };

    ReachFirstPreparation();
    PlaceMonster(Slime);
    for (std::size_t step = 0; step < steps.size(); ++step) {
        steps[step]();
        const std::string before = Situation();
        // With true the game is told to quit and can save then. With false the next launch comes
        // without notice, so the situation has to be in what was saved earlier.
        if (GetParam())
            Send(Lifecycle::Quit);
        // The second argument differs for each launch: 2 after step 0, 3 after step 1 and 26 after
        // step 24, the last one.
        Launch({1920, 1080}, step + 2);
        Continue();
        // A difference ends the test at once, because all later steps would build on a wrong
        // situation. The message counts steps from zero.
        ASSERT_EQ(Situation(), before) << "after step " << step;
    }

    EXPECT_EQ(CurrentRun().currentDay, 2);
    // The archive's logs, where a line that came back after a restart is written only once.
    EXPECT_THAT(Adventurer(Myth).historyDialogue,
                ElementsAre("Myth：这里是正门吗？", "旁白：她盯着地图。", "旁白：客人在等。", "你：背包",
                            "旁白：客人在等。", "你：交谈", "你：问面具", "Myth：是师父的批注。", "你：鼓励她",
                            "你：先聊到这里", "旁白：客人在等。", "你：查看委托", "旁白：指了真路。"));
    EXPECT_THAT(Adventurer(Ferdia).historyDialogue,
                ElementsAre("Ferdia：有活吗？", "旁白：客人在等。", "你：查看委托", "Ferdia：改天。"));
    // The history is one sequence over both visitors and holds their lines without the speaker.
    // Choices appear in it as 选择'…', while the archive logs above write them with 你 in front. Here
    // too nothing may appear twice because of the restarts.
    EXPECT_THAT(History(),
                ElementsAre("开张了。", "这里是正门吗？", "她盯着地图。", "客人在等。", "选择'背包'", "客人在等。",
                            "选择'交谈'", "选择'问面具'", "是师父的批注。", "选择'鼓励她'", "选择'先聊到这里'",
                            "客人在等。", "选择'查看委托'", "指了真路。", "有活吗？", "客人在等。", "选择'查看委托'",
                            "改天。", StartsWith("第一期"), "你骗了我。", "选择'使用致歉礼盒'", "他收下了礼盒。"));
}

// Names the two runs, so that a failure tells which way the game went down.
INSTANTIATE_TEST_SUITE_P(, InterruptedDayTest, Bool(), [](const auto& info) { return info.param ? "Quit" : "Killed"; });

// The parameter names a moment at which something is still moving on the screen.
class InterruptedPresentationTest : public ResumeTest, public WithParamInterface<std::string> {
protected:
    // Brings the game to the named moment and stops while it is still under way. The early returns
    // pass over the last check, which looks only for a busy effect or a line being typed.
    void Reach(const std::string& moment) {
        if (moment == "Creation") {
            StartNewGame();
            ASSERT_TRUE(UI().IsOpen<PlayerBuildPanel>());
            return;
        }
        if (moment == "DiceReveal" || moment == "CoinReroll") {
            ReachMenu();
            Choose("交谈");
            Choose("问面具");
            if (moment == "CoinReroll") {
                // The first reveal is waited out before the coin is tapped, so the reveal found
                // below is that of the reroll.
                AwaitDice();
                Tap("CoinButton");
            }
            // Three steps are enough to be inside the reveal and too few to finish it. The
            // assertion notices if that timing changes.
            Step(3);
            ASSERT_TRUE(UI().Get<DiceCheckPanel>()->IsRevealing()) << moment;
            return;
        }
        if (moment == "Stimulant") {
            ReachMenu();
            Give(ItemIds::Stimulant);
            UseFromBackpack(ItemIds::Stimulant);
            return;
        }
        if (moment == "OpeningLine" || moment == "DayCue") {
            StartNewGame();
            CreateCharacter();
            if (moment == "DayCue")
                TalkUntil([] { return Narrative().IsPreparing(); });
        } else {
            // Entrance and TypedLine share this way. TypedLine first lets the screen come to rest
            // and taps on to another line, so that the moment falls into the typing.
            ReachFirstPreparation();
            PlaceMonster(Slime);
            Tap("StartReception");
            if (moment == "TypedLine") {
                Wait(4);
                TapDialogue();
            }
            Step(3);
        }
        ASSERT_TRUE(PresentationEffects::IsBusy() || Talk().Typewriter()->IsTyping()) << moment;
    }
};

// The game is paused, which saves, and goes on; a game continued from that save must come to the same place.
TEST_P(InterruptedPresentationTest, ASaveInTheMiddleLeadsWhereTheMomentDid) {
    Reach(GetParam());
    Send(Lifecycle::Paused);
    Send(Lifecycle::Resumed);
    // Taken after the game has gone on, so it describes where the interrupted movement ended, not
    // the moment of the pause.
    const std::string ahead = Situation();

    Launch({1920, 1080}, 2);
    Continue();
    EXPECT_EQ(Situation(), ahead);
}

INSTANTIATE_TEST_SUITE_P(, InterruptedPresentationTest,
                         Values("Creation", "OpeningLine", "DayCue", "Entrance", "TypedLine", "DiceReveal",
                                "CoinReroll", "Stimulant"),
                         [](const auto& info) { return info.param; });

TEST_F(ResumeTest, QuittingBeforeTheBootKeepsTheLoadedWorld) {
    ReachMenu();
    MonsterStorageModel::Instance().Add(Slime);
    Tap("CharacterArchiveButton");
    Tap("ValidInfo");
    const std::string before = Situation();
    Send(Lifecycle::Quit);
    Launch();

    Tap("ContinueGame");
    // Stops at the first step at which a UI manager exists. The world is not ready then, as the
    // assertion after the quit confirms. Had that quit saved the unfinished world, the situation
    // after the next launch would differ from the one before.
    ASSERT_TRUE(StepUntil([] { return UIManager::Instance() != nullptr; }));
    Send(Lifecycle::Quit);
    ASSERT_FALSE(CurrentRun().BusinessWorldReady);

    Launch();
    Continue();
    EXPECT_EQ(Situation(), before);
    ASSERT_TRUE(UI().IsOpen<CharacterArchivePanel>());
    // Situation names the open panel but not its tab, so the tab needs a check of its own.
    EXPECT_EQ(UI().Get<CharacterArchivePanel>()->CurrentTab(), CharacterArchivePanel::ValidInfo);
}

TEST_F(ResumeTest, AFileErrorIsReportedAndTheConversationGoesOn) {
    ReachMenu();
    const std::string saved = SaveFile();
    // The observer throws at whichever step of writing a file it is told of, so each save from
    // here on fails.
    Files::SetStepObserver([](std::string_view, const Files::Path&) { throw FileError("The disk is full."); });

    Choose("交谈");
    EXPECT_THAT(Options(), Contains("先聊到这里"));
    EXPECT_TRUE(Toasts("保存失败，请稍后重试"));
    EXPECT_THAT(TakeLog(Log::Level::Error), Contains(HasSubstr("The disk is full.")));
    EXPECT_EQ(SaveFile(), saved);
    // The observer is set through a static function and would otherwise stay in place for the
    // tests that follow.
    Files::SetStepObserver({});
}

TEST_F(ResumeTest, NothingIsSavedHalfwayThroughAStep) {
    ReachMenu();
    Tracked listener;
    // Starts as true, so the test also fails when the event never arrives.
    bool savedHalfway = true;
    PhaseEndedEvent::Register(&listener, [&](int) {
        // Asks for a save while the end of the phase is still being handled. The file must not
        // list the phase as paid yet; it does once the evening is reached.
        Narrative().Save();
        savedHalfway = !SavedStory().paidPhases.empty();
    });
    ReachEvening();
    EXPECT_FALSE(savedHalfway);
    EXPECT_THAT(SavedStory().paidPhases, ElementsAre(1));
}

TEST_F(ResumeTest, APaidPhaseComesBackOnTheNextTiles) {
    ReachMenu();
    ReachEvening();
    QuitAndContinue();
    // The run still counts phase 1 while the board already has the tiles of stage 2. The tiles
    // therefore cannot be restored from the phase number alone.
    EXPECT_EQ(CurrentRun().currentPhase, 1);
    EXPECT_EQ(TileStage(), 2);
}

TEST_F(ResumeTest, AnUnpaidPhaseKeepsItsTiles) {
    ReachMenu();
    // With this debt the installment stays unpaid, so the tiles remain those of stage 1 after the
    // restart.
    CurrentRun().cash = -10'000;
    ReachEvening();
    QuitAndContinue();
    EXPECT_EQ(TileStage(), 1);
}

TEST_F(ResumeTest, AMonsterThatNoLongerFitsGoesToTheStorageWithItsState) {
    ReachMenu();
    RewriteSave([](RunState& run) {
        auto story = FromJson<NarrativeSaveData>(run.narrativeSave);
        // The copy keeps the place of the slime already on the board, so only one of the two can
        // go back there. The changed fields give the second one a state that can be recognised in
        // the storage.
        BoardSlot overlapping = story.board.at(0);
        overlapping.uid = "second";
        overlapping.evolved = true;
        overlapping.evolutionKind = "激进";
        overlapping.usedDay = 1;
        story.board.push_back(overlapping);
        run.narrativeSave = ToJson(story);
    });
    Continue();

    EXPECT_THAT(BackpackBoard::Instance()->Items(), SizeIs(1));
    EXPECT_EQ(ToJson(MonsterStorageModel::Instance().Items()),
              R"([{"uid":"second","evolved":true,"usedDay":1,"evolutionKind":"激进","monsterId":101}])");
}

TEST_F(ResumeTest, ARunFromBeforeTheStoryIsBackedUpAndStartsOver) {
    ReachMenu();
    RewriteSave([](RunState& run) {
        // A run without narrative data is what the game takes for one from before the story. Day 5
        // tells the backup from the new run, which begins at day 0.
        run.narrativeSave.clear();
        run.currentDay = 5;
    });
    Continue();
    EXPECT_EQ(CurrentRun().currentDay, 0);
    EXPECT_TRUE(Narrative().NeedsPlayerCreation());
    EXPECT_EQ(SaveAndLoadManager::Load("run_state_before_story27").currentDay, 5);
}

TEST_F(ResumeTest, StartingValuesThatAreTooFewNameTheActorAndStopTheStart) {
    auto rules = nlohmann::ordered_json::parse(std::ifstream(FIXTURE_STORIES_DIR "/revenge/Narrative/rules.json"));
    // Three values, where the message expected below asks for seven.
    rules["initialStats"]["FE"] = {50, 50, 50};
    WriteResource("Narrative/rules.json", rules.dump());
    Scenes::CreateRoot("Bootstrap").Add<GameBootstrap>(true);
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("Narrative/rules 的 initialStats 中 FE 不足七项。"));
    EXPECT_FALSE(SystemManager::Instance().IsInitialized());
}

} // namespace
