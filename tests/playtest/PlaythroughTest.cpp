/*
 * Lets the automatic player play short games and checks its reports: the same seed gives the same
 * transcript, an existing save is continued, a covered button stays unpressed, and a logged error
 * fails the run.
 */
#include "playtest/Playthrough.h"

#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace playtest;
using testing::HasSubstr;

namespace {

TEST(PlaythroughTest, ASeedRepeatsTheRunExactly) {
    const ScratchFolder scratch;
    const auto transcriptOf = [file = scratch.Path() / "transcript.txt"](std::uint64_t seed) {
        Playthrough({.seed = seed, .policy = "random", .untilDay = 4, .transcript = file}).Play();
        // The runs share one file, so its text is copied out before the next run writes there.
        return Files::ReadAll(file);
    };
    const std::string first = transcriptOf(5);
    EXPECT_EQ(transcriptOf(5), first);
    EXPECT_NE(transcriptOf(6), first);
}

TEST(PlaythroughTest, ContinuesTheSaveInItsDataFolder) {
    const ScratchFolder data;
    const Report before = Playthrough({.untilDay = 3, .dataDir = data.Path()}).Play();
    // The save already stands at day 3, past the goal of day 1, so the report must repeat the day,
    // cash and lines of the first run.
    const Report after = Playthrough({.seed = 2, .untilDay = 1, .dataDir = data.Path()}).Play();
    EXPECT_TRUE(after.Passed());
    EXPECT_EQ(after.day, 3);
    EXPECT_EQ(after.cash, before.cash);
    EXPECT_EQ(after.lines, before.lines);
}

TEST(PlaythroughTest, ACoveredButtonIsNotPressedAndTheReportSaysWhere) {
    Playthrough playthrough({});
    Node& cover = Scenes::CreateRoot("Cover");
    cover.Add<Canvas>(1000);
    // The cover is transparent, so the button can still be seen and only what lies in front of it
    // keeps it from being pressed.
    cover.Add<Image>(Color::Clear());
    const Report& report = playthrough.Play();
    EXPECT_FALSE(report.Passed());
    EXPECT_THAT(report.stuckAt, HasSubstr("NewGame"));
}

TEST(PlaythroughTest, ALoggedErrorFailsTheRun) {
    Playthrough playthrough({.untilDay = 1});
    Log::Error("An error that this test logs on purpose.");
    const Report& report = playthrough.Play();
    // The run does not get stuck and still does not pass, which leaves the logged error as the
    // cause.
    EXPECT_FALSE(report.stuck);
    EXPECT_FALSE(report.Passed());
}

} // namespace
