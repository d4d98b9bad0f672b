/*
 * Checks how the engine keeps and finds data: JSON records, text helpers, file writes that survive
 * a failure, preferences, assets that load over frames, and the choice of the data folder. Sample
 * lists its members once, in Fields, and both ToJson and FromJson go through that list, so the
 * record tests cover writing and reading together. Tests on the fixture work with real files,
 * where Launch stands for a restart that reads back from disk and Step for a passing frame.
 */
#include "engine/OrderedMap.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Record.h"
#include "engine/storage/Resources.h"
#include "support/EngineTest.h"
#include "support/ScopedVariable.h"

using namespace engine;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

// The values leave a gap, so a number in the JSON cannot be mistaken for a place in the list:
// Cross is 4 but comes second.
enum class Mood { Calm = 1, Cross = 4 };

EnumNames<Mood> NamesOf(Mood) {
    return {{Mood::Calm, "Calm"}, {Mood::Cross, "Cross"}};
}

// The defaults matter: a member missing from a text keeps the value given here, as cash keeps 7.
struct Sample {
    int cash = 7;
    std::int64_t ticks = 0;
    float rate = 1;
    std::string note;
    std::optional<Mood> mood;
    OrderedMap<Mood, int> counts;
    OrderedMap<int, std::vector<Vec2i>> cells;

    // Names the members in the order they are written. Visit stands for the writer or the reader,
    // so a member added here takes part in both.
    template <class Visit>
    void Fields(Visit& visit) {
        visit("cash", cash);
        visit("ticks", ticks);
        visit("rate", rate);
        visit.NullWhenEmpty("note", note);
        visit("mood", mood);
        visit("counts", counts);
        visit("cells", cells);
        // Derived from cash, so there is nothing to read it into. A text that contains it is still
        // accepted, as the round trip below shows.
        visit.Computed("Rich", cash > 5);
    }
};

using StorageTest = EngineTest;

TEST(RecordTest, WritesEveryKindOfFieldAndReadsItBack) {
    // These ticks lie far above 2^53, beyond which a double skips integers, so they must pass
    // through as an integer to keep their last digits.
    Sample sample{.ticks = 3155378975999999999, .rate = 0.8f, .mood = Mood::Cross};
    // Cross stays first in the output despite its larger value, since the map keeps insertion
    // order. As a key it is written by name, while the mood member is written as the number 4.
    sample.counts = {{Mood::Cross, 2}, {Mood::Calm, 1}};
    sample.cells[9] = {{1, -2}};
    EXPECT_EQ(ToJson(sample), R"({"cash":7,"ticks":3155378975999999999,"rate":0.8,"note":null,"mood":4,)"
                              R"("counts":{"Cross":2,"Calm":1},"cells":{"9":[{"x":1,"y":-2}]},"Rich":true})");

    // Quotes, a backslash and control characters need escapes in JSON, and the long run of them
    // makes the escaped text several times longer than the note.
    sample.note = "引\"号\\\n\t" + std::string(2000, '\1');
    EXPECT_EQ(ToJson(FromJson<Sample>(ToJson(sample, JsonStyle::Indented))), ToJson(sample));
}

TEST(RecordTest, TellsMissingMembersFromNullOnes) {
    NullMembers nulls;
    // The name calm matches Calm without regard to case, and the unknown member other is skipped.
    // Absent members leave no trace in nulls, while null ones are listed by path, sorted rather
    // than in the order of the text.
    const auto sample = FromJson<Sample>(R"({"mood":"calm","counts":null,"cells":{"3":null},"other":[1]})", &nulls);
    EXPECT_EQ(sample.cash, 7);
    EXPECT_EQ(sample.mood, Mood::Calm);
    EXPECT_THAT(nulls, ElementsAre("cells.3", "counts"));
}

TEST(RecordTest, RefusesDamagedTexts) {
    // The numbers are a fraction or just out of range: 2147483648 is one more than a 32-bit int
    // holds, 1e30 exceeds 64 bits and 1e300 exceeds a float. The byte FF cannot occur in UTF-8.
    // The 100000 nested brackets must end in a JsonError, not in an exhausted stack.
    for (const std::string& text : std::vector<std::string>{
             "", R"({"cash":1)", R"({"cash":null})", R"({"cash":"1"})", R"({"cash":1.5})", R"({"cash":2147483648})",
             R"({"ticks":1e30})", R"({"rate":1e300})", R"({"mood":"Odd"})", R"({"cells":{"x":[]}})", "[]",
             "{\"note\":\"\xFF\"}", std::string(100000, '[') + std::string(100000, ']')})
        EXPECT_THROW(FromJson<Sample>(text), JsonError) << text.substr(0, 40);
}

TEST(StringsTest, KnowUnicodeSpacesAndCombinedCharacters) {
    EXPECT_EQ(Trim("\u3000 地牢\u3000\n"), "地牢");
    // Counts the bytes of the first element: one for e and two for the accent that combines with
    // it. The character after them is not included.
    EXPECT_EQ(TextElementLength("e\u0301地"), 3u);
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt("12金"), std::nullopt);
    EXPECT_EQ(ParseInt("99999999999"), std::nullopt);
}

