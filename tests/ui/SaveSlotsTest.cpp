/*
 * Plays the save, load and delete lists by tapping named nodes, then checks both the files on disk
 * and the run in memory. The fixture first reaches a running game, since there is nothing to save
 * before that. The tests mark each save with its own amount of cash, and usually change the live
 * run afterwards, so the number read back tells which copy was used. Damage is made by writing or
 * deleting the main file behind the game's back. The last suite repeats one course from the title
 * and from a run.
 */
#include "support/TwoDaysTest.h"

#include "core/RunStateManager.h"
#include "core/SaveAndLoadManager.h"
#include "engine/storage/Files.h"
#include "engine/widgets/Text.h"
#include "ui/SaveSlotsPanel.h"
#include "ui/SessionNavigation.h"
#include "ui/SettingsPanel.h"

using namespace dungeon;
using namespace engine;

namespace {

class SaveSlotsTest : public TwoDaysTest {
protected:
    void SetUp() override {
        TwoDaysTest::SetUp();
        ReachFirstPreparation();
    }

    // The title and the run name their settings buttons differently, and the presence of a
    // UIManager tells which of the two is showing. The button passed in picks the list: SaveGame
    // to write a slot, ReadSave to load or delete one.
    void OpenSlots(const char* button) {
        Tap(UIManager::Instance() ? "SettingsButton" : "OpenSettings");
        Tap(button);
    }

    // Changes the live run as well as the slot, so a test that needs the two to differ sets the
    // cash again afterwards. A failed assertion leaves only this helper, and the test itself goes
    // on.
    static void SaveWithCash(int slot, int cash) {
        CurrentRun().cash = cash;
        ASSERT_TRUE(RunStateManager::Instance().SaveSlot(slot));
    }

