/*
 * Plays whole runs under two policies and gathers the overflowing labels after each move, so that
 * one failure lists all that were found on the way.
 */
#include "support/LabelFit.h"

#include "playtest/Playthrough.h"

#include <gmock/gmock.h>

using namespace playtest;

namespace {

class LabelFitTest : public testing::TestWithParam<const char*> {};

TEST_P(LabelFitTest, NoTextOfAWholeRunOverflowsItsLabel) {
    Playthrough playthrough({.policy = GetParam()});
    std::set<std::string> overflowing;
    while (playthrough.Move())
        overflowing.merge(OverflowingLabels());
    // A run that broke off would not have shown its later labels.
    EXPECT_TRUE(playthrough.Result().finished);
    EXPECT_THAT(overflowing, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, LabelFitTest, testing::Values("careful", "reckless"));

} // namespace
