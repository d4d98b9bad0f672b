/*
 * Checks that the dialogue history refuses a line whose record id it already holds, keeps lines
 * without an id even when they repeat, and can be restored or read by business day.
 */
#include "narrative/DialogueHistoryModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace dungeon;
using namespace testing;

namespace {

// The forwarding reference takes a stored list as well as a view that can be walked only when it
// is not const.
std::vector<std::string> Contents(auto&& lines) {
    std::vector<std::string> contents;
    std::ranges::transform(lines, std::back_inserter(contents), &DialogueLine::content);
    return contents;
}

} // namespace

TEST(DialogueHistoryModel, KeepsTheFirstLineOfEachRecordIdAndEveryLineWithoutOne) {
    DialogueHistoryModel history;
    DialogueLine line{.content = "a", .recordId = "3:line:0", .businessDay = 1};
    EXPECT_TRUE(history.TryAdd(line));
    // The id decides and not the text, so the changed line is refused and "a" stays.
    line.content = "changed";
    EXPECT_FALSE(history.TryAdd(line));
    history.Add({.content = "b"});
    history.Add({.content = "b"});
    history.AddChoice("");
    history.AddChoice("走");
    EXPECT_THAT(Contents(history.Lines()), ElementsAre("a", "b", "b", "选择'走'"));

    history.Restore({{.content = "x", .recordId = "r"}, {.content = "y", .recordId = "r"}, {.content = "z"}});
    EXPECT_THAT(Contents(history.Lines()), ElementsAre("x", "z"));
    EXPECT_FALSE(history.TryAdd({.recordId = "r"}));
    EXPECT_TRUE(history.TryAdd({.recordId = "3:line:0"})) << "restoring forgets the ids it replaced";

    // The argument is the model's own list, so it must not be emptied before it has been read.
    history.Restore(history.Lines());
    EXPECT_THAT(Contents(history.Lines()), ElementsAre("x", "z", ""));
    EXPECT_FALSE(history.TryAdd({.recordId = "r"})) << "restoring from its own lines keeps their ids";
}

TEST(DialogueHistoryModel, ADaysLinesAreReadFromTheLiveListAndNoDayHasNone) {
    DialogueHistoryModel history;
    history.Add({.content = "undated"});
    history.Add({.content = "first", .businessDay = 1});
    // Taken before "later" is added, yet that line is found through it below.
    auto dayOne = history.ForBusinessDay(1);
    history.Add({.content = "second", .businessDay = 2});
    history.Add({.content = "later", .businessDay = 1});

    EXPECT_THAT(Contents(dayOne), ElementsAre("first", "later"));
    EXPECT_THAT(Contents(history.ForBusinessDay(-1)), IsEmpty());
}
