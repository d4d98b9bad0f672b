#include "engine/widgets/Focus.h"
#include "narrative/NarrativeSystem.h"
#include "screens/CGGalleryProgress.h"
#include "screens/DailySettlementPanel.h"
#include "screens/DiceCheckPanel.h"
#include "screens/EndingCredits.h"
#include "screens/EndingPresentationPanel.h"
#include "screens/HUDPanel.h"
#include "support/GameTest.h"
#include "ui/SessionNavigation.h"
#include "ui/SettingsPanel.h"

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

using Keyboard = engine::Key;

class EndingTest : public GameTest {
protected:
    EndingTest() { OverlayResources(FIXTURE_STORIES_DIR "/succession"); }

    // The first candidate is willing, the second is dead, the fourth is hostile and the others are doubtful.
    void ReachSelection() {
        ReachFirstPreparation();
        CurrentRun().adventurers.at(1).currentSevenStats[SevenDimension::Courage] = 60;
        CurrentRun().adventurers.at(2).isDead = true;
        CurrentRun().adventurers.at(4).currentSevenStats[SevenDimension::Courage] = 39;
        Tap("StartReception");
        ASSERT_TRUE(StepUntil([] { return UI().IsOpen<DailySettlementPanel>(); }));
        Settle();
        Tap("CompleteSettlement");
        ASSERT_TRUE(StepUntil(&EndingPresentationPanel::IsShowing));
        Wait(0.5f);
    }

    // Confirms the candidate, and sees the story through the dice to its last line.
    void Persuade(int candidate) {
        Tap("Candidate" + std::to_string(candidate));
        Tap("ConfirmSuccessor");
        ASSERT_TRUE(
            StepUntil([] { return DiceCheckPanel::IsShowing() && !UI().Get<DiceCheckPanel>()->IsRevealing(); }));
        Tap("ContinueButton");
        TalkUntil([] { return Narrative().IsTerminal(); }, 30);
    }

    bool AwaitText(const std::string& text, float seconds = 10) {
        return StepUntil([&] { return std::ranges::count(ShownTexts(), text) > 0; }, seconds);
    }

    static float Blackness() { return Find("EndingPresentationPanel").FindChild("Black")->Get<Image>()->color.a; }
};

TEST_F(EndingTest, EachTendencyHasItsConfirmationAndTheDeadCannotBeChosen) {
    Launch({1440, 1080});
    ReachSelection();
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"容易接受", "已死亡", "不感兴趣", "非常厌恶"}));
    Screenshot("ending-selection");
    Tap("Candidate2");
    EXPECT_EQ(Narrative().Stage(), NarrativeStage::EndingSelection);

    for (const auto& [candidate, caption, persuades] : {std::tuple("Candidate1", "交付经营权", false),
                                                        {"Candidate3", "就这样开口", true},
                                                        {"Candidate4", "仍然开口", false}}) {
        Tap(candidate);
        Wait(0.3f);
        EXPECT_THAT(ShownTexts(), Contains(caption));
        EXPECT_EQ(TryFind("Expression0") != nullptr, persuades) << candidate;
        Screenshot(std::string("ending-") + candidate);
        Tap("CancelSuccessor");
    }
    PressKey(Keyboard::Back);
    EXPECT_TRUE(UI().IsOpen<SettingsPanel>());
}

TEST_F(EndingTest, TheKeyboardSkipsTheDeadAndTheChosenApproachSurvivesARestart) {
    ReachSelection();
    for (const auto& [key, focused] : {std::pair(Keyboard::Left, "Candidate7"),
                                       {Keyboard::Right, "Candidate1"},
                                       {Keyboard::Down, "Stay"},
                                       {Keyboard::Up, "Candidate1"},
                                       {Keyboard::Tab, "Candidate3"},
                                       {Keyboard::Return, "Expression0"},
                                       {Keyboard::Down, "Expression1"},
                                       {Keyboard::Return, "Expression1"}}) {
        PressKey(key);
        ASSERT_EQ(Focus::Current(), &Find(focused)) << focused;
    }

    QuitAndContinue();
    EXPECT_EQ(Narrative().EndingExpression(), "knowledge");
    EXPECT_THAT(Find("Expression1").FindChild("Mark")->Get<Text>()->text, "●");
    PressKey(Keyboard::Back);
    EXPECT_EQ(Narrative().Stage(), NarrativeStage::EndingSelection);
}

