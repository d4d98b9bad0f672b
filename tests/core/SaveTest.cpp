/*
 * Checks saving and loading, from the names inside the JSON to the choice of the save that is
 * continued. Many tests write a file into a slot and read the verdict from GetSlotInfo, which
 * gives a message for a damaged save and leaves the file as it is. Others make a file step fail on
 * purpose and look at what is still there. Slots, the automatic save and their backups are
 * separate files under different keys.
 */
#include "core/CoreTest.h"
#include "core/D20Service.h"
#include "core/SaveAndLoadManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Record.h"
#include "support/ScopedVariable.h"
#include "ui/SessionNavigation.h"

#include <ctime>
#include <nlohmann/json.hpp>

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

using Json = nlohmann::ordered_json;
using Saves = SaveAndLoadManager;

class SaveTest : public CoreTest {
protected:
    static Files::Path SlotFile(int id) { return Saves::GetPath(Saves::SlotKey(id)); }
    static int AutomaticDay() { return Saves::Load(Saves::AutomaticKey).currentDay; }

    // Works on a copy, so the current run keeps its day. The time is in ticks and is stored as
    // given, unlike in SaveSlot, which stamps the present time.
    static void SaveDay(const std::string& key, int day, std::int64_t time = 0) {
        RunState run = CurrentRun();
        run.currentDay = day;
        run.savedUtc = time;
        Saves::Save(key, run);
    }

    // The validation message for a slot that holds this text, which must be left as it is.
    static std::string Verdict(const std::string& text) {
        // Clears what the previous case left, so that the verdict depends on this text alone.
        Saves::Delete(Saves::SlotKey(1));
        Files::WriteSafely(SlotFile(1), text);
        const Saves::SlotInfo info = Saves::GetSlotInfo(1);
        EXPECT_EQ(info.valid, info.error.empty());
        EXPECT_EQ(Files::ReadAll(SlotFile(1)), text);
        return info.error;
    }

    // Changes a single value in an otherwise good save, so the message can be put down to it. The
    // pointer also creates a key that is missing, as with /adventurers/8.
    static std::string VerdictAfter(const char* pointer, const Json& value) {
        Json save = Json::parse(ToJson(CurrentRun()));
        save[Json::json_pointer(pointer)] = value;
        return Verdict(save.dump());
    }
};

TEST_F(SaveTest, ALoadedRunEqualsTheSavedOneAndIsItsOwnCopy) {
    CurrentRun().player.Create(1, 2);
    CurrentRun().player.TrainInformation("event", "visit", "knowledge", true);
    CurrentRun().pendingDice = D20Service::CreatePresentation("key", "标题", 60, 5, "narrative");
    Adventurer(3).historyDialogue = {"“一行\n又一行”"};
    Runs().Save();
    const std::string saved = ToJson(CurrentRun());

    Runs().Load();
    // If the loaded dice were shared with what the next load returns, the -1 would show up there.
    CurrentRun().pendingDice->roll = -1;
    Runs().Load();
    EXPECT_EQ(ToJson(CurrentRun()), saved);
    // Config is not part of the save, so the name has to come from the tables again after loading.
    EXPECT_EQ(Adventurer(3).Name(), Tables().Adventurers.at(3).name);
}

TEST_F(SaveTest, StoredNamesAndDefaultsAreThoseOfExistingSaves) {
    Json save = Json::parse(ToJson(CurrentRun()));
    EXPECT_TRUE(save.at("narrativeSave").is_null());
    EXPECT_EQ(save.at("player").at("PreferredAttribute"), "willpower");
    EXPECT_EQ(save.at("itemInventory"), Json::parse(R"({"1": 2, "2": 1, "5": 1})"));
    EXPECT_EQ(save.at("adventurers").at("1").at("health"), 0);
    EXPECT_FALSE(save.at("adventurers").at("1").contains("Config") || save.contains("BusinessWorldReady"));

    // A missing field is accepted and takes its default, 2000 for the cash. This differs from a
    // field that is null, which counts as damage.
    save.erase("cash");
    save.erase("shopStock");
    Json& first = save.at("adventurers").at("1");
    // Enumerations are written as numbers for values and as names for attribute keys, but both
    // forms are read: the name Damaged as a value and the key 0 for Reason.
    first["health"] = "Damaged";
    first.at("currentSevenStats")["0"] = 12;
    first.at("currentSevenStats").erase("Reason");
    EXPECT_EQ(Verdict(save.dump()), "");
    const RunState loaded = Saves::Load(Saves::SlotKey(1));
    EXPECT_EQ(loaded.cash, 2000);
    EXPECT_EQ(loaded.adventurers.at(1).health, HealthState::Damaged);
    EXPECT_EQ(loaded.adventurers.at(1).currentSevenStats.at(SevenDimension::Reason), 12);
    EXPECT_EQ(Saves::GetSlotInfo(1).summary, "阶段1　第0天\n旧版存档");
}

