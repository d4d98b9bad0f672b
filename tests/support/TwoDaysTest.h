#pragma once

#include "support/GameTest.h"

// The real game on a story of two days, whose words and numbers never change.
class TwoDaysTest : public GameTest {
protected:
    TwoDaysTest() { OverlayResources(FIXTURE_STORIES_DIR "/two_days"); }
};
