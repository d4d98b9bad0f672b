/*
 * Plays the succession ending from the last settlement through choosing a candidate, the dice, the
 * picture, the completion and the credits, to the title and its gallery. The shared fixture sets
 * up candidates of different tendencies and offers helpers that act by touch or by keys, depending
 * on one field. Parameterized tests built on it repeat the same path for both kinds of input, for
 * quits in different phases and for several screen sizes. The narrative stage and the presentation
 * phase say where the player is, and most waits step the game until one of them or a shown text is
 * reached.
 */
#include "engine/widgets/Focus.h"
#include "narrative/NarrativeSystem.h"
#include "screens/BackpackPanel.h"
#include "screens/CGGalleryProgress.h"
#include "screens/DailySettlementPanel.h"
#include "screens/DiceCheckPanel.h"
#include "screens/EndingCredits.h"
#include "screens/EndingPresentationPanel.h"
#include "screens/HUDPanel.h"
#include "support/GameTest.h"
#include "support/LabelFit.h"
#include "ui/SessionNavigation.h"
#include "ui/SettingsPanel.h"

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

using Keyboard = engine::Key;

enum class Hands { Touch, Keys };

class EndingTest : public GameTest {
protected:
    // The story fixtures are laid over the resources in the constructor, before a test launches or
    // prepares anything.
    EndingTest() { OverlayResources(FIXTURE_STORIES_DIR "/succession"); }

    // Tests played by keys use Tab, Return, the arrows and the back key on the ending's screens.
    Hands hands = Hands::Touch;
    bool ByKeys() const { return hands == Hands::Keys; }

    // The first candidate is willing, the second is dead, the fourth is hostile and the others are doubtful.
    void ReachSelection() {
        ReachFirstPreparation();
        // Courage sets the tendency: 60 makes the first candidate willing and 39 makes the fourth
        // hostile. The values are set before the reception starts, so the ending is built from
        // them.
        CurrentRun().adventurers.at(1).currentSevenStats[SevenDimension::Courage] = 60;
        CurrentRun().adventurers.at(2).isDead = true;
        CurrentRun().adventurers.at(4).currentSevenStats[SevenDimension::Courage] = 39;
        Tap("StartReception");
        // A failed ASSERT in this helper returns from the helper only. The calling test goes on,
        // so look at the first failure when later ones pile up.
        ASSERT_TRUE(StepUntil([] { return UI().IsOpen<DailySettlementPanel>(); }));
        Settle();
        Tap("CompleteSettlement");
        ASSERT_TRUE(StepUntil(&EndingPresentationPanel::IsShowing));
        Wait(0.5f);
    }

    // Tab walks the living candidates only, so the keys never reach a dead one.
    void Pick(int candidate) {
        const Node& card = Find("Candidate" + std::to_string(candidate));
        if (!ByKeys()) {
            Tap(card);
            return;
        }
        // One Tab per adventurer is enough to go round the living. The loop ends early when the
        // card has the focus.
        for (int tries = 0; tries < AdventurerCount && Focus::Current() != &card; ++tries)
            PressKey(Keyboard::Tab);
        // When the card never got the focus, as with a dead candidate, Return is not pressed,
        // since it would choose whichever card has the focus instead.
        if (Focus::Current() == &card)
            PressKey(Keyboard::Return);
    }

    // The keys go down from wherever the focus is.
    void Press(std::string_view button) {
        if (!ByKeys()) {
            Tap(button);
            return;
        }
        for (int tries = 0; tries < 4 && Focus::Current() != &Find(button); ++tries)
            PressKey(Keyboard::Down);
        // Return would trigger whatever has the focus, so the helper stops here when four presses
        // of Down did not reach the button.
        ASSERT_EQ(Focus::Current(), &Find(button)) << button;
        PressKey(Keyboard::Return);
    }

    void Cancel() { ByKeys() ? PressKey(Keyboard::Back) : Tap("CancelSuccessor"); }
    void GoOn() { ByKeys() ? PressKey(Keyboard::Space) : Tap(Vec2{900, 500}); }

    // Confirms the candidate, and sees the story through the dice to its last line.
    void Persuade(int candidate) {
        Pick(candidate);
        Press("ConfirmSuccessor");
        // The dice panel has to be showing and finished with its reveal before its continue button
        // is tapped.
        ASSERT_TRUE(
            StepUntil([] { return DiceCheckPanel::IsShowing() && !UI().Get<DiceCheckPanel>()->IsRevealing(); }));
        Tap("ContinueButton");
        TalkUntil([] { return Narrative().IsTerminal(); }, 30);
    }

    // Compares whole labels, so waiting for 继续 is not satisfied by 点击继续. Running out of time gives
    // false and no failure, which lets a test check that a text does not appear yet.
    bool AwaitText(const std::string& text, float seconds = 10) {
        return StepUntil([&] { return std::ranges::count(ShownTexts(), text) > 0; }, seconds);
    }

    // The alpha of the black image over the ending: 0 shows the picture fully and 1 hides it.
    static float Blackness() { return Find("EndingPresentationPanel").FindChild("Black")->Get<Image>()->color.a; }
};

