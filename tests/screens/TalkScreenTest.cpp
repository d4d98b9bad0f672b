/*
 * Plays visits on the talk screen: lines typed out under taps, portraits, dice checks and the
 * visitor's archive. Most tests start from ReachMenu() and then steer by choosing options, tapping
 * named nodes or pressing keys. A check lives in CurrentRun().pendingDice from the throw until it
 * is confirmed, and the dice panel shows it. Much depends on timing, so StepUntil stops at the
 * first frame in which something holds, while Wait lets time pass to show that nothing more
 * happens.
 */
#include "audio/AudioManager.h"
#include "core/Events.h"
#include "core/Ids.h"
#include "narrative/DialogueHistoryItem.h"
#include "narrative/ReceptionTest.h"
#include "screens/CharacterArchivePanel.h"
#include "screens/DialogueHistoryPanel.h"
#include "screens/DiceCheckPanel.h"
#include "screens/ITypewriterEffect.h"
#include "screens/TalkPanel.h"
#include "ui/PresentationEffects.h"

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

class TalkScreenTest : public ReceptionTest {
protected:
    // Reads the rows of the transcript inside the talk panel, not those of the separate history
    // panel.
    static Texts Transcript() {
        Texts rows;
        for (const DialogueHistoryItem* row : Talk().GetNode().GetAllInChildren<DialogueHistoryItem>())
            rows.push_back(row->GetNode().Get<Text>()->text);
        return rows;
    }

    void ShowDice(D20Service::Presentation check) {
        // Set here so that the checks in the tests need not name the number of sides. The service
        // gets its own copy, and no callback.
        check.sides = D20Service::Presentation::Sides;
        D20Service::Show(std::make_shared<D20Service::Presentation>(check), {});
    }
};

TEST_F(TalkScreenTest, AVisitorAppearsBehindTheBlackoutAndQuickTapsSkipNoLine) {
    ReachFirstPreparation();
    Tap("StartReception");
    // Stops in the very frame in which the portrait appears, when the blackout must still be
    // running and no text may have been typed.
    ASSERT_TRUE(StepUntil([] { return Portrait() == "MY_neutral"; }));
    EXPECT_TRUE(PresentationEffects::IsBusy());
    EXPECT_EQ(Line(), "");

    ASSERT_TRUE(StepUntil([] { return !Line().empty(); }));
    EXPECT_EQ(Line(), "这");
    // The first tap completes the line. The second comes right after it and must be ignored, or
    // the player would lose a line that was never read. The third, 0.3 seconds later, moves on.
    TapDialogue();
    EXPECT_EQ(Line(), "这里是正门吗？");
    TapDialogue();
    Wait(0.3f);
    EXPECT_EQ(Line(), "这里是正门吗？");
    Screenshot("talk_line");

    TapDialogue();
    Wait(1);
    EXPECT_EQ(Line(), "她盯着地图。");
    EXPECT_EQ(Portrait(), "MY_serious");
    // The line on display at this moment is not among the rows yet.
    EXPECT_THAT(Transcript(), ElementsAre("<b><color=#704517>Myth</color></b>: 这里是正门吗？"))
        << "the opening belongs to another day";

    TapDialogue();
    Wait(1);
    EXPECT_THAT(Options(), ElementsAre("查看委托", "交谈", "背包"));
}

TEST_F(TalkScreenTest, TheTapMarkShowsOnlyWhileAWholeLineWaitsForATap) {
    ReachFirstPreparation();
    Tap("StartReception");
    // One character short of the whole line, so the typewriter is still at work.
    ASSERT_TRUE(StepUntil([] { return Line() == "这里是正门吗"; }));
    EXPECT_FALSE(TryFind("TapMark"));
    Wait(1);
    EXPECT_TRUE(TryFind("TapMark"));

    ReadToOptions();
    Wait(1);
    EXPECT_FALSE(TryFind("TapMark"));
}

TEST_F(TalkScreenTest, TheTypewriterTakesTagsWholeAndStandsStillBehindACue) {
    ReachMenu();
    ITypewriterEffect& typewriter = *Talk().Typewriter();
    // A combining accent and an unclosed tag are the hard cases here.
    typewriter.Play("<b>甲e\u0301</b><u");
    Texts seen;
    for (; typewriter.IsTyping(); Step())
        if (seen.empty() || seen.back() != Line())
            seen.push_back(Line());
    // The closed tags arrive in one go with the character after them, and the e comes with its
    // accent. The last "<" never closes, so it counts as plain text and is typed character by
    // character.
    EXPECT_THAT(seen, ElementsAre("<b>甲", "<b>甲e\u0301", "<b>甲e\u0301</b><", "<b>甲e\u0301</b><u"));

    typewriter.Play("一二三");
    PresentationEffects::PlayInterlude("test");
    Wait(0.3f);
    // The interlude holds the typewriter at its first character, and even Skip must not get past
    // that. Typing goes on by itself once the interlude is over.
    typewriter.Skip();
    EXPECT_EQ(Line(), "一");
    EXPECT_TRUE(StepUntil([] { return Line() == "一二三"; }));
}