TEST_F(SaveTest, ASaveIsStampedInTicksSinceTheYearOneAndSummarisedInLocalTime) {
    constexpr std::int64_t TicksPerSecond = 10'000'000;
    constexpr std::int64_t SecondsBeforeUnixTime = 62'135'596'800; // from 0001-01-01 to 1970-01-01
    // A tick is a ten-millionth of a second. The minute allowed above this value leaves time for
    // the save itself.
    const std::int64_t before = (std::time(nullptr) + SecondsBeforeUnixTime) * TicksPerSecond;
    ASSERT_TRUE(Runs().SaveSlot(1));
    EXPECT_THAT(Saves::GetSlotInfo(1).savedUtc, AllOf(Ge(before), Lt(before + 60 * TicksPerSecond)));

    // POSIX gives the offset to be added to local time to reach UTC, hence the minus sign.
    // Midnight UTC becomes 08:00 in the summary.
    const ScopedVariable zone("TZ", "CST-8"); // eight hours ahead of UTC, with no zone files needed
    SaveDay(Saves::SlotKey(2), 3, (946'684'800 + SecondsBeforeUnixTime) * TicksPerSecond); // 2000-01-01 00:00 UTC
    EXPECT_EQ(Saves::GetSlotInfo(2).summary, "阶段1　第3天\n2000-01-01 08:00");
}

TEST_F(SaveTest, EachKindOfDamageHasItsMessage) {
    // A savedUtc must lie between 0 and the end of the year 9999; the large value is the first
    // tick after it. A blank narrativeSave is allowed and means no story. Otherwise it is a string
    // of JSON that holds storyState as another such string, and the checks go from the outer
    // object inwards to the state.
    const std::vector<std::tuple<const char*, Json, std::string>> cases{
        {"/adventurers", nullptr, "人物数据缺失"},
        {"/adventurers/8", Json::object(), "人物数据缺失"},
        {"/savedUtc", -1, "保存时间损坏"},
        {"/savedUtc", 3'155'378'976'000'000'000, "保存时间损坏"},
        {"/adventurers/2", nullptr, "人物数据损坏"},
        {"/adventurers/2/configId", 3, "人物数据损坏"},
        {"/adventurers/2/currentSevenStats", nullptr, "人物数据损坏"},
        {"/adventurers/2/currentSevenStats", {{"Reason", 1}}, "人物属性缺失"},
        {"/shopStock", nullptr, "经营数据损坏"},
        {"/narrativeSave", " ", ""},
        {"/narrativeSave", "{}", "剧情进度缺失"},
        {"/narrativeSave", "null", "Expected an object."},
        {"/narrativeSave", R"({"storyState": "{}", "board": null})", "剧情数据损坏"},
        {"/narrativeSave", R"({"storyState": "[]"})", "Expected an object."},
        {"/narrativeSave", R"({"storyState": "{}"})", "剧情资源缺失"},
    };
    for (const auto& [pointer, value, message] : cases)
        EXPECT_EQ(VerdictAfter(pointer, value), message) << pointer << " = " << value;

    // With a story present the missing resource no longer hides the next check, and the empty
    // state is now refused for itself.
    OverlayResources(FIXTURE_STORIES_DIR "/two_days");
    EXPECT_EQ(VerdictAfter("/narrativeSave", R"({"storyState": "{}"})"), "剧情状态无法恢复");
}

