/*
 * Feeds a real WindowBackend with posted SDL events and checks what the engine gets out of them.
 * The static helpers put events on SDL's queue, and Take runs one BeginFrame and keeps a single
 * kind of event from it. Each test therefore calls Take once to throw away what is already
 * pending, posts its own events, and calls Take again to read the outcome. What the first Take
 * leaves out is lost, so a test reads one kind per batch.
 */
#include "engine/backend/WindowBackend.h"
#include "support/ScopedVariable.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

using namespace engine;
using testing::ElementsAre;
using testing::Pair;

namespace {

// SDL's dummy display takes no real input, so the events are posted as the system would post them.
class WindowBackendTest : public testing::Test {
protected:
    static void PostMouseButton(Uint8 button, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        // This replaces the whole button member, whose storage overlaps event.type in SDL's union,
        // so the type has to be given again here.
        event.button = {.type = event.type,
                        .button = button,
                        .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                        .x = 10,
                        .y = 20};
        SDL_PushEvent(&event);
    }

    static void Post(SDL_EventType type, SDL_Keycode key = SDLK_UNKNOWN) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }

    static void PostWindow(SDL_WindowEventID change) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = change;
        SDL_PushEvent(&event);
    }

    // The events of one kind that arrived since the last frame. The others are dropped.
    template <class T>
    std::vector<T> Take() {
        std::vector<T> taken;
        for (const InputEvent& event : window.BeginFrame())
            if (const T* match = std::get_if<T>(&event))
                taken.push_back(*match);
        return taken;
    }

    // Members are built in order of declaration, so the variable is set before the window is
    // created and put back after the window is gone.
    ScopedVariable driver{"SDL_VIDEODRIVER", "dummy"};
    WindowBackend window{"test"};
};

TEST_F(WindowBackendTest, TheMouseIsOneFingerHeldByTheButtonThatPressedIt) {
    Take<Touch>();
    // The right button goes down first and holds the finger, so the left press and release in
    // between yield nothing. Once the right is up, the middle button can begin a touch of its own.
    // X1 yields none.
    PostMouseButton(SDL_BUTTON_RIGHT, true);
    PostMouseButton(SDL_BUTTON_LEFT, true);
    PostMouseButton(SDL_BUTTON_LEFT, false);
    PostMouseButton(SDL_BUTTON_RIGHT, false);
    PostMouseButton(SDL_BUTTON_MIDDLE, true);
    PostMouseButton(SDL_BUTTON_MIDDLE, false);
    PostMouseButton(SDL_BUTTON_X1, true);
    std::vector<std::pair<TouchPhase, PointerButton>> presses;
    for (const Touch& touch : Take<Touch>()) {
        EXPECT_EQ(touch.fingerId, Touch::MouseFinger);
        presses.emplace_back(touch.phase, touch.button);
    }
    EXPECT_THAT(presses, ElementsAre(Pair(TouchPhase::Began, PointerButton::Secondary),
                                     Pair(TouchPhase::Ended, PointerButton::Secondary),
                                     Pair(TouchPhase::Began, PointerButton::Middle),
                                     Pair(TouchPhase::Ended, PointerButton::Middle)));
}

TEST_F(WindowBackendTest, LosingTheFocusCancelsTheMouseFingerAndItsLateReleaseIsDropped) {
    Take<Touch>();
    PostMouseButton(SDL_BUTTON_LEFT, true);
    PostWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    // The finger was cancelled with the focus, so this release has nothing left to end.
    PostMouseButton(SDL_BUTTON_LEFT, false);
    std::vector<TouchPhase> phases;
    for (const Touch& touch : Take<Touch>())
        phases.push_back(touch.phase);
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Cancelled));
}

TEST_F(WindowBackendTest, EscapeAndTheSystemsBackKeyAreTheBackKey) {
    Take<KeyChange>();
    // Down comes from one key and up from the other, which shows both mappings in one pair.
    Post(SDL_KEYDOWN, SDLK_ESCAPE);
    Post(SDL_KEYUP, SDLK_AC_BACK);
    std::vector<std::pair<Key, bool>> keys;
    for (const KeyChange& change : Take<KeyChange>())
        keys.emplace_back(change.key, change.down);
    EXPECT_THAT(keys, ElementsAre(Pair(Key::Back, true), Pair(Key::Back, false)));
}

TEST_F(WindowBackendTest, HidingTheWindowPausesAndATerminationSignalQuits) {
    Take<Lifecycle>();
    PostWindow(SDL_WINDOWEVENT_MINIMIZED);
    PostWindow(SDL_WINDOWEVENT_RESTORED);
    // A handler has to be installed by now, because the default action of SIGTERM would end the
    // test process.
    std::raise(SIGTERM);
    EXPECT_THAT(Take<Lifecycle>(), ElementsAre(Lifecycle::Paused, Lifecycle::Resumed, Lifecycle::Quit));
}

TEST_F(WindowBackendTest, TheScreenFollowsTheWindowsSizeAndMode) {
    window.SetDisplayMode({800, 600}, false);
    // Called for the frame it runs; the events themselves are ignored.
    Take<Lifecycle>();
    EXPECT_EQ(window.ScreenSize(), (Vec2i{800, 600}));
    EXPECT_FALSE(window.IsFullScreen());
    window.SetDisplayMode({800, 600}, true);
    Take<Lifecycle>();
    EXPECT_TRUE(window.IsFullScreen());
}

} // namespace
