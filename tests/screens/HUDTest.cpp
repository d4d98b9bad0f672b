/*
 * Plays the top bar of a running game and the panels its buttons open. The fixture first brings
 * the run to its first preparation, and the tests then write straight into CurrentRun(), mostly
 * letting a frame pass with Step() so that the screen can follow. Nodes are looked up by name, so
 * renaming a node in the interface breaks these tests. The history lines come from a model shared
 * through Instance(), which is why the paging test clears it before filling it.
 */
#include "support/TwoDaysTest.h"

#include "core/RunStateManager.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "narrative/DialogueHistoryEntry.h"
#include "narrative/DialogueHistoryModel.h"
#include "narrative/NarrativeSystem.h"
#include "screens/BackpackPanel.h"
#include "screens/DialogueHistoryPanel.h"
#include "screens/TalkPanel.h"
#include "ui/Widgets.h"

using namespace dungeon;
using namespace engine;

namespace {

class HUDTest : public TwoDaysTest {
protected:
    void SetUp() override {
        TwoDaysTest::SetUp();
        ReachFirstPreparation();
    }

    static std::string Label(std::string_view name) { return Find(name).Get<Text>()->text; }

    static std::vector<const Text*> HistoryLines() {
        std::vector<const Text*> lines;
        // Rows that the list holds in reserve remain children of the content while inactive, so
        // they have to be skipped here.
        for (const auto& row : Find("History").Get<ScrollView>()->content->Children())
            if (row->IsActive())
                lines.push_back(row->FindChild("Line")->Get<Text>());
        return lines;
    }
};

TEST_F(HUDTest, TheFiguresFollowTheRun) {
    EXPECT_EQ(Label("DayText"), " 1 ");
    EXPECT_EQ(Label("InstallmentPayment"), fmt::format("分期金额 {}", CurrentRun().installmentPayment));
    // The direct write does not go through the manager, but AddCash does: 12000 + 345 gives 12345.
    // No frame passes before the label is read, so it has to be refreshed within the call.
    CurrentRun().cash = 12000;
    RunStateManager::Instance().AddCash(345);
    EXPECT_EQ(Label("CashText"), " 12345");

    // Three shapes of screen: 16:9, 20:9 and 4:3. On each one the button must stay within reach
    // while the backpack is open, because the second tap on it closes the panel.
    for (const Vec2i size : {Vec2i{1920, 1080}, Vec2i{2400, 1080}, Vec2i{1024, 768}}) {
        Backend().Resize(size);
        Step();
        Screenshot(fmt::format("hud-{}", size.x));
        Tap("BackpackButton");
        EXPECT_TRUE(UI().IsOpen<BackpackPanel>());
        Tap("BackpackButton");
        EXPECT_FALSE(UI().IsOpen<BackpackPanel>());
    }
}

TEST_F(HUDTest, WithoutACharacterThePlayerButtonIsDeadUntilDayFourAndThenGone) {
    CurrentRun().player.created = false;
    CurrentRun().currentDay = 3;
    Step();
    EXPECT_FALSE(Find("PlayerButton").Get<Button>()->interactable);

    // On day 3 the button is there but disabled. From day 4 the node cannot be found at all, hence
    // TryFind.
    CurrentRun().currentDay = 4;
    Step();
    EXPECT_FALSE(TryFind("PlayerButton"));

    CurrentRun().player.created = true;
    Step();
    EXPECT_TRUE(Find("PlayerButton").Get<Button>()->interactable);
    EXPECT_EQ(Widgets::CaptionOf(*Find("PlayerButton").Get<Button>()).text, "自身状态　›");
}

TEST_F(HUDTest, InThePreparationTheArchiveButtonIsGreyedAndOpensNothing) {
    Button& archive = *Find("Buttons").FindChild("CharacterArchive/CharacterArchiveButton")->Get<Button>();
    EXPECT_FALSE(archive.interactable);
    EXPECT_EQ(archive.targetGraphic->color, Color::Grey(0.4f));
    Tap(archive);
    EXPECT_NE(UI().CurrentLeftPanelName(), "CharacterArchivePanel");
}

TEST_F(HUDTest, TheInventoryKeyIsIgnoredUnderAModalScreenAndInTheFrameInWhichItCloses) {
    UI().Open<DialogueHistoryPanel>();
    PressKey(Key::B);
    EXPECT_FALSE(UI().IsOpen<BackpackPanel>());

    // The release is injected without a step of its own, so it arrives together with the key that
    // follows. That B must be swallowed in the frame that closes the history; the next B opens the
    // backpack.
    Press(Find("CloseButton").ScreenBounds().Centre());
    Backend().Inject(Touch{0, TouchPhase::Ended, Find("CloseButton").ScreenBounds().Centre()});
    PressKey(Key::B);
    EXPECT_FALSE(UI().IsOpen<DialogueHistoryPanel>());
    EXPECT_FALSE(UI().IsOpen<BackpackPanel>());
    PressKey(Key::B);
    EXPECT_TRUE(UI().IsOpen<BackpackPanel>());
}

TEST_F(HUDTest, TheHistoryAndTheArchiveOpenDuringAVisit) {
    // No visit is running yet, so the tap must have no effect.
    Tap("DialogueHistoryButton");
    EXPECT_FALSE(UI().IsOpen<DialogueHistoryPanel>());

    Narrative().StartReception();
    TalkUntil([] { return DialogueHistoryModel::Instance()->Count() >= 6; });
    Settle();
    Tap(*Find("Buttons").FindChild("CharacterArchive/CharacterArchiveButton"));
    EXPECT_EQ(UI().CurrentLeftPanelName(), "CharacterArchivePanel");
    Tap("DialogueHistoryButton");
    EXPECT_TRUE(UI().IsOpen<DialogueHistoryPanel>());
    Screenshot("history");
}

TEST_F(HUDTest, WithoutAStoryTheArchiveButtonWakesWithTheFirstVisitor) {
    // The resource has to be gone before Launch(), since the game begun by the fixture already had
    // the story.
    RemoveResource("Narrative/story27.json");
    Launch();
    StartNewGame();
    // The reference is kept across the start of the reception, so the same button object has to
    // become interactable.
    const Button& archive = *Find("Buttons").FindChild("CharacterArchive/CharacterArchiveButton")->Get<Button>();
    EXPECT_FALSE(archive.interactable);

    Tap("StartReception");
    Wait(1);
    ASSERT_TRUE(UI().IsOpen<TalkPanel>());
    EXPECT_TRUE(archive.interactable);
}

TEST_F(HUDTest, TheHistoryLoadsEarlierPagesWithoutMovingWhatIsInView) {
    DialogueHistoryModel& history = *DialogueHistoryModel::Instance();
    history.Clear();
    // The lines are numbered 0 to 119. The panel opens on the newest 50, so the first row shown is
    // 120 - 50 = 70.
    for (int line = 0; line < 120; ++line)
        history.Add({.speakerName = "Myth", .content = std::to_string(line)});
    UI().Open<DialogueHistoryPanel>();
    Step();
    ScrollView& list = *Find("History").Get<ScrollView>();
    EXPECT_EQ(HistoryLines().front()->text, "70");
    EXPECT_FALSE(VisibleBounds(HistoryLines().back()->GetNode()).IsEmpty());

    // Scrolling to the top brings in 50 earlier lines: 70 becomes 20, then the start of the
    // history stops it at 0, and a third try has nothing left to load.
    for (const char* oldest : {"20", "0", "0"}) {
        list.SetVerticalPosition(1);
        // Remembers the row at the top before loading. Older rows are put above it, so the scroll
        // position has to be corrected or its upper edge would jump.
        const Node& inView = HistoryLines().front()->GetNode();
        const float before = inView.ScreenBounds().max.y;
        Step(2);
        EXPECT_EQ(HistoryLines().front()->text, oldest);
        EXPECT_NEAR(inView.ScreenBounds().max.y, before, 0.5f);
    }

    // By now 120 rows have been shown. Reopening must cut the children back to PoolMax and begin
    // again with the last page, 70 to 119.
    UI().Close<DialogueHistoryPanel>();
    Step();
    UI().Open<DialogueHistoryPanel>();
    EXPECT_THAT(list.content->Children(), testing::SizeIs(DialogueHistoryPanel::PoolMax));
    EXPECT_EQ(HistoryLines().front()->text, "70");
    EXPECT_EQ(HistoryLines().back()->text, "119");
}

} // namespace