TEST_F(SaveTest, GarbageIsRefusedAndLeftAlone) {
    const std::string whole = ToJson(CurrentRun());
    // An empty file, JSON that is not an object, a save cut in half, brackets nested 200,000 deep
    // and bytes that are not UTF-8. The deep nesting must give a message too and not exhaust the
    // stack.
    for (const std::string& text :
         {std::string(), std::string("null"), std::string("[1]"), whole.substr(0, whole.size() / 2),
          std::string(200'000, '['), ReplaceAll(whole, "willpower", "\xff\xfe")})
        EXPECT_NE(Verdict(text), "") << text.substr(0, 40);
    // Text, a number far too large, 2 to the power of 40, which exceeds an int, and null. None of
    // them may be bent into some amount of cash.
    for (const Json& value : {Json("many"), Json(1e300), Json(1LL << 40), Json()})
        EXPECT_NE(VerdictAfter("/cash", value), "") << value;
    // Slot 1 still holds the last case, and slot 2 was never written.
    EXPECT_EQ(Saves::GetSlotInfo(1).summary, "存档损坏，无法读取");
    EXPECT_EQ(Saves::GetSlotInfo(2).summary, "空存档");
}

TEST_F(SaveTest, AVerdictHoldsUntilTheFileChanges) {
    SaveDay(Saves::SlotKey(1), 4);
    ASSERT_TRUE(Saves::GetSlotInfo(1).valid);
    const auto time = std::filesystem::last_write_time(SlotFile(1));
    // The new content has the old length, so with the time set back nothing about the file tells
    // of the change and the earlier verdict stands. One second more makes it be read again.
    Files::WriteAll(SlotFile(1), std::string(Files::Length(SlotFile(1)), 'x'));

    std::filesystem::last_write_time(SlotFile(1), time);
    EXPECT_TRUE(Saves::GetSlotInfo(1).valid) << "An unchanged file was read again.";
    std::filesystem::last_write_time(SlotFile(1), time + std::chrono::seconds(1));
    EXPECT_FALSE(Saves::GetSlotInfo(1).valid);
}

TEST_F(SaveTest, ASlotSaveThatFailsAtAnyStepSaysSoAndKeepsTheOldSlot) {
    SaveDay(Saves::SlotKey(2), 4);
    CurrentRun().currentDay = 9;
    int failingStep = 0;
    // Each round lets the save fail one step later, and the slot must still show day 4. The loop
    // ends when the save has fewer steps than failingStep and goes through.
    for (;; ++failingStep) {
        // The counter belongs to the lambda, so each new observer starts again at step 0.
        Files::SetStepObserver([failingStep, step = 0](std::string_view, const Files::Path&) mutable {
            if (step++ == failingStep)
                throw FileError("the disk is full");
        });
        if (Runs().SaveSlot(2))
            break;
        ASSERT_EQ(Saves::GetSlotInfo(2).day, 4) << "step " << failingStep;
    }
    // Proves that at least one step was observed and made to fail.
    EXPECT_GT(failingStep, 0);
    EXPECT_EQ(Saves::GetSlotInfo(2).day, 9);
    // The failed attempts have not used up the backup either; it holds the day that was replaced.
    EXPECT_EQ(Saves::GetBackupInfo(2).day, 4);
}

TEST_F(SaveTest, NothingIsWrittenToAnUnknownSlotOrDuringASceneChange) {
    // Saving to an unknown slot reports failure, while asking for its info throws.
    EXPECT_FALSE(Runs().SaveSlot(5));
    EXPECT_THROW(Saves::GetSlotInfo(0), std::out_of_range);
    // From here on both kinds of save are turned away, so there is nothing to continue from.
    SessionNavigation::PrepareSceneChange();
    Runs().Save();
    EXPECT_FALSE(Runs().SaveSlot(1));
    EXPECT_FALSE(Saves::HasContinue());
}

TEST_F(SaveTest, ContinuingFallsBackToTheNewestSlotAndOnATieTheFirst) {
    EXPECT_FALSE(Saves::PrepareContinue());
    SaveDay(Saves::SlotKey(1), 1, 100);
    SaveDay(Saves::SlotKey(2), 2, 200);
    SaveDay(Saves::SlotKey(3), 3, 200);
    // A damaged automatic save makes the slots count. Slots 2 and 3 are equally new, and the lower
    // number is copied over the automatic save.
    Files::WriteAll(Saves::GetPath(Saves::AutomaticKey), "{");
    EXPECT_TRUE(Saves::PrepareContinue());
    EXPECT_EQ(AutomaticDay(), 2);

    // A readable automatic save wins even though its time of 50 is older than that of all three
    // slots.
    SaveDay(Saves::AutomaticKey, 8, 50);
    EXPECT_TRUE(Saves::PrepareContinue());
    EXPECT_EQ(AutomaticDay(), 8);
}

TEST_F(SaveTest, ActivatingTheAutomaticBackupSwapsTheTwo) {
    // The second save turns the first into the backup. Each activation exchanges them, so day 1
    // comes back and then day 2.
    SaveDay(Saves::AutomaticKey, 1);
    SaveDay(Saves::AutomaticKey, 2);
    std::string error;
    for (const int expected : {1, 2}) {
        EXPECT_TRUE(Saves::ActivateAutomaticBackup(error)) << error;
        EXPECT_EQ(AutomaticDay(), expected);
    }
}

TEST_F(SaveTest, AnOldInstallsSaveIsCopiedIntoTheFirstSlotOnlyOnce) {
    SaveDay(Saves::AutomaticKey, 6);
    // A migration that fails must not count as done, so the second call copies the save after all.
    Files::SetStepObserver([](std::string_view, const Files::Path&) { throw FileError("read-only"); });
    Saves::MigrateLegacy();
    Files::SetStepObserver({});
    Saves::MigrateLegacy();
    EXPECT_EQ(Saves::GetSlotInfo(1).day, 6);

    std::string error;
    EXPECT_TRUE(Saves::DeleteSlot(1, error));
    // Once it has succeeded it is not repeated, or a slot deleted by the player would come back.
    Saves::MigrateLegacy();
    EXPECT_FALSE(Saves::HasSlotFiles(1));
}

} // namespace