    // Goes through the loader and not the live run, so it gives the cash that the slot holds.
    static int SavedCash(int slot) { return SaveAndLoadManager::Load(SaveAndLoadManager::SlotKey(slot)).cash; }
    static Files::Path PathOf(int slot) { return SaveAndLoadManager::GetPath(SaveAndLoadManager::SlotKey(slot)); }
    static std::string Summary(std::string_view slot) { return Find(slot).FindChild("Summary")->Get<Text>()->text; }
};

TEST_F(SaveSlotsTest, AnEmptySlotIsWrittenAtOnceAndAUsedOneOnlyAfterAsking) {
    CurrentRun().cash = 100;
    OpenSlots("SaveGame");
    Tap("Slot2");
    EXPECT_EQ(SavedCash(2), 100);
    Wait(3);

    // The slot now holds 100 and the run 200. The second tap only opens a question, and Back
    // answers it with no: the list stays open and the slot keeps its 100.
    CurrentRun().cash = 200;
    Tap("Slot2");
    Wait(0.2f);
    Screenshot("slots-overwrite");
    PressKey(Key::Back);
    EXPECT_TRUE(SaveSlotsPanel::IsShowing());
    EXPECT_EQ(SavedCash(2), 100);
    Settle();

    Tap("Slot2");
    Tap("OverwriteConfirm");
    EXPECT_EQ(SavedCash(2), 200);
    EXPECT_THAT(ShownTexts(), testing::Contains("存档保存成功"));

    Settle();
    // The settings are out of sight while the list is open, and closing the list brings them back.
    EXPECT_EQ(SettingsPanel::Visible(), nullptr);
    PressKey(Key::Back);
    EXPECT_FALSE(SaveSlotsPanel::IsShowing());
    EXPECT_NE(SettingsPanel::Visible(), nullptr);
}

TEST_F(SaveSlotsTest, AFailedOverwriteKeepsTheOldSlotAndCanBeTriedAgain) {
    SaveWithCash(1, 100);
    CurrentRun().cash = 200;
    OpenSlots("SaveGame");
    Tap("Slot1");
    // Throwing from the observer makes the save fail in its first observed file step. It has to be
    // cleared before the retry, which would fail in the same way.
    Files::SetStepObserver([](std::string_view, const Files::Path&) { throw FileError("The disk is full."); });
    Tap("OverwriteConfirm");
    Files::SetStepObserver({});
    EXPECT_THAT(ShownTexts(), testing::Contains("保存失败，原存档已保留"));
    EXPECT_EQ(SavedCash(1), 100);
    TakeLog(Log::Level::Error);

    // The question stays open after the failure, so the retry needs no new tap on the slot.
    Tap("OverwriteConfirm");
    EXPECT_EQ(SavedCash(1), 200);
}

TEST_F(SaveSlotsTest, LoadingDuringARunReplacesItWithTheSlot) {
    SaveWithCash(3, 100);
    CurrentRun().cash = 200;
    OpenSlots("ReadSave");
    // Slot 4 was never written, so the tap must leave the list open and the run as it is.
    Tap("Slot4");
    EXPECT_TRUE(SaveSlotsPanel::IsShowing()) << "An empty slot cannot be loaded.";
    Tap("Slot3");
    Wait(1);
    EXPECT_EQ(CurrentRun().cash, 100);
    EXPECT_FALSE(UI().HasLeftOverlay());
}

TEST_F(SaveSlotsTest, DamagedSlotsSaySoAndOfferTheirBackups) {
    SaveWithCash(1, 100);
    // Saving twice moves the first save to the backup: slot 2 ends with 999 in its main file and
    // 200 in its backup, slot 3 with 999 and 300.
    for (const int slot : {2, 3}) {
        SaveWithCash(slot, slot * 100);
        SaveWithCash(slot, 999);
    }
    // A lone brace makes a main file unreadable. Slot 2 is then damaged with a backup, slot 3
    // lacks its main file but has a backup, and slot 4 is damaged without one.
    Files::WriteAll(PathOf(2), "{");
    Files::Delete(PathOf(3));
    Files::WriteAll(PathOf(4), "{");
    Files::WriteAll(SaveAndLoadManager::GetPath(SaveAndLoadManager::AutomaticKey), "{");
    Launch();
    OpenSlots("ReadSave");
    Wait(0.2f);
    Screenshot("slots-load");
    // An intact slot shows the date over the time. The dots stand for any digit, so the test does
    // not depend on the clock.
    EXPECT_THAT(Summary("Slot1"), testing::MatchesRegex("20..-..-..\n..:.."));
    EXPECT_EQ(Summary("Slot2"), "存档损坏\n可读取备份");
    EXPECT_EQ(Summary("Slot3"), "主档缺失\n可读取备份");
    EXPECT_EQ(Summary("Slot4"), "存档损坏");

    // A damaged slot asks before it loads its backup, hence the 200 of the first save and not 999.
    Tap("Slot2");
    Tap("Accept");
    Wait(1);
    ASSERT_EQ(Scenes::Active().name, SessionNavigation::GameScene);
    EXPECT_EQ(CurrentRun().cash, 200);
}

TEST_F(SaveSlotsTest, DuringARunADamagedSlotIsRecoveredFromItsBackup) {
    SaveWithCash(2, 200);
    SaveWithCash(2, 999);
    Files::WriteAll(PathOf(2), "{");
    // Three amounts tell the sources apart: 300 is the live run, 999 the lost main file and 200
    // the backup.
    CurrentRun().cash = 300;
    OpenSlots("ReadSave");
    EXPECT_EQ(Summary("Slot2"), "存档损坏\n可读取备份");
    Tap("Slot2");
    Tap("Accept");
    Wait(1);
    EXPECT_EQ(CurrentRun().cash, 200);
    EXPECT_FALSE(SaveSlotsPanel::IsShowing());
}

TEST_F(SaveSlotsTest, TheAutomaticBackupIsOfferedOnlyWhenTheAutomaticSaveIsDamaged) {
    CurrentRun().cash = 100;
    // The second save gives the automatic save a backup, so the missing button below is not due to
    // a missing backup.
    RunStateManager::Instance().Save();
    RunStateManager::Instance().Save();
    OpenSlots("ReadSave");
    EXPECT_EQ(TryFind("RecoverAutomaticBackup"), nullptr);

    Files::WriteAll(SaveAndLoadManager::GetPath(SaveAndLoadManager::AutomaticKey), "{");
    Launch();
    OpenSlots("ReadSave");
    Tap("RecoverAutomaticBackup");
    Tap("Accept");
    Wait(1);
    ASSERT_EQ(Scenes::Active().name, SessionNavigation::GameScene);
    EXPECT_EQ(CurrentRun().cash, 100);
}

TEST_F(SaveSlotsTest, DeletingAsksAndThenEmptiesTheSlot) {
    SaveWithCash(2, 100);
    OpenSlots("ReadSave");
    Tap("DeleteSlot2");
    EXPECT_TRUE(SaveAndLoadManager::HasSlotFiles(2));
    Tap("OverwriteConfirm");
    EXPECT_FALSE(SaveAndLoadManager::HasSlotFiles(2));
    EXPECT_EQ(Summary("Slot2"), "空存档");
    // An empty slot has no delete button.
    EXPECT_EQ(TryFind("DeleteSlot2"), nullptr);
}

// The title offers the same slots as a run, except for saving.
class SlotsOnEitherSideTest : public SaveSlotsTest, public testing::WithParamInterface<bool> {};

TEST_P(SlotsOnEitherSideTest, ASlotIsDeletedAndAnotherLoaded) {
    SaveWithCash(1, 100);
    SaveWithCash(3, 300);
    CurrentRun().cash = 500;
    const bool fromTitle = GetParam();
    // Launching anew leaves the run for the title. Without it the list opens over the run that
    // holds 500.
    if (fromTitle)
        Launch();
    OpenSlots("ReadSave");
    Tap("DeleteSlot1");
    Tap("OverwriteConfirm");
    EXPECT_FALSE(SaveAndLoadManager::HasSlotFiles(1));
    EXPECT_EQ(Summary("Slot1"), "空存档");
    EXPECT_THAT(ShownTexts(), testing::Contains("存档已删除"));

    Settle();
    Tap("Slot3");
    Wait(1);
    ASSERT_EQ(Scenes::Active().name, SessionNavigation::GameScene);
    EXPECT_EQ(CurrentRun().cash, 300);
    EXPECT_EQ(SaveAndLoadManager::Load(SaveAndLoadManager::AutomaticKey).cash, 300)
        << "The slot became the automatic save.";
}

// Bool yields false and true, which become the suffixes Run and Title.
INSTANTIATE_TEST_SUITE_P(Sides, SlotsOnEitherSideTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Title" : "Run"; });

} // namespace
