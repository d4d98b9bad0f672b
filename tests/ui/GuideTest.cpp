/*
 * Checks how tutorials and help cards start, advance, close and get remembered, using one sample
 * topic on a screen that has none. The constructor swaps the catalog before the game starts, SetUp
 * plays on to the first preparation, and a test then opens a panel and hangs an anchor on its
 * window. The seen flag in the preferences decides whether a tutorial starts by itself, so tests
 * either set it, read it or expect it to be missing.
 */
#include "support/TwoDaysTest.h"

#include "engine/storage/Preferences.h"
#include "engine/widgets/Canvas.h"
#include "screens/DialogueHistoryPanel.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/GuideTopicAnchor.h"
#include "ui/PresentationEffects.h"
#include "ui/SettingsPanel.h"

using namespace dungeon;
using namespace engine;

namespace {

// The targets [1, 0] are crossed on purpose for the tests: the first step points at the anchor's
// second node, the close button, and the second step at its first, the top bar.
constexpr const char* Catalog = R"({"entries": [
    {"id": "sample", "title": "示例", "introRevision": "2",
     "main": ["这里是帮助的正文，它说明这个界面的用途。", "这是第二段。"], "details": ["细节一。", "细节二。"],
     "intro": ["第一步指着关闭按钮，卡片站在它的旁边，并且写得足够长，好让它折行。", "第二步指着整条顶栏。"],
     "introTargets": [1, 0]}]})";

// The history screen has no topic of its own, so the tests lend it one.
class GuideTest : public TwoDaysTest {
protected:
    GuideTest() {
        wantsTutorials = true;
        WriteResource("Narrative/mechanismHelp.json", Catalog);
    }

    void SetUp() override {
        TwoDaysTest::SetUp();
        ReachFirstPreparation();
        Wait(3);
    }

    template <class Panel = DialogueHistoryPanel>
    void OpenWithAnchor() {
        // The order of the nodes passed to the anchor matters, because introTargets refers to them
        // by index.
        Node& window = *UI().Open<Panel>()->GetNode().FindChild("Window");
        GuideTopicAnchor::AddTo(window, "sample", {Find("TopBar"), window.FindChild("CloseButton")});
        Wait(1);
    }

    void ExpectSpotlightOn(std::string_view name) {
        // Brings the layout up to date before any bounds are read.
        Canvas::UpdateAll();
        const Rect target = Find(name).ScreenBounds();
        const Rect card = Find("TutorialCard").ScreenBounds();
        EXPECT_FALSE(card.Overlaps(target));
        // Cutting the card to the screen leaves it unchanged only when it lies wholly inside.
        EXPECT_EQ(card.Intersection({{}, Screen::Size()}), card);
        // The dimming consists of several parts, and none of them may cover the centre of the
        // target.
        for (const auto& part : Find("Tutorial").Children())
            EXPECT_FALSE(part->name == "Dimmer" && part->ContainsScreenPoint(target.Centre()));
    }
};

TEST_F(GuideTest, ATutorialRunsOnceStepByStepWithItsCardClearOfTheTarget) {
    OpenWithAnchor();
    ASSERT_TRUE(GuideHelpOverlay::IsTutorial());
    Screenshot("guide-beside");
    ExpectSpotlightOn("CloseButton");

    // The tutorial takes this tap although it lands on the close button, so the panel stays open.
    // The key that follows at once must not advance a second step.
    Tap("CloseButton");
    PressKey(Key::Return);
    EXPECT_THAT(ShownTexts(), testing::Contains("2 / 2　点击继续")) << "A second tap so soon is ignored.";
    EXPECT_TRUE(UI().IsOpen<DialogueHistoryPanel>());
    Wait(0.3f);
    Screenshot("guide-below");
    ExpectSpotlightOn("TopBar");

    Tap("TutorialScroll");
    Wait(2);
    EXPECT_FALSE(GuideHelpOverlay::IsShowing());
    // This ends the game without its quit callbacks, so a flag that was only written on quitting
    // would be gone.
    Launch();
    EXPECT_EQ(Preferences::GetInt("QV.Guide.copy.sample.2", 0), 1) << "It was saved at once.";
}

// The interlude is held back while the tutorial shows, and starts one frame after the key has
// ended it. The key must not reach the panel underneath.
TEST_F(GuideTest, TheBackKeySkipsTheTutorialAndNothingElse) {
    OpenWithAnchor();
    PresentationEffects::PlayInterlude("waits");
    Wait(1);
    EXPECT_EQ(PresentationEffects::CurrentCue(), "");

    PressKey(Key::Back);
    EXPECT_TRUE(GuideHelpOverlay::HasSeen("sample"));
    EXPECT_TRUE(UI().IsOpen<DialogueHistoryPanel>());
    Step();
    EXPECT_EQ(PresentationEffects::CurrentCue(), "interlude:waits");
}

