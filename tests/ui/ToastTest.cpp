/*
 * Checks how toasts queue, merge, interrupt one another and end with their scene. The tests show
 * messages through ToastManager, let time pass and read the text on screen, so their waits are
 * tuned to the length of a toast.
 */
#include "support/TwoDaysTest.h"

#include "engine/widgets/Text.h"
#include "ui/SessionNavigation.h"
#include "ui/SettingsPanel.h"
#include "ui/ToastManager.h"

using namespace dungeon;
using namespace engine;

namespace {

class ToastTest : public TwoDaysTest {
protected:
    // An empty string means that no toast is showing, which is what ends PlayOut.
    static std::string Shown() {
        const Node* toast = TryFind("Toast");
        return toast ? toast->GetInChildren<Text>()->text : "";
    }

    // What shows in the middle of each toast's time, until nothing does.
    std::vector<std::string> PlayOut() {
        std::vector<std::string> texts;
        for (Wait(1); !Shown().empty(); Wait(ToastTiming{}.duration))
            texts.push_back(Shown());
        return texts;
    }
};

TEST_F(ToastTest, RepeatedKeysFollowTheDuplicateMode) {
    // Without a key of its own, a message is matched by its text. Merge keeps the place of the
    // first and takes the text of the latest, so 乙 turns into 丙 ×2, while Drop keeps the first
    // text and adds no count.
    const std::pair<ToastDuplicateMode, std::vector<std::string>> cases[] = {
        {ToastDuplicateMode::Merge, {"甲 ×2", "丙 ×2"}},
        {ToastDuplicateMode::Drop, {"甲", "乙"}},
        {ToastDuplicateMode::Allow, {"甲", "乙", "甲", "丙"}}};
    for (const auto& [mode, expected] : cases) {
        ToastManager::Instance()->duplicateMode = mode;
        // A message made of blanks shows nothing in any mode.
        ToastManager::Show("　 ");
        ToastManager::Show("甲");
        ToastManager::Show("乙", "key");
        ToastManager::Show("甲");
        ToastManager::Show("丙", "key");
        EXPECT_EQ(PlayOut(), expected);
    }
}

TEST_F(ToastTest, FeedbackInterruptsABusinessToastWhichThenGoesOnWhereItStopped) {
    // Toasts keep running while the game's time stands still.
    Time::SetScale(0);
    ToastManager::Show("生意");
    Wait(1.5f);
    ToastManager::ShowFeedback("这是一条很长很长的回答，长到一行放不下，于是它只好折成两行来显示。");
    Wait(0.5f);
    Screenshot("toast");
    EXPECT_THAT(ShownTexts(), testing::Not(testing::Contains("生意")));
    // The feedback is over by now, 2.75 seconds after it began. The first toast had already shown
    // for 1.5 seconds, so only its short rest is left.
    Wait(2.25f);
    EXPECT_EQ(Shown(), "生意");
    Wait(0.4f);
    EXPECT_EQ(Shown(), "");
}

TEST_F(ToastTest, AnUnreadableFontIsReportedAndTheToastStillShows) {
    WriteResource("Art/Fonts/Broken.ttc", "not a font");
    ToastManager::Instance()->style.font = "Art/Fonts/Broken";
    ToastManager::Show("甲");
    EXPECT_THAT(PlayOut(), testing::ElementsAre("甲"));
    EXPECT_THAT(TakeLog(Log::Level::Warning), testing::ElementsAre(testing::HasSubstr("没有可用字体")));
}

TEST_F(ToastTest, BusinessToastsWaitBehindAModalScreenAndGoWithTheScene) {
    ReachFirstPreparation();
    UI().Open<SettingsPanel>();
    ToastManager::Show("甲");
    ToastManager::Show("乙");
    Wait(5);
    EXPECT_EQ(Shown(), "");
    UI().Close<SettingsPanel>();
    Wait(1);
    EXPECT_EQ(Shown(), "甲");

    // Drops both the toast on screen and the one still waiting.
    Scenes::Load(SessionNavigation::TitleScene);
    EXPECT_THAT(PlayOut(), testing::IsEmpty());
}

} // namespace
