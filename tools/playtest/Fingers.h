#pragma once

#include "engine/Input.h"

#include <functional>

namespace engine {
class HeadlessBackend;
}

namespace playtest {

// Touches, keys and the passing of time: the only ways in which the automated player acts on the game. Every touch
// and key takes one frame.
class Fingers {
public:
    // As long as a frame can be while two of them still make a tap, not a hold.
    static constexpr double LongFrame = 0.14;
    static constexpr double ShortFrame = 1.0 / 60;

    explicit Fingers(engine::HeadlessBackend& backend);

    void SetFrameSeconds(double seconds);
    void Step();
    void Wait(double seconds);
    // False when the condition does not come true in that much game time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    void Press(engine::Vec2 point, int finger = 0);
    void MoveTo(engine::Vec2 point, int finger = 0);
    void Release(engine::Vec2 point, int finger = 0);
    void Tap(engine::Vec2 point, int finger = 0);
    // Rests before it lets go, so that a list does not coast on.
    void Swipe(engine::Vec2 from, engine::Vec2 to);
    void PressKey(engine::Key key);
    void Send(const engine::InputEvent& event);

private:
    engine::HeadlessBackend& _backend;
};

} // namespace playtest