TEST_F(GuideTest, ATapStillSkipsATutorialThatACueWaitsFor) {
    OpenWithAnchor();
    PresentationEffects::PlayInterlude("waits");
    Wait(1);
    Tap("GuideSkip");
    EXPECT_TRUE(GuideHelpOverlay::HasSeen("sample"));
    Step();
    EXPECT_EQ(PresentationEffects::CurrentCue(), "interlude:waits");
}

TEST_F(GuideTest, ATutorialWhoseScreenClosesComesAgain) {
    OpenWithAnchor();
    // Closing the panel ends the tutorial without marking it as seen, which is why it starts again
    // below.
    UI().Close<DialogueHistoryPanel>();
    EXPECT_FALSE(GuideHelpOverlay::IsShowing());
    UI().Open<DialogueHistoryPanel>();
    Wait(1);
    EXPECT_TRUE(GuideHelpOverlay::IsTutorial());
    Tap("GuideSkip");
    EXPECT_TRUE(GuideHelpOverlay::HasSeen("sample"));
}

// As when a tap on an answer empties the list that the talk screen's first step points at.
TEST_F(GuideTest, ATutorialWaitsUntilItsFirstStepHasSomethingToPointAt) {
    Node& window = *UI().Open<DialogueHistoryPanel>()->GetNode().FindChild("Window");
    Node& close = *window.FindChild("CloseButton");
    // The button is hidden before the anchor is added, so the first step has no visible target
    // from the start.
    close.SetActive(false);
    GuideTopicAnchor::AddTo(window, "sample", {Find("TopBar"), close});
    Wait(1);
    EXPECT_FALSE(GuideHelpOverlay::IsShowing());

    close.SetActive(true);
    Wait(1);
    ASSERT_TRUE(GuideHelpOverlay::IsTutorial());
    ExpectSpotlightOn("CloseButton");
}

TEST_F(GuideTest, HelpUnfoldsItsDetailsAndReplaysTheTutorial) {
    // With the flag set no tutorial starts by itself, and the replay has to work in spite of it.
    Preferences::SetInt(GuideHelpOverlay::SeenKey("sample"), 1);
    OpenWithAnchor();
    Tap("HelpButton");
    EXPECT_EQ(TryFind("DetailsScroll"), nullptr);
    Tap("GuideDetails");
    Wait(0.2f);
    Screenshot("guide-help");
    EXPECT_THAT(ShownTexts(), testing::Contains("细节一。\n\n细节二。"));
    Tap("GuideClose");
    EXPECT_FALSE(GuideHelpOverlay::IsShowing());

    Tap("HelpButton");
    Tap("GuideReplay");
    EXPECT_THAT(ShownTexts(), testing::Contains("1 / 2　点击继续"));
}

TEST_F(GuideTest, ClosingHelpLeavesTheTutorialUnseen) {
    Node& window = *UI().Open<DialogueHistoryPanel>()->GetNode().FindChild("Window");
    // Keeps the tutorial from starting by itself, so that only the help card can open and the flag
    // stays as it was.
    GuideTopicAnchor::AddTo(window, "sample").automatic = false;
    Wait(1);
    for (const bool byBackKey : {false, true}) {
        Tap("HelpButton");
        ASSERT_TRUE(GuideHelpOverlay::IsShowing());
        if (byBackKey)
            PressKey(Key::Back);
        else
            Tap("GuideClose");
        EXPECT_FALSE(GuideHelpOverlay::IsShowing());
        EXPECT_TRUE(UI().IsOpen<DialogueHistoryPanel>()) << "The back key closed only the card.";
        Settle();
    }
    EXPECT_FALSE(GuideHelpOverlay::HasSeen("sample"));
}

// The anchor is the same as in the other tests, so it is the panel that rules out both the
// tutorial and the button.
TEST_F(GuideTest, TheSettingsScreenIsNeverExplained) {
    OpenWithAnchor<SettingsPanel>();
    EXPECT_FALSE(GuideHelpOverlay::IsShowing());
    EXPECT_EQ(TryFind("HelpButton"), nullptr);
}

// The JSON breaks off in the middle, and the new launch has to read it. The keys then have the
// form without the catalog's revision: v1 for the sample and v2 for the archive. No log is taken,
// so the damage must not be logged as an error.
TEST_F(GuideTest, ADamagedCatalogHasNoTopicsAndOldSeenFlagsKeepTheirKeys) {
    WriteResource("Narrative/mechanismHelp.json", "{\"entries\": [");
    Launch();
    EXPECT_EQ(GuideHelpOverlay::Find("sample"), nullptr);
    EXPECT_EQ(GuideHelpOverlay::SeenKey("sample"), "QV.Guide.v1.sample");
    EXPECT_EQ(GuideHelpOverlay::SeenKey("archive"), "QV.Guide.v2.archive");
}

} // namespace
