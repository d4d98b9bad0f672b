/*
 * Checks the full-screen cues: how long they cover the screen, in which order they play, and when
 * they give input back. Tests start cues through PresentationEffects, step game time, and judge by
 * a pixel, the current cue and IsBusy. Cues share one queue and one list of keys already played,
 * which the opening clears.
 */
#include "support/TwoDaysTest.h"

#include "narrative/NarrativeSystem.h"
#include "screens/TalkPanel.h"
#include "ui/PresentationEffects.h"
#include "ui/SettingsPanel.h"

using namespace dungeon;
using namespace engine;

namespace {

class PresentationTest : public TwoDaysTest {
protected:
    // Samples a single pixel, which stands for the whole screen being covered.
    bool IsBlack() { return Backend().PixelAt({300, 300}) == Color::Black(); }
};

TEST_F(PresentationTest, TheDayCueStaysBlackAndTakesEveryTapUntilItIsReady) {
    bool coveredInBlack = false;
    bool ready = false;
    // The first callback runs once the cue covers the screen, the second is asked whether it may
    // end. Day 3 of stage 2 gives the text "第2阶段 · 第3天".
    PresentationEffects::PlayDay(
        3, 2, true, [&] { coveredInBlack = IsBlack(); }, [&] { return ready; });
    Wait(5);
    Screenshot("day-cue");
    EXPECT_TRUE(coveredInBlack);
    EXPECT_THAT(ShownTexts(), testing::Contains("第2阶段 · 第3天"));
    Tap("OpenSettings");
    EXPECT_EQ(SettingsPanel::Visible(), nullptr);

    ready = true;
    // Together the two waits place the end of the cue between 0.45 and 0.6 seconds after it became
    // ready.
    Wait(0.45f);
    EXPECT_TRUE(PresentationEffects::IsBusy());
    Wait(0.15f);
    EXPECT_FALSE(PresentationEffects::IsBusy());
    EXPECT_FALSE(IsBlack());
}

TEST_F(PresentationTest, CuesPlayInTurnAndEachKeyOnlyOnce) {
    Tracked listener;
    std::vector<std::string> played;
    PresentationEffects::Finished().Connect(&listener, [&](const std::string& key) { played.push_back(key); });
    PresentationEffects::PlayVisitor("a");
    PresentationEffects::PlayRevenge("a");
    // The three cues share the name "a" but not the key, which starts with the kind of cue. Only
    // the second visitor is a repeat.
    PresentationEffects::PlayInterlude("a");
    Settle();
    PresentationEffects::PlayVisitor("a", [] { ADD_FAILURE() << "A repeated cue called back."; });
    Settle();
    EXPECT_THAT(played, testing::ElementsAre("visitor:a", "revenge:a", "interlude:a"));
}

TEST_F(PresentationTest, TheOpeningHoldsOneBlackScreenUntilItIsRevealedAndForgetsTheCuesBeforeIt) {
    PresentationEffects::RevealOpening();
    Step(2);
    EXPECT_FALSE(PresentationEffects::IsBusy()) << "There was no opening to reveal.";
    // Puts this key on the list of played cues, so that its second run at the end proves the list
    // was cleared.
    PresentationEffects::PlayVisitor("a");
    Settle();

    PresentationEffects::PrepareOpening();
    Wait(1);
    // Preparing twice must not stack two screens, since a single reveal has to end it.
    PresentationEffects::PrepareOpening();
    Wait(1);
    EXPECT_TRUE(IsBlack());
    EXPECT_TRUE(PresentationEffects::IsBusy());
    EXPECT_EQ(PresentationEffects::CurrentCue(), "");

    PresentationEffects::RevealOpening();
    Wait(0.3f);
    EXPECT_EQ(PresentationEffects::CurrentCue(), "opening");
    Wait(0.35f);
    EXPECT_FALSE(PresentationEffects::IsBusy());
    EXPECT_FALSE(IsBlack());

    bool covered = false;
    PresentationEffects::PlayVisitor("a", [&] { covered = true; });
    Settle();
    EXPECT_TRUE(covered) << "The opening starts a new list of cues that have played.";
}

TEST_F(PresentationTest, ACallbackThatThrowsDoesNotLeaveTheScreenBlack) {
    Tracked listener;
    PresentationEffects::Started().Connect(&listener, [] { throw std::runtime_error("started"); });
    PresentationEffects::Finished().Connect(&listener, [] { throw std::runtime_error("finished"); });
    PresentationEffects::PlayVisitor(
        "a", [] { throw std::runtime_error("covered"); }, []() -> bool { throw std::runtime_error("ready"); });
    Settle();
    // Each error is logged once and in this order. A ready callback that throws therefore counts
    // as done and is not asked again. Taking the log also keeps the fixture from failing the test.
    EXPECT_THAT(TakeLog(Log::Level::Error), testing::ElementsAre("started", "covered", "ready", "finished"));
}

TEST_F(PresentationTest, CancellingARevengePutsThePortraitBackAndFreesInputTwoFramesLater) {
    ReachFirstPreparation();
    Narrative().StartReception();
    Wait(3);
    const Node& portrait = Find("Img_CharacterPortrait");
    const Vec2 origin = portrait.rect.position;
    PresentationEffects::PlayRevenge("a");
    PresentationEffects::PlayInterlude("never");
    // Stops in the middle of the cue, while the portrait is moved from its place.
    Wait(0.17f);
    Screenshot("revenge-cue");
    EXPECT_NE(portrait.rect.position, origin);

    PresentationEffects::CancelAll();
    EXPECT_EQ(portrait.rect.position, origin);
    Step();
    EXPECT_TRUE(PresentationEffects::IsBusy());
    // The second frame frees the input. This also shows that the queued interlude was dropped, as
    // it would have kept the screen busy.
    Step();
    EXPECT_FALSE(PresentationEffects::IsBusy());
}

} // namespace