TEST_F(StorageTest, AWriteThatFailsAtAnyStepLeavesThePreviousFileWhole) {
    const auto file = DataFolder() / "save.json";
    Files::WriteSafely(file, "old");
    // There was no earlier file to keep, so the first write makes no backup.
    EXPECT_FALSE(Files::Exists(Files::BackupOf(file)));

    int failures = 0;
    for (;; ++failures) {
        // Each attempt gets one step further than the last: step starts again at 0 with the new
        // lambda and the throw comes when it reaches failures. The old text must still be in place
        // at every step, even in the attempt that succeeds.
        Files::SetStepObserver([&, step = 0](std::string_view, const Files::Path&) mutable {
            EXPECT_EQ(Files::ReadAll(file), "old");
            if (step++ == failures)
                throw FileError("the disk is full");
        });
        try {
            Files::WriteSafely(file, "new");
            break;
        } catch (const FileError&) {
            EXPECT_EQ(Files::ReadAll(file), "old");
        }
    }
    // The loop ends with failures equal to the number of steps, so a write has at least six points
    // at which it was made to fail.
    EXPECT_GT(failures, 5);
    EXPECT_EQ(Files::ReadAll(file), "new");
    EXPECT_EQ(Files::ReadAll(Files::BackupOf(file)), "old");
    // The file and its backup are all that remains; the failed attempts left no partial files
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataFolder()), {}), 2);
}

TEST_F(StorageTest, PreferencesAreWrittenOnRequestOnPauseAndQuitAndADamagedFileGivesTheDefaults) {
    Preferences::SetInt("seen", 1);
    Preferences::Save();
    Launch();
    EXPECT_EQ(Preferences::GetInt("seen", 0), 1);
    // Stored as 0 and read with a default of 1, so a lost value would show.
    Preferences::SetInt("on", 0);
    Send(Lifecycle::Paused);
    Launch();
    Preferences::SetFloat("volume", 0.25f);
    Send(Lifecycle::Quit);
    Launch();
    EXPECT_EQ(Preferences::GetInt("on", 1), 0);
    EXPECT_EQ(Preferences::GetFloat("volume", 1), 0.25f);

    // The text breaks off in the middle of an object. The launch goes on with defaults and logs
    // one warning.
    Files::WriteAll(DataFolder() / "preferences.json", R"({"integers":{"on":)");
    Launch();
    EXPECT_EQ(Preferences::GetInt("on", 1), 1);
    EXPECT_THAT(TakeLog(Log::Level::Warning), SizeIs(1));
}

TEST_F(StorageTest, AssetsArriveOnALaterFrameAndSayWhyTheyDidNot) {
    WriteResource("Notes/hello.txt", "你好");
    WriteResource("Notes/torn.png", "not a picture");
    Assets::AddSearchFolder("Notes");
    const auto text = Assets::LoadText("hello");
    const auto missing = Assets::LoadSprite("nothing");
    const auto torn = Assets::LoadSprite("torn");
    EXPECT_FALSE(text.Load().IsDone());
    // LoadNow gives the result at once, without waiting for the frame that the plain request above
    // needs.
    EXPECT_EQ(Assets::LoadText("hello").LoadNow().asset, "你好");

    Step();
    EXPECT_EQ(text.Load().Result().asset, "你好");
    // A missing asset and a broken one differ in the error: it stays empty when nothing was found
    // and is filled when a file was found but could not be read.
    EXPECT_FALSE(missing.Load().Result().asset);
    EXPECT_EQ(missing.Load().Result().error, "");
    EXPECT_NE(torn.Load().Result().error, "");
}

TEST_F(StorageTest, EveryListenerOfALoadHearsEvenWhenOneReleasesItAndThrows) {
    WriteResource("hello.txt", "你好");
    auto request = Assets::LoadText("hello");
    std::optional<std::string> heard;
    // Releases the request from inside its own notification and then throws. The second listener
    // must still hear, LoadNow must still return the text, and the exception ends up as one error
    // in the log.
    request.Load().Then([&](const auto&) {
        request.Release();
        throw std::runtime_error("the listener failed");
    });
    request.Load().Then([&](const auto& result) { heard = result.asset; });
    EXPECT_EQ(request.LoadNow().asset, "你好");
    EXPECT_EQ(heard, "你好");
    EXPECT_THAT(TakeLog(Log::Level::Error), SizeIs(1));
}

TEST_F(StorageTest, AnAddressCannotLeaveTheResourcesFolder) {
    WriteResource("inside.txt", "");
    Files::WriteSafely(DataFolder() / "outside.txt", "secret");
    EXPECT_FALSE(Resources::LoadText("../data/outside"));
    // Joining an absolute path to a folder with std::filesystem discards the folder, so an
    // absolute address needs refusing just as one with dots does. The file exists, so its absence
    // is not the reason for the null.
    EXPECT_FALSE(Resources::LoadText((DataFolder() / "outside").string()));
}

TEST(DataFolderTest, FollowsXdgDataHomeWhenItIsAnAbsolutePathAndElseTheHomeFolder) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* folder; // none when there is no folder at all
    };
    // An empty or relative XDG_DATA_HOME counts as not set and the home folder is used. With no
    // usable home folder either, as in the cases without a folder, the call throws.
    for (const Case& c : {Case{"/srv/share", "/home/ann", "/srv/share/dungeon27"},
                          Case{"share", "/home/ann", "/home/ann/.local/share/dungeon27"},
                          Case{"", "/home/ann", "/home/ann/.local/share/dungeon27"},
                          Case{nullptr, "/home/ann", "/home/ann/.local/share/dungeon27"},
                          Case{"/srv/share", nullptr, "/srv/share/dungeon27"}, Case{nullptr, "", nullptr},
                          Case{"relative", nullptr, nullptr}}) {
        const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        const ScopedVariable home("HOME", c.home);
        if (c.folder)
            EXPECT_EQ(Files::DefaultDataFolder("dungeon27"), c.folder) << c.dataHome;
        else
            EXPECT_THROW(Files::DefaultDataFolder("dungeon27"), FileError);
    }
}

TEST_F(StorageTest, AMissingFontIsReportedAtLaunch) {
    // The fonts go before a second launch, which must stop with an error that names the font
    // instead of running without text.
    RemoveResource("Art/Fonts");
    EXPECT_THAT([this] { Launch(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("font")));
}

} // namespace