TEST_F(EndingTest, StayingGivesTheBusinessScreensBackAndEndsTheStory) {
    ReachSelection();
    QuitAndContinue();
    const CanvasGroup& hud = *UI().Get<HUDPanel>()->GetNode().Get<CanvasGroup>();
    EXPECT_EQ(hud.alpha, 0);
    Tap("Stay");
    EXPECT_EQ(hud.alpha, 1);
    TalkUntil(&EndingCredits::IsShowing, 30);
    EXPECT_THAT(Narrative().Ending(), StartsWith("stay"));
}

TEST_F(EndingTest, AFailedPersuasionEndsSwallowedWithoutAPicture) {
    ReachSelection();
    Persuade(4);
    EXPECT_THAT(Narrative().Ending(), StartsWith("swallowed"));
    EXPECT_EQ(CGGalleryProgress::MigrateCompletedSaves(), 0);
}

TEST_F(EndingTest, ASuccessionLeadsThroughPictureAndCreditsToATitleWhoseGalleryHoldsIt) {
    Launch({2400, 1080});
    ReachSelection();
    Persuade(1);
    ASSERT_TRUE(StepUntil([] { return Narrative().EndingPresentationPhase() == "display"; }));
    Tap(Vec2{900, 500});
    PressKey(Keyboard::Back);
    EXPECT_FALSE(AwaitText("点击继续", 2.5f));
    ASSERT_TRUE(AwaitText("点击继续"));
    Screenshot("ending-picture");

    Tap(Vec2{900, 500});
    ASSERT_TRUE(AwaitText("结局：Myth接任结局完成"));
    Wait(1);
    Screenshot("ending-completion");
    Tap("RollCredits");
    Wait(30);
    Screenshot("credits-rolling");
    ASSERT_TRUE(AwaitText("返回主菜单", 120));
    Screenshot("credits-end");
    Tap("ReturnToTitle");
    ASSERT_TRUE(StepUntil([] { return Scenes::Active().name == SessionNavigation::TitleScene; }));
    Settle();
    Tap("Gallery");
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"Myth", "1 / 7"}));
}

TEST_F(EndingTest, QuittingInAnyPhaseResumesThePictureFromBlackOrTheCompletion) {
    ReachSelection();
    Persuade(1);
    for (const char* phase : {"fade_out", "fade_in", "display", "finish"}) {
        if (phase == std::string("finish")) {
            ASSERT_TRUE(AwaitText("点击继续"));
            PressKey(Keyboard::Space);
        }
        ASSERT_TRUE(StepUntil([&] { return Narrative().EndingPresentationPhase() == phase; })) << phase;
        QuitAndContinue();
        EXPECT_EQ(Narrative().EndingPresentationPhase(), "fade_in") << phase;
        EXPECT_GT(Blackness(), 0.5f) << phase;
    }

    ASSERT_TRUE(AwaitText("点击继续"));
    PressKey(Keyboard::Return);
    ASSERT_TRUE(AwaitText("继续"));
    QuitAndContinue();
    EXPECT_TRUE(Find("CompletionPicture").Get<Image>()->sprite);
    PressKey(Keyboard::Return);
    EXPECT_TRUE(EndingCredits::IsShowing());
}

TEST_F(EndingTest, APictureThatDoesNotLoadIsNotUnlockedAndBlocksNothing) {
    RemoveResource("Art/Endings/MY.png");
    ReachSelection();
    Persuade(1);
    ASSERT_TRUE(AwaitText("点击继续"));
    EXPECT_THAT(CGGalleryProgress::GetUnlocked(), IsEmpty());
    Tap(Vec2{900, 500});
    ASSERT_TRUE(AwaitText("继续"));
    EXPECT_FALSE(Find("CompletionPicture").Get<Image>()->IsEnabled());
}

TEST_F(EndingTest, TheCreditsOfferTheWayBackAfterTheirMinimumAndAfterTheLastLineWasHeld) {
    for (const int lines : {1, 30}) {
        WriteResource("Narrative/endingCredits.txt", Join(std::vector<std::string>(lines, "一行"), "\n"));
        Launch();
        const double start = Time::Real();
        EndingCredits::Show();
        const EndingCredits& credits = *Find("EndingCredits").Get<EndingCredits>();
        ASSERT_TRUE(StepUntil([&] { return credits.LastLineVisible(); }, 200));
        const double arrival = Time::Real();
        ASSERT_TRUE(StepUntil([&] { return credits.CanReturn(); }, 200));
        EXPECT_NEAR(Time::Real(), lines == 1 ? start + 55 : arrival + 4, 0.1);
    }
}

} // namespace
