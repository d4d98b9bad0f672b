/*
 * Starts the game through GameBootstrap and checks what becomes of the run, the systems and the
 * save files when the start succeeds, fails, wipes the save or happens twice. Adding the component
 * is what triggers the start, so resources and files are prepared before it. The last test turns
 * to DontDestroy roots, which compete for an index across scene loads.
 */
#include "core/DontDestroy.h"
#include "core/GameBootstrap.h"
#include "core/RunStateManager.h"
#include "core/SaveAndLoadManager.h"
#include "core/SystemManager.h"
#include "engine/storage/Files.h"
#include "support/GameTest.h"
#include "ui/PresentationEffects.h"

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

class BootstrapTest : public GameTest {
protected:
    // Laid over the resources before a test body runs, so that a test can still remove single
    // files.
    BootstrapTest() { OverlayResources(FIXTURE_STORIES_DIR "/two_days"); }
};

TEST_F(BootstrapTest, WithoutAStoryANewGameLiftsItsBlackScreenAndEveryEntryStartsADay) {
    // With no story to play, entering leads straight into a day: a new run goes from 0 to 1, and
    // continuing it goes on to 2.
    RemoveResource("Narrative/story27.json");
    StartNewGame();
    EXPECT_FALSE(PresentationEffects::IsBusy());
    EXPECT_EQ(CurrentRun().currentDay, 1);
    QuitAndContinue();
    EXPECT_EQ(CurrentRun().currentDay, 2);
}

TEST_F(BootstrapTest, AStartThatFailedWritesNoSaveOnQuitting) {
    RemoveResource("Narrative/rules.json");
    Scenes::CreateRoot("Bootstrap").Add<GameBootstrap>();
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("缺少 Narrative/rules.json。"));
    EXPECT_FALSE(SystemManager::Instance().IsInitialized());
    // Quitting would otherwise save a run whose systems never came up.
    Send(Lifecycle::Quit);
    EXPECT_FALSE(SaveAndLoadManager::Exists(SaveAndLoadManager::AutomaticKey));
}

TEST_F(BootstrapTest, ABootstrapThatStartsNewGamesDeletesTheSaveWithItsBackupAndTemporaryFile) {
    RemoveResource("Narrative/story27.json");
    RunStateManager& runs = RunStateManager::Instance();
    runs.NewRun();
    runs.run->currentDay = 9;
    runs.Save();
    // The second save turns the first into the backup; the temporary file is written by hand, so
    // that all three files exist before the wipe.
    runs.Save();
    const Files::Path automatic = SaveAndLoadManager::GetPath(SaveAndLoadManager::AutomaticKey);
    Files::WriteAll(Files::TemporaryOf(automatic), "{");
    ASSERT_TRUE(Files::Exists(Files::BackupOf(automatic)));

    Scenes::CreateRoot("Bootstrap").Add<GameBootstrap>(true);
    EXPECT_THAT(TakeLog(Log::Level::Info), Contains("[GameBootstrap] 已删除存档，本次为新局"));
    EXPECT_EQ(CurrentRun().currentDay, 0);
    EXPECT_FALSE(Files::Exists(automatic) || Files::Exists(Files::BackupOf(automatic)) ||
                 Files::Exists(Files::TemporaryOf(automatic)));
}

TEST_F(BootstrapTest, ASecondBootstrapGoesAwayWithoutTouchingTheRun) {
    ReachFirstPreparation();
    // It is given true as well, so if it ran, it would reset the day to 0. Day 1 and the empty
    // handle show that it removed itself first.
    const Handle second(Scenes::CreateRoot("Second").Add<GameBootstrap>(true));
    Step(3);
    EXPECT_FALSE(second);
    EXPECT_TRUE(SystemManager::Instance().IsInitialized());
    EXPECT_EQ(CurrentRun().currentDay, 1);
}

TEST_F(BootstrapTest, OnlyTheFirstRootOfAnIndexSurvivesSceneLoads) {
    // Both claim index 1. The handles turn false once their object is destroyed, which tells the
    // survivor from the loser.
    const Handle first(Scenes::CreateRoot("First").Add<DontDestroy>(1));
    const Handle second(Scenes::CreateRoot("Second").Add<DontDestroy>(1));
    StartNewGame();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

} // namespace
