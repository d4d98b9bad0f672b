/*
 * Goes through the panel in which the player picks a type, later a thought for each phase, and in
 * between reads the current status. The creation tests start a new game, where the panel blocks
 * everything until a type is confirmed. The thought tests open the panel themselves with a
 * callback that counts how often it lets the game go on. What was chosen is read from
 * CurrentRun().player.
 */
#include "support/TwoDaysTest.h"

#include "engine/widgets/Text.h"
#include "narrative/NarrativeSystem.h"
#include "screens/PlayerBuildPanel.h"
#include "screens/TalkPanel.h"

using namespace dungeon;
using namespace engine;

namespace {

class PlayerBuildTest : public TwoDaysTest {
protected:
    // Opens the thought choice as the first preparation of that phase would.
    void OfferThoughts(int phase) {
        // The day stays at 2 while the phase varies, as it is the phase that decides whether a
        // choice is due.
        CurrentRun().currentDay = 2;
        CurrentRun().currentPhase = phase;
        UI().Open<PlayerBuildPanel>(std::function<void()>([this] { ++continued; }));
        Wait(3);
    }

    // Counts the calls of the panel's callback, to tell a finished choice from a panel that was
    // merely left.
    int continued = 0;
};

TEST_F(PlayerBuildTest, TheCreationCannotBeLeftWithoutAType) {
    StartNewGame();
    // Four ways out are tried: a back button, which must not exist, the back key, a confirmation
    // with nothing selected, and a tap near the corner.
    EXPECT_EQ(TryFind("PlayerBack"), nullptr);
    PressKey(Key::Back);
    Tap("ConfirmChoice");
    Tap(Vec2{5, 5});
    ASSERT_TRUE(PlayerBuildPanel::IsChoosing());

    // The unfinished choice must also survive a reload, so the types can be tapped straight away.
    QuitAndContinue();
    Tap("Type1");
    Wait(0.2f);
    Screenshot("player-type");
    EXPECT_EQ(Find("Type0").FindChild("Selected")->Get<Text>()->text, "○");
    EXPECT_EQ(Find("Type1").FindChild("Selected")->Get<Text>()->text, "●");
    Tap("ConfirmChoice");
    EXPECT_EQ(CurrentRun().player.knowledge, PlayerBuildState::AptitudeAttribute);
    EXPECT_TRUE(UI().IsOpen<TalkPanel>());
}

TEST_F(PlayerBuildTest, TheArrowKeysLeadFromTheOptionsToTheConfirmation) {
    StartNewGame();
    Tap("Type0");
    // The tap has put the selection on an option. The first Down and Return pick with the keys,
    // the second pair reaches the confirmation and presses it.
    for (const Key key : {Key::Down, Key::Return, Key::Down, Key::Return})
        PressKey(key);
    EXPECT_EQ(CurrentRun().player.aptitude, 2);
}

TEST_F(PlayerBuildTest, AThoughtIsChosenKeptOrDroppedOnceAPhase) {
    ReachFirstPreparation();
    OfferThoughts(1);
    EXPECT_EQ(TryFind("KeepThought"), nullptr);
    // Backing out must not call the callback, and the choice stays due, so the panel can offer it
    // again in the same phase.
    Tap("PlayerBack");
    EXPECT_EQ(continued, 0);
    EXPECT_TRUE(Narrative().NeedsThoughtSelection());

    OfferThoughts(1);
    Tap("Thought2");
    Tap("ConfirmChoice");
    EXPECT_EQ(CurrentRun().player.thought, 2);

    // Another thought is marked but not confirmed. Keeping must discard that mark, so thought 2
    // stays.
    OfferThoughts(2);
    Tap("Thought0");
    Wait(0.2f);
    Screenshot("player-thought");
    Tap("KeepThought");
    EXPECT_EQ(CurrentRun().player.thought, 2);

    // The choice for phase 2 is already made, so the same call now shows the status instead.
    OfferThoughts(2);
    EXPECT_FALSE(PlayerBuildPanel::IsChoosing());
    EXPECT_THAT(ShownTexts(), testing::Contains("当前思维：地牢精神病人"));
    Screenshot("player-status");
    PressKey(Key::Back);

    OfferThoughts(3);
    Tap("NoThought");
    EXPECT_EQ(CurrentRun().player.thought, -1);
    // One call each for confirming, keeping and declining. Neither backing out nor leaving the
    // status adds to it.
    EXPECT_EQ(continued, 3);
}

TEST_F(PlayerBuildTest, TheStatusHidesTheBusinessScreensAndGivesThemBackAsTheyWere) {
    ReachFirstPreparation();
    Wait(3);
    auto& preparation = Find("PreparationPanel").GetOrAdd<CanvasGroup>();
    // A value other than 1 shows that the panel restores the alpha it found rather than simply
    // setting full opacity.
    preparation.alpha = 0.5f;
    Tap("PlayerButton");
    Screenshot("player-status-no-thought");
    EXPECT_EQ(preparation.alpha, 0);
    EXPECT_FALSE(Find("HUDPanel").Get<CanvasGroup>()->blocksPointer);

    Tap("PlayerBack");
    EXPECT_EQ(preparation.alpha, 0.5f);
    EXPECT_TRUE(preparation.interactable);
    Tap("PlayerButton");
    EXPECT_TRUE(PlayerBuildPanel::IsShowing());
}

} // namespace