// Each behaviour of the ending, played once by touch and once by keys.
class EndingByHandTest : public EndingTest, public WithParamInterface<Hands> {
protected:
    EndingByHandTest() { hands = GetParam(); }
};

TEST_P(EndingByHandTest, EachTendencyHasItsConfirmationAndTheDeadCannotBeChosen) {
    ReachSelection();
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"容易接受", "已死亡", "不感兴趣", "非常厌恶"}));
    // By touch the tap lands on the dead candidate's card; by keys the focus never gets there.
    // Either way the stage must not change.
    Pick(2);
    EXPECT_EQ(Narrative().Stage(), NarrativeStage::EndingSelection);

    // Each row holds a candidate, the caption of its confirm button and whether ways of asking are
    // offered. Cancelling at the end of each round returns to the selection, where the next pick
    // has to start.
    for (const auto& [candidate, caption, persuades] :
         {std::tuple(1, "交付经营权", false), {3, "就这样开口", true}, {4, "仍然开口", false}}) {
        Pick(candidate);
        Wait(0.3f);
        ASSERT_EQ(Narrative().Stage(), NarrativeStage::EndingConfirm) << candidate;
        EXPECT_THAT(ShownTexts(), Contains(caption));
        EXPECT_EQ(TryFind("Expression0") != nullptr, persuades) << candidate;
        // Only a doubtful candidate can be asked in another way than the player's own.
        Narrative().SelectEndingExpression("willpower");
        EXPECT_EQ(Narrative().EndingExpression() == "willpower", persuades) << candidate;
        Cancel();
        EXPECT_EQ(Narrative().Stage(), NarrativeStage::EndingSelection) << candidate;
    }
    // On the selection there is nothing to cancel, so the back key opens the settings instead.
    PressKey(Keyboard::Back);
    EXPECT_TRUE(UI().IsOpen<SettingsPanel>());
}

TEST_F(EndingTest, TheKeyboardSkipsTheDeadAndTheChosenApproachSurvivesARestart) {
    ReachSelection();
    // Each press starts from the focus the last one left, so the order matters. Right wraps from
    // the seventh candidate to the first, Tab passes over the dead second to the third, and Return
    // there opens the confirmation with its first expression focused. The last Return chooses the
    // second expression and leaves the focus on it.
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

TEST_P(EndingByHandTest, StayingGivesTheBusinessScreensBackAndEndsTheStory) {
    ReachSelection();
    QuitAndContinue();
    EXPECT_TRUE(EndingPresentationPanel::IsShowing());
    // Taken after the restart so that it belongs to the session that is played from here on. The
    // business screens stay hidden through alpha 0 until the player decides to stay.
    const CanvasGroup& hud = *UI().Get<HUDPanel>()->GetNode().Get<CanvasGroup>();
    EXPECT_EQ(hud.alpha, 0);
    Press("Stay");
    EXPECT_EQ(hud.alpha, 1);
    TalkUntil(&EndingCredits::IsShowing, 30);
    EXPECT_THAT(Narrative().Ending(), StartsWith("stay"));

    // The credits take every key and touch, and the last line underneath stays where it is.
    const int serial = Narrative().Saved().displaySerial;
    for (const Keyboard key : {Keyboard::Back, Keyboard::B})
        PressKey(key);
    GoOn();
    Wait(1);
    EXPECT_EQ(Narrative().Saved().displaySerial, serial);
    EXPECT_FALSE(UI().IsOpen<SettingsPanel>());
    EXPECT_FALSE(UI().IsOpen<BackpackPanel>());

    // A run that has ended comes back to its last line, which rolls the credits again.
    QuitAndContinue();
    EXPECT_EQ(Narrative().Stage(), NarrativeStage::Ended);
    EXPECT_FALSE(EndingCredits::IsShowing());
    TalkUntil(&EndingCredits::IsShowing, 30);
}

TEST_P(EndingByHandTest, AFailedPersuasionEndsSwallowedWithoutAPicture) {
    ReachSelection();
    Persuade(4);
    EXPECT_THAT(Narrative().Ending(), StartsWith("swallowed"));
    EXPECT_FALSE(Narrative().Saved().successionFailed);
    // The save holds no completed succession, so looking through the saves unlocks nothing.
    EXPECT_EQ(CGGalleryProgress::MigrateCompletedSaves(), 0);
}

TEST_P(EndingByHandTest, ASuccessionLeadsThroughPictureAndCreditsToATitleWhoseGalleryHoldsIt) {
    ReachSelection();
    Persuade(1);
    ASSERT_TRUE(StepUntil([] { return Narrative().EndingPresentationPhase() == "display"; }));
    // Touch and back key both come too early here. They must neither skip the picture nor bring
    // the prompt forward, so the next 2.5 seconds pass without it.
    GoOn();
    PressKey(Keyboard::Back);
    EXPECT_FALSE(AwaitText("点击继续", 2.5f));
    ASSERT_TRUE(AwaitText("点击继续"));
    EXPECT_EQ(Narrative().EndingPresentationPhase(), "display");

    GoOn();
    ASSERT_TRUE(AwaitText("结局：Myth接任结局完成"));
    // The completion text can be there before its button has the focus, and the keys start from
    // the focus.
    ASSERT_TRUE(StepUntil([] { return Focus::Current() == &Find("RollCredits"); }));
    Press("RollCredits");
    // The credits roll for about a minute or more, far beyond the default wait of 10 seconds.
    ASSERT_TRUE(AwaitText("返回主菜单", 120));
    Press("ReturnToTitle");
    ASSERT_TRUE(StepUntil([] { return Scenes::Active().name == SessionNavigation::TitleScene; }));
    Settle();
    Tap("Gallery");
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"Myth", "1 / 7"}));
    ByKeys() ? PressKey(Keyboard::Return) : Tap("Tile0");
    EXPECT_THAT(ShownTexts(), Contains("Myth   1 / 1"));
    // With a single unlocked picture there is nothing to turn to, so both buttons are disabled.
    EXPECT_FALSE(Find("Next").Get<Button>()->interactable);
    EXPECT_FALSE(Find("Previous").Get<Button>()->interactable);
}

