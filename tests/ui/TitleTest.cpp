/*
 * Follows the player between the title and a run: continuing, starting anew, returning with a
 * save, and quitting. Most steps pass through a question that SessionNavigation opens, so the
 * tests tap Accept or Cancel and then look at the active scene and the run. Several of them count
 * single frames, because input stays blocked for a moment after a screen closes or a scene loads.
 */
#include "support/TwoDaysTest.h"

#include "core/SaveAndLoadManager.h"
#include "engine/storage/Files.h"
#include "engine/widgets/Control.h"
#include "narrative/NarrativeSystem.h"
#include "screens/PlayerBuildPanel.h"
#include "ui/PresentationEffects.h"
#include "ui/SessionNavigation.h"
#include "ui/SettingsPanel.h"

using namespace dungeon;
using namespace engine;

namespace {

class TitleTest : public TwoDaysTest {
protected:
    // Leaves the question open, so that each test decides whether and how to answer it.
    void AskToReturnToTitle() {
        Tap("SettingsButton");
        Tap("ReturnToTitle");
    }
};

TEST_F(TitleTest, ContinueNeedsASaveAndReturningToTheTitleMakesOne) {
    Screenshot("title");
    // Without a save the button is dimmed and a tap on it leaves the title in place.
    Tap("ContinueGame");
    Step(5);
    EXPECT_EQ(Scenes::Active().name, SessionNavigation::TitleScene);
    EXPECT_FLOAT_EQ(Find("ContinueGame").Get<Button>()->targetGraphic->color.a, 0.42f);

    ReachFirstPreparation();
    // This amount is set in memory only, so finding it after Continue proves that returning to the
    // title saved the run.
    CurrentRun().cash = 4321;
    AskToReturnToTitle();
    Tap("Accept");
    Settle();
    ASSERT_EQ(Scenes::Active().name, SessionNavigation::TitleScene);

    Continue();
    EXPECT_EQ(CurrentRun().cash, 4321);
    EXPECT_TRUE(Narrative().IsPreparing());
}

TEST_F(TitleTest, ANewGameAsksBeforeItReplacesTheAutomaticSave) {
    ReachFirstPreparation();
    // The automatic save outlives the launch, which is why NewGame has something to ask about.
    Launch();
    Tap("NewGame");
    Screenshot("title-new-game");
    Tap("Cancel");
    EXPECT_TRUE(SaveAndLoadManager::HasValidAutomaticSave());
    Settle();

    Tap("NewGame");
    Tap("Accept");
    Step();
    EXPECT_EQ(Backend().PixelAt({960, 540}), Color::Black()) << "The load is hidden.";
    Settle();
    EXPECT_TRUE(PlayerBuildPanel::IsChoosing());
    EXPECT_EQ(CurrentRun().currentDay, 0);
}

TEST_F(TitleTest, WithoutAStoryANewGameDoesNotStayBlack) {
    // With a story a new game stops at day 0 for the player's choices, as in the test above.
    // Without one it goes straight to day 1, and the black cover must still lift.
    RemoveResource("Narrative/story27.json");
    Launch();
    StartNewGame();
    EXPECT_EQ(CurrentRun().currentDay, 1);
    EXPECT_NE(Backend().PixelAt({960, 540}), Color::Black());
}

TEST_F(TitleTest, AFailedSaveKeepsThePlayerInTheGameAndSaysSoOverTheSettings) {
    ReachFirstPreparation();
    AskToReturnToTitle();
    Files::SetStepObserver([](std::string_view, const Files::Path&) { throw FileError("The disk is full."); });
    Tap("Accept");
    Wait(0.5f);
    Files::SetStepObserver({});

    EXPECT_EQ(Scenes::Active().name, SessionNavigation::GameScene);
    // The failed return must give the controls back, or the player would be stuck in the run.
    EXPECT_FALSE(SessionNavigation::BlocksInput());
    EXPECT_THAT(ShownTexts(), testing::Contains("保存失败，请稍后重试"));
    EXPECT_THAT(TakeLog(Log::Level::Error), testing::SizeIs(1));
}

TEST_F(TitleTest, TheQuestionOverTheSettingsCoversTheirButtons) {
    ReachFirstPreparation();
    AskToReturnToTitle();
    const Rect box = Find("ConfirmationBox").ScreenBounds();
    // The last two buttons belong to the settings underneath. Their centres lie inside the box, so
    // the question hides them.
    for (const std::string_view button : {"Accept", "Cancel", "ReadSave", "SaveGame"})
        EXPECT_TRUE(box.Contains(Find(button).ScreenBounds().Centre())) << button;
    Screenshot("return-to-title-question");
}

TEST_F(TitleTest, TheBackKeyClosesTheSettingsThenAsksToQuitAndNeverActsTwice) {
    Tap("OpenSettings");
    PressKey(Key::Back);
    EXPECT_EQ(SettingsPanel::Visible(), nullptr);
    PressKey(Key::Back);
    EXPECT_FALSE(SessionNavigation::IsShowing()) << "The frame after a close is still blocked.";

    // The third press opens the question and the fourth closes it again without quitting. Only
    // Accept quits.
    PressKey(Key::Back);
    EXPECT_THAT(ShownTexts(), testing::Contains("退出游戏？"));
    PressKey(Key::Back);
    EXPECT_FALSE(SessionNavigation::IsShowing());
    EXPECT_FALSE(App().HasQuit());

    Settle();
    Tap("QuitGame");
    Tap("Accept");
    EXPECT_TRUE(App().HasQuit());
}

TEST_F(TitleTest, TheBackKeyIsSwallowedUntilTheFrameAfterTheTitleHasLoaded) {
    ReachFirstPreparation();
    AskToReturnToTitle();
    Tap("Accept");
    // Stops in the very frame in which the title becomes active, so the first press still falls
    // into the blocked time and the second does not.
    ASSERT_TRUE(StepUntil([] { return Scenes::Active().name == SessionNavigation::TitleScene; }));
    PressKey(Key::Back);
    EXPECT_FALSE(SessionNavigation::IsShowing());
    PressKey(Key::Back);
    EXPECT_THAT(ShownTexts(), testing::Contains("退出游戏？"));
}

TEST_F(TitleTest, OnlyOneQuestionIsOpenAtATime) {
    std::string answered;
    const auto ask = [&](const std::string& question) {
        // The question is copied into the callback, because the argument is gone by the time the
        // answer comes.
        SessionNavigation::Confirm(
            question, [&answered, question] { answered += question; }, "是", "否");
    };
    ask("first");
    // Ignored, since the first question is still open. The third comes right after the answer and
    // is refused as well.
    ask("second");
    Tap("Accept");
    ask("too soon");
    EXPECT_EQ(answered, "first");
    EXPECT_FALSE(SessionNavigation::IsShowing());
}

} // namespace