TEST_F(TalkScreenTest, ALineThatIsDueUnderAnOverlayStartsWhenThatCloses) {
    ReachMenu();
    Tap("DescriptionButton");
    ASSERT_TRUE(UI().IsOpen<DialogueHistoryPanel>());
    // Makes a line due while the history covers the screen. The box must stay empty until the
    // history closes, or the line would be typed unseen.
    Talk().Dialogue().ResumeCurrentNode();
    Wait(1);
    EXPECT_EQ(Line(), "");

    PressKey(Key::Back);
    Wait(1);
    EXPECT_EQ(Line(), "客人在等。");
    EXPECT_THAT(Options(), SizeIs(3));
}

TEST_F(TalkScreenTest, ASlowPortraitDoesNotReplaceANewerOne) {
    ReachMenu();
    Talk().PrepareVisitorPortrait("Portraits/SA_neutral");
    // The second request comes before the first can have been shown. Whichever load finishes last,
    // the newer request has to win.
    Talk().PrepareVisitorPortrait(BlankPortrait);
    Step(5);
    EXPECT_EQ(Portrait(), "");
}

TEST_F(TalkScreenTest, TheDiceWaitForTheRevealAndTakeOneCoin) {
    ReachMenu();
    Give(ItemIds::Coin);
    const int coins = Narrative().ItemCount(ItemIds::Coin);
    Choose("交谈");
    ReadToOptions();
    Screenshot("talk_topics");
    Choose("问面具");
    Wait(1);
    // The result is not revealed yet, so neither the button nor the back key may dismiss the
    // check.
    Tap("ContinueButton");
    PressKey(Key::Back);
    ASSERT_TRUE(DiceCheckPanel::IsShowing());

    AwaitDice();
    Screenshot("dice");
    Tap("CoinButton");
    // The coin throws the die again, so there is a second reveal to wait for before the figures
    // are read.
    AwaitDice();
    const D20Service::Presentation& check = *CurrentRun().pendingDice;
    EXPECT_EQ(Narrative().ItemCount(ItemIds::Coin), coins - 1);
    // A check can be thrown again once, so the button has to be gone even if more coins are left.
    EXPECT_FALSE(TryFind("CoinButton"));
    EXPECT_EQ(LabelOf("Roll"), std::to_string(check.roll));
    EXPECT_EQ(LabelOf("Total"), std::to_string(check.roll + check.modifier));
    EXPECT_EQ(LabelOf("Note"), "感知55（修正+15） · 回答/情境+0\n幸运硬币 −1");
}

TEST_F(TalkScreenTest, ACheckInterruptedByQuittingComesBackWithItsRollAndInSilence) {
    const auto cues = [] { return AudioManager::Instance()->PlayedCueCount(); };
    ReachMenu();
    Choose("交谈");
    ReadToOptions();
    Choose("问面具");
    ASSERT_TRUE(StepUntil([] { return DiceCheckPanel::IsShowing(); }));
    const int beforeReveal = cues();
    Wait(0.6f);
    // Shows that the reveal does make a sound. Without this the silence checked after loading
    // would mean nothing.
    EXPECT_GT(cues(), beforeReveal) << "the die sounds on the first reveal";
    const int roll = CurrentRun().pendingDice->roll;

    QuitAndContinue();
    ASSERT_TRUE(DiceCheckPanel::IsShowing());
    // Counted after the load, so that sounds made by starting the game again do not matter.
    const int afterLoad = cues();
    AwaitDice();
    EXPECT_EQ(cues(), afterLoad);
    // The roll is saved with the run, so quitting cannot be used to get a better one.
    EXPECT_EQ(CurrentRun().pendingDice->roll, roll);
    EXPECT_EQ(LabelOf("Roll"), std::to_string(roll));
}

TEST_F(TalkScreenTest, TheDiceNameTheOutcomeAndShortenTheDetails) {
    ReachMenu();
    // The first note is made from the details: the opening line stays, the thought's modifier and
    // the reminder are shortened, the success rate is dropped and the charm is added. Its 97 is a
    // great success although the target is 200. In the second, 40 - 10 = 30 misses 36, and a
    // battle settlement adds the wound. The third is a certain failure despite a 99, shows a dash
    // for the modifier and leaves its note empty.
    const struct {
        D20Service::Presentation check;
        const char *modifier, *outcome, *note;
    } cases[] = {
        {{.details = "首行\n 依据你的思维—甲：骰子修正＋10。\n单次成功率 5%\n你的思维—哈耳摩尼亚史官提醒你",
          .playerAttribute = "knowledge",
          .target = 200,
          .roll = 97,
          .charmUsed = true},
         "＋0",
         "大成功",
         "首行\n思维 ＋10\n史官 · 学识\n庇护耳坠 −1"},
        {{.key = "settle:1:1:1:battle", .context = "settlement", .target = 36, .modifier = -10, .roll = 40},
         "−10",
         "失败\n<size=28>轻伤</size>",
         ""},
        {{.details = "非常厌恶", .target = 101, .roll = 99, .guaranteedFailure = true}, "—", "失败", ""},
    };
    for (const auto& c : cases) {
        ShowDice(c.check);
        AwaitDice();
        EXPECT_THAT((Texts{LabelOf("Modifier"), LabelOf("Outcome"), LabelOf("Note")}),
                    ElementsAre(c.modifier, c.outcome, c.note));
        Screenshot("dice_" + std::to_string(c.check.roll));
        Tap("ContinueButton");
        // Confirming removes the check from the run, which leaves room for the next case.
        EXPECT_FALSE(CurrentRun().pendingDice);
    }
}