// The parameter becomes the end of each test's name, Keys or Touch, in place of an index.
INSTANTIATE_TEST_SUITE_P(, EndingByHandTest, Values(Hands::Touch, Hands::Keys),
                         [](const TestParamInfo<Hands>& info) { return info.param == Hands::Keys ? "Keys" : "Touch"; });

// The first quit comes in the fade to black or in the black itself; either is never played again.
class EndingQuitTest : public EndingTest, public WithParamInterface<const char*> {};

TEST_P(EndingQuitTest, QuittingInAnyPhaseResumesThePictureFromBlackOrTheCompletion) {
    ReachSelection();
    Persuade(1);
    // The phases are reached in turn within one run, each after resuming from the quit before it.
    // Whatever the phase was, the resumed picture starts at the fade in from black.
    for (const char* phase : {GetParam(), "fade_in", "display", "finish"}) {
        // The other phases come by themselves, but the finish needs a key, and that counts only
        // once the prompt is shown.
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
    // Once the completion is reached, a quit resumes there with its picture loaded, and not at the
    // fade in.
    QuitAndContinue();
    EXPECT_TRUE(Find("CompletionPicture").Get<Image>()->sprite);
    PressKey(Keyboard::Return);
    EXPECT_TRUE(EndingCredits::IsShowing());
}

INSTANTIATE_TEST_SUITE_P(, EndingQuitTest, Values("fade_out", "black"));

TEST_F(EndingTest, APictureThatDoesNotLoadIsNotUnlockedAndBlocksNothing) {
    // With the file gone the picture cannot load. The prompt and the completion must still come,
    // without an unlock and with the picture's image disabled.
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
    // A single line arrives early, so the way back opens at the 55-second minimum counted from the
    // start. With 30 lines it opens 4 seconds after the last one became visible.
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

// Every face of the ending and the gallery that follows it, on a tablet, the reference screen and a wide phone.
class EndingLayoutTest : public EndingTest, public WithParamInterface<Vec2i> {};

TEST_P(EndingLayoutTest, EveryFaceFitsTheScreen) {
    Launch(GetParam());
    // Checks one face for labels that do not fit, then saves a picture named after face and size,
    // such as ending-picture-1920x1080.
    const auto look = [size = fmt::format("{}x{}", GetParam().x, GetParam().y), this](const std::string& face) {
        EXPECT_THAT(OverflowingLabels(), IsEmpty()) << face;
        Screenshot(face + "-" + size);
    };
    ReachSelection();
    look("ending-selection");
    for (const auto& [candidate, tendency] : {std::pair(1, "willing"), {3, "doubtful"}, {4, "hostile"}}) {
        Pick(candidate);
        Wait(0.3f);
        look(std::string("ending-confirm-") + tendency);
        Cancel();
    }

    Persuade(1);
    ASSERT_TRUE(AwaitText("点击继续"));
    look("ending-picture");
    GoOn();
    ASSERT_TRUE(AwaitText("结局：Myth接任结局完成"));
    Wait(1);
    look("ending-completion");
    Tap("RollCredits");
    // Half a minute in, the lines are still moving and the way back is not offered yet.
    Wait(30);
    look("credits-rolling");
    ASSERT_TRUE(AwaitText("返回主菜单", 120));
    look("credits-end");
    Tap("ReturnToTitle");
    ASSERT_TRUE(StepUntil([] { return Scenes::Active().name == SessionNavigation::TitleScene; }));
    Settle();
    Tap("Gallery");
    look("gallery-list");
    Tap("Tile0");
    Wait(0.3f);
    look("gallery-viewer");
}

INSTANTIATE_TEST_SUITE_P(, EndingLayoutTest, Values(Vec2i{1024, 768}, Vec2i{1920, 1080}, Vec2i{2400, 1080}),
                         [](const TestParamInfo<Vec2i>& info) {
                             // GoogleTest allows only letters, digits and underscores in names,
                             // which a size such as 1024x768 satisfies.
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

} // namespace
