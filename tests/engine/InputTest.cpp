/*
 * Sends key and focus events to the application and checks what the input queries answer after
 * them.
 */
#include "support/EngineTest.h"

using namespace engine;

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ANamedButtonGoesDownOnceWithItsKeyAndLosingTheFocusLetsGoOfHeldKeys) {
    Input::BindButton("Inventory", Key::B);
    Send(KeyChange{Key::B, true});
    EXPECT_TRUE(Input::ButtonWentDown("Inventory"));
    EXPECT_FALSE(Input::ButtonWentDown("Map"));
    // A second press without a release between is a repeat: the key stays held, but the button
    // does not go down again.
    Send(KeyChange{Key::B, true});
    EXPECT_FALSE(Input::ButtonWentDown("Inventory"));
    EXPECT_TRUE(Input::IsHeld(Key::B));

    Send(KeyChange{Key::LeftShift, true});
    Send(Lifecycle::FocusLost);
    EXPECT_FALSE(Input::IsHeld(Key::LeftShift));
    EXPECT_FALSE(Input::IsHeld(Key::B));
    // Losing the focus released B, so this counts as a new press.
    Send(KeyChange{Key::B, true});
    EXPECT_TRUE(Input::ButtonWentDown("Inventory"));
}

} // namespace
