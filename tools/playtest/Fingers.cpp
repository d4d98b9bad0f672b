/*
 * Feeds touches and keys to the headless backend and moves the game on frame by frame. Touches go
 * through Send, which injects one event and runs one frame, so the game sees a press and its
 * release in separate frames. Waiting is repeated stepping against the game's clock.
 */
#include "playtest/Fingers.h"

#include "engine/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/scene/Time.h"

namespace playtest {

using namespace engine;

Fingers::Fingers(HeadlessBackend& backend) : _backend(backend) {
    SetFrameSeconds(LongFrame);
}

void Fingers::SetFrameSeconds(double seconds) {
    _backend.SetFrameSeconds(seconds);
}

void Fingers::Step() {
    Application::Current().Step();
}

void Fingers::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Fingers::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested first, so one that already holds costs no frame, and a wait of 0
    // seconds takes none either. With frames of 0.14, a wait of 0.25 takes two steps and ends at
    // 0.28.
    for (const double end = Time::Real() + seconds; !condition(); Step())
        if (Time::Real() >= end || Application::Current().HasQuit())
            return false;
    return true;
}

void Fingers::Press(Vec2 point, int finger) {
    Send(Touch{finger, TouchPhase::Began, point});
}

void Fingers::MoveTo(Vec2 point, int finger) {
    Send(Touch{finger, TouchPhase::Moved, point});
}

void Fingers::Release(Vec2 point, int finger) {
    Send(Touch{finger, TouchPhase::Ended, point});
}

void Fingers::Tap(Vec2 point, int finger) {
    Press(point, finger);
    Release(point, finger);
}

void Fingers::Swipe(Vec2 from, Vec2 to) {
    constexpr float FirstMove = 0.1f;
    constexpr double RestSeconds = 0.5;
    Press(from);
    MoveTo(from + (to - from) * FirstMove);
    MoveTo(to);
    Wait(RestSeconds);
    Release(to);
}

void Fingers::PressKey(Key key) {
    // The press is injected without a step, so press and release arrive in the same frame.
    _backend.Inject(KeyChange{key, true});
    Send(KeyChange{key, false});
}

void Fingers::Send(const InputEvent& event) {
    _backend.Inject(event);
    Step();
}

} // namespace playtest
