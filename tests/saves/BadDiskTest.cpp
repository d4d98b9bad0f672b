// Play on a disk that takes no more saves. The whole test keeps it broken to the last day:
//   DAYS=27 build/save_tests --gtest_filter='*BadDisk*'

#include "core/SaveAndLoadManager.h"
#include "engine/storage/Files.h"
#include "playtest/Playthrough.h"
#include "saves/Holdings.h"
#include "saves/SavedGame.h"
#include "saves/Share.h"
#include "support/GameTest.h"
#include "ui/SessionNavigation.h"
#include "ui/ToastItem.h"

using namespace dungeon;
using namespace engine;
using namespace playtest;
using namespace testing;
namespace fs = std::filesystem;

namespace {

constexpr const char* Trouble = "The disk refuses.";
constexpr const char* SaveFailed = "保存失败，请稍后重试";

// Permissions would not stop a test that runs as root. An empty step stands for all of them.
void FailAt(std::string_view failing) {
    // The step is kept as a view, so its text has to outlive the observer. The callers pass
    // literals.
    Files::SetStepObserver([failing](std::string_view step, const Files::Path&) {
        if (failing.empty() || step == failing)
            throw FileError(Trouble);
    });
}

bool IsToastShowing(const std::string& text) {
    return std::ranges::count(Scenes::FindAll<ToastItem>(), text, &ToastItem::Key) > 0;
}

class BadDiskRunTest : public TestWithParam<std::string_view> {};

TEST_P(BadDiskRunTest, PlayGoesOnOverTheLastGoodSaveUntilTheDiskRecovers) {
    const ScratchFolder folder;
    const fs::path file = SavedGame::FileIn(folder.Path());
    // A first game on a working disk leaves the save that the broken disk must not change.
    Playthrough({.untilDay = 1, .dataDir = folder.Path()}).Play();
    const std::string lastGood = Files::ReadAll(file);

    // This player is created before the disk fails, so it is the moves that meet the failures.
    Playthrough game({.untilDay = Share("DAYS", 2), .dataDir = folder.Path()});
    FailAt(GetParam());
    // Errors are expected during this game, but each has to carry the injected message. Another
    // kind of error fails the test.
    Log::SetSink([](Log::Level level, const std::string& message) {
        if (level == Log::Level::Error) {
            EXPECT_THAT(message, HasSubstr(Trouble));
        }
    });
    // The panels that were in front while the failure was shown. Being a set, it keeps each name
    // once however often the toast returns.
    std::set<std::string> toldOn;
    while (game.Move())
        if (IsToastShowing(SaveFailed))
            toldOn.insert(Sight::InFront().name);
    ASSERT_FALSE(game.Result().stuck) << game.Result().stuckAt;
    EXPECT_THAT(toldOn, IsSupersetOf({"TalkPanel", "DiceCheckPanel", "PreparationPanel", "DailySettlementPanel"}));
    // Comparing inside EXPECT_TRUE keeps the text of two whole saves out of the failure message.
    EXPECT_TRUE(Files::ReadAll(file) == lastGood);

    Files::SetStepObserver({});
    // Taken from the live game, since the file still holds the old state. Playing on over the
    // mended disk must bring the file up to these holdings, and the check for monsters makes sure
    // that there was something to lose.
    const Holdings earned = Holdings::Live();
    EXPECT_THAT(earned.monsters, Not(IsEmpty()));
    game.Play();
    EXPECT_EQ(Holdings::Of(SavedGame::In(folder.Path())).Text(), earned.Text());
}

INSTANTIATE_TEST_SUITE_P(, BadDiskRunTest, Values("write", "rename", ""), [](const auto& info) {
    return info.param.empty() ? "Unwritable" : info.param == "write" ? "Full" : "FailingLate";
});

// Each test begins in the first preparation, with a good save.
class BadDiskTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ReachFirstPreparation();
        _lastGood = Files::ReadAll(SaveFile());
    }
    void TearDown() override {
        // Runs after a failed test too, so the broken disk is not handed on to the next one.
        Files::SetStepObserver({});
        // Each also holds for an empty list, so a test that leaves no errors behind passes here.
        EXPECT_THAT(TakeLog(Log::Level::Error), Each(HasSubstr(Trouble)));
    }

    fs::path SaveFile() const { return SavedGame::FileIn(DataFolder()); }
    bool IsSaveUntouched() const { return Files::ReadAll(SaveFile()) == _lastGood; }
    bool Tells(const std::string& text) {
        return StepUntil([&] { return IsToastShowing(text); });
    }

private:
    std::string _lastGood;
};

TEST_F(BadDiskTest, APurchaseStandsAndThePlayerIsTold) {
    FailAt("write");
    // Puts together by hand what an errand needs. Each object is built from those above it, so the
    // order is fixed.
    Fingers fingers(Backend());
    Camera camera(Backend(), fingers, {});
    Transcript transcript({});
    Hand hand(fingers, camera);
    Errands(hand, transcript).Buy(CurrentRun().monsterOffers.at(0));

    EXPECT_TRUE(Tells(SaveFailed));
    // The monster is owned although the save failed: the purchase is not taken back.
    EXPECT_THAT(Sight::OwnedMonsters(), SizeIs(1));
    EXPECT_TRUE(IsSaveUntouched());
}

TEST_F(BadDiskTest, TheUnsavedGameIsNotLeftForTheTitleButCanBeClosed) {
    FailAt("write");
    SessionNavigation::RequestReturnToTitle();
    Settle();
    Tap("Accept");
    EXPECT_TRUE(Tells(SaveFailed));
    // The return was accepted, but the failed save keeps the player in the game scene.
    EXPECT_TRUE(Sight::InGameScene());

    // Closing, unlike the return to the title, is not held up by a save that fails.
    Send(Lifecycle::Quit);
    EXPECT_TRUE(App().HasQuit());
    EXPECT_TRUE(IsSaveUntouched());
}

TEST_F(BadDiskTest, ANewGameThatCannotReplaceTheSaveSaysSoAndTheOldOneContinues) {
    Launch();
    // The disk breaks only after the launch, and then at every step, so the title comes up with
    // the good save in place.
    FailAt("");
    Tap("NewGame");
    Tap("Accept");
    EXPECT_TRUE(Tells("无法替换自动存档，请稍后重试"));
    EXPECT_TRUE(IsSaveUntouched());

    Settle();
    Continue();
    // Day 1 shows that the old game goes on, as a new run would stand at day 0.
    EXPECT_EQ(CurrentRun().currentDay, 1);
}

TEST_F(BadDiskTest, ASlotThatCannotBeContinuedSaysSo) {
    // The save is moved, not copied, so no automatic save is left and continuing has to begin from
    // slot 1.
    fs::rename(SaveFile(), SaveAndLoadManager::GetPath(SaveAndLoadManager::SlotKey(1)));
    Launch();
    FailAt("write");
    Tap("ContinueGame");
    EXPECT_TRUE(Tells("存档无法读取，请稍后重试"));
}

TEST_F(BadDiskTest, AFirstGameStartsWhereNoFolderCanBeMade) {
    fs::remove_all(DataFolder());
    // With a plain file of that name the folder cannot be made, even by root, so no observer is
    // needed.
    Files::WriteAll(DataFolder(), "a file in the folder's place");
    Launch();
    StartNewGame();
    CreateCharacter();
    EXPECT_TRUE(Tells(SaveFailed));
    // These errors come from the file system and not from FailAt, so they are taken here, before
    // TearDown asks for the injected message.
    EXPECT_THAT(TakeLog(Log::Level::Error), Each(HasSubstr("自动保存失败")));
}

} // namespace