TEST_F(TalkScreenTest, AKeyboardAloneCanThrowTheCoinAndConfirmTheCheck) {
    ReachMenu();
    Give(ItemIds::Coin);
    ShowDice({.target = 50, .roll = 20});
    PressKey(Key::Return);
    EXPECT_TRUE(DiceCheckPanel::IsShowing()) << "nothing to confirm before the result shows";

    AwaitDice();
    // Left moves from the confirmation to the coin, and Return throws it.
    PressKey(Key::Left);
    PressKey(Key::Return);
    AwaitDice();
    ASSERT_TRUE(CurrentRun().pendingDice);
    EXPECT_TRUE(CurrentRun().pendingDice->rerolled);

    // No arrow key is needed this time: after the second throw the confirmation is selected again.
    PressKey(Key::Return);
    EXPECT_FALSE(DiceCheckPanel::IsShowing());
    EXPECT_FALSE(CurrentRun().pendingDice);
}

TEST_F(TalkScreenTest, TheArchiveButtonWithoutAVisitorOnlyWarns) {
    StartNewGame();
    CreateCharacter();
    ASSERT_TRUE(StepUntil([] { return UI().IsOpen<TalkPanel>() && !Line().empty(); }));
    Settle();
    // Empties the log, so that the warnings read after the tap come from the tap alone.
    TakeLog(Log::Level::Warning);
    Tap(*Talk().GetNode().FindDescendant("CharacterArchiveButton"));
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre("[TalkPanel] 当前没有访客，无法刷新档案"));
    EXPECT_FALSE(UI().IsOpen<CharacterArchivePanel>());
}

TEST_F(TalkScreenTest, TheArchiveFollowsTheVisitorAndKeepsItsTaps) {
    ReachMenu();
    UseFromBackpack(ItemIds::Lens);
    UseFromBackpack(ItemIds::Lens);
    Tap("CharacterArchiveButton");
    EXPECT_EQ(LabelOf("Succession"), "接任倾向：不感兴趣\n主属性：勇气　副属性：理智");
    // The archive is open while the attribute changes, and must show the new figure without being
    // reopened.
    Narrative().HandleAction("action:attribute stat=courage amount=7");
    EXPECT_THAT(ShownTexts(), Contains("勇气 57"));
    Screenshot("archive_basic");

    Tap("DialogueLog");
    EXPECT_THAT(LabelOf("Records"), StartsWith("Myth：这里是正门吗？\n\n"));
    Screenshot("archive_log");
    Tap("ValidInfo");
    EXPECT_EQ(LabelOf("Records"), "尚未获得有效信息。");
    Tap("InvestigationLog");
    EXPECT_THAT(LabelOf("Records"), HasSubstr("那张图是她画错的。"));

    // The next visitor arrives with the archive still open. It stays on the investigation tab but
    // must now show that visitor's records.
    RefuseCommission();
    ReadUntil([] { return Line() == "有活吗？"; });
    EXPECT_EQ(LabelOf("Records"), "尚未调查。？？？");
    Wait(1);
    // A tap on the page belongs to the archive and must not carry the dialogue underneath forward.
    Tap("Page");
    Wait(1);
    EXPECT_EQ(Line(), "有活吗？");

    PressKey(Key::Back);
    EXPECT_FALSE(TryFind("Records"));
}

TEST_F(TalkScreenTest, ATutorialLeavesTheArchiveWhereItWas) {
    ReachMenu();
    // Enough records to overflow the view, so that a scroll position of 0.25 means something.
    Adventurer(Myth).validInfo.assign(40, "一条信息");
    Talk().OpenArchive(Myth, CharacterArchivePanel::ValidInfo);
    CharacterArchivePanel& archive = *UI().Get<CharacterArchivePanel>();
    ScrollView& records = *Find("Records").GetInParents<ScrollView>();
    records.SetVerticalPosition(0.25f);

    std::vector<int> tabs;
    for (int step = 0; step < 6; ++step) {
        // The guide is begun again at each step. The tab to return to must be the one open before
        // the first call, not the one the guide has just switched to.
        archive.BeginGuide();
        EXPECT_TRUE(archive.GuideTarget(step)->IsActiveInScene());
        tabs.push_back(archive.CurrentTab());
    }
    archive.EndGuide();
    // Rebuilding the records must not reset the scroll position that the guide has given back.
    archive.RefreshRecords();
    EXPECT_THAT(tabs, ElementsAre(0, 0, 1, 2, 3, 3));
    EXPECT_EQ(archive.CurrentTab(), CharacterArchivePanel::ValidInfo);
    EXPECT_NEAR(records.VerticalPosition(), 0.25f, 0.001f);
}

} // namespace
