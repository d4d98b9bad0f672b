/*
 * Checks how ending pictures are unlocked, stored and looked at. Unlocks are recorded by picture
 * address in a file with a backup, and can also be recovered from saves of completed successions.
 * The tests damage that file, make writes fail or write saves directly, then read the list back;
 * the rest open the gallery from the title and move between list and viewer.
 */
#include "core/SaveAndLoadManager.h"
#include "engine/storage/Files.h"
#include "engine/widgets/Focus.h"
#include "screens/CGGalleryPanel.h"
#include "support/GameTest.h"
#include "ui/SessionNavigation.h"

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

class GalleryTest : public GameTest {
protected:
    static CGGalleryPanel& Gallery() { return *Find("CGGalleryPanel").Get<CGGalleryPanel>(); }

    // Turns each code into an address, so MY becomes Art/Endings/MY, and expects every write to
    // succeed.
    static void Unlock(const std::vector<std::string>& codes) {
        for (const std::string& code : codes)
            EXPECT_TRUE(CGGalleryProgress::RecordShown("Art/Endings/" + code));
    }

    // The codes come in the gallery's own order and not in the order of unlocking: adding FE to MY
    // and SA gives "MY FE SA".
    static std::string UnlockedCodes() {
        std::vector<std::string> codes;
        for (const CGGalleryProgress::Entry& entry : CGGalleryProgress::GetUnlocked())
            codes.push_back(entry.code);
        return Join(codes, " ");
    }

    // The narrative save is taken as plain text, so a test can pass broken JSON as well.
    static RunState RunWith(const std::string& narrativeSave) {
        return {.narrativeSave = narrativeSave, .adventurers = {{1, {}}}};
    }
};

TEST_F(GalleryTest, ADamagedFileFallsBackToItsBackupAndThenToNothing) {
    const Files::Path file = CGGalleryProgress::StoragePath();
    // The second write turns this good list into the backup. Reading it back drops the repeated SA
    // and the address outside the endings, which leaves MY and SA.
    Files::WriteSafely(file, R"({"unlocked": ["Art/Endings/SA", "Art/Other", "Art/Endings/MY", "Art/Endings/SA"]})");
    Files::WriteSafely(file, R"({"unlocked": [)");
    CGGalleryProgress::Reload();
    EXPECT_EQ(UnlockedCodes(), "MY SA");

    // The next write puts the whole list back in place, and the damaged file becomes the backup.
    Unlock({"FE"});
    CGGalleryProgress::Reload();
    EXPECT_EQ(UnlockedCodes(), "MY FE SA");
    EXPECT_EQ(Files::ReadAll(Files::BackupOf(file)), R"({"unlocked": [)");

    Files::WriteAll(file, R"({"unlocked": [)");
    // The backup is now valid JSON, but its list is a number, so neither file can be used and the
    // gallery starts empty.
    Files::WriteAll(Files::BackupOf(file), R"({"unlocked": 7})");
    CGGalleryProgress::Reload();
    EXPECT_EQ(UnlockedCodes(), "");
}

TEST_F(GalleryTest, AFailedWriteKeepsWhatWasUnlockedAndCanBeTriedAgain) {
    Unlock({"DA"});
    // Every file step now throws as if the disk were full. The record must report false and leave
    // FE out of the list, so that it can be tried again later.
    Files::SetStepObserver([](std::string_view, const Files::Path&) { throw FileError("the disk is full"); });
    EXPECT_FALSE(CGGalleryProgress::RecordShown("Art/Endings/FE"));
    EXPECT_EQ(UnlockedCodes(), "DA");
    Files::SetStepObserver({});
    Unlock({"FE"});
    Launch();
    EXPECT_EQ(UnlockedCodes(), "FE DA");
}

TEST_F(GalleryTest, OnlyCompletedSuccessionsInTheSavesUnlockPictures) {
    // Each of these saves falls short in one way: the stage, a failed succession, an unknown code,
    // another ending or unreadable content. An ended stage is refused with uiVersion 7 but
    // accepted with 6 further down.
    for (const char* save : {R"({"ending": "succession:FE", "stage": "ended", "uiVersion": 7})",
                             R"({"ending": "succession:FE", "stage": "ending_cg"})",
                             R"({"ending": "succession:FE", "stage": "ending_complete", "successionFailed": true})",
                             R"({"ending": "succession:XX", "stage": "ending_complete"})",
                             R"({"ending": "stay", "stage": "ending_complete"})", "{", "null"})
        EXPECT_EQ(CGGalleryProgress::CompletedAddress(RunWith(save)), "") << save;

    const RunState completed = RunWith(R"({"ending": "succession:UN", "stage": "ending_complete", "uiVersion": 9})");
    SaveAndLoadManager::Save(SaveAndLoadManager::AutomaticKey, completed);
    SaveAndLoadManager::Save(SaveAndLoadManager::SlotKey(1), completed);
    SaveAndLoadManager::Save(SaveAndLoadManager::SlotKey(4),
                             RunWith(R"({"ending": "succession:FE", "stage": "ended", "uiVersion": 6})"));
    // Three saves are read, but two of them hold the same picture, so the result is 2 and not 3.
    EXPECT_EQ(CGGalleryProgress::MigrateCompletedSaves(), 2);
    EXPECT_EQ(UnlockedCodes(), "FE UN");
}

TEST_F(GalleryTest, AnEmptyGallerySaysSoAndWritesNothing) {
    Tap("Gallery");
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"尚未解锁CG", "0 / 7"}));
    Screenshot("gallery-empty");
    // There is no picture to open, so Return closes the gallery.
    PressKey(engine::Key::Return);
    EXPECT_FALSE(CGGalleryPanel::IsShowing());
    EXPECT_FALSE(Files::Exists(CGGalleryProgress::StoragePath()));
}

TEST_F(GalleryTest, TheViewerWrapsAroundAndEachBackKeyGoesOneStep) {
    Launch({1440, 1080});
    Unlock({"UN", "MY", "DW", "SA", "AU"});
    Tap("Gallery");
    Screenshot("gallery-list");
    // Tiles count from 0, so this is the last of five, and the next picture is the first one
    // again.
    Tap("Tile4");
    Tap("Next");
    EXPECT_EQ(Gallery().ViewedAddress(), "Art/Endings/MY");
    EXPECT_THAT(ShownTexts(), Contains("Myth   1 / 5"));
    Screenshot("gallery-viewer");

    PressKey(engine::Key::Back);
    EXPECT_FALSE(Gallery().IsViewing());
    PressKey(engine::Key::Back);
    EXPECT_FALSE(CGGalleryPanel::IsShowing());
    // The second back key closes the gallery only and must not go on to act on the title beneath
    // it.
    EXPECT_FALSE(SessionNavigation::IsShowing());
}

TEST_F(GalleryTest, TheKeyboardReachesEveryPicture) {
    using enum engine::Key;
    Unlock({"MY", "FE", "DW", "SA", "AU", "DA"});
    Tap("Gallery");
    // Tab and Down move over the tiles, Return opens one, and Left then turns back one picture
    // inside the viewer.
    for (const engine::Key key : {Tab, Down, Return, Left})
        PressKey(key);
    EXPECT_EQ(Gallery().ViewedAddress(), "Art/Endings/AU");
    PressKey(Space);
    EXPECT_FALSE(Gallery().IsViewing());
    // The focus goes to the tile of the picture viewed last, not to the one that was opened.
    EXPECT_EQ(Focus::Current(), &Find("Tile4"));
}

} // namespace
