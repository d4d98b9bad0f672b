#pragma once

#include "engine/Geometry.h"

#include <string>
#include <variant>
#include <vector>

namespace engine {

// Escape and the system's back key are both `Back`.
enum class Key { Back, Return, Space, Tab, Left, Right, Up, Down, LeftShift, RightShift, B, R };

enum class PointerButton { Primary, Secondary, Middle };
enum class TouchPhase { Hovered, Began, Moved, Ended, Cancelled };

// One step of a finger, in screen pixels from the bottom-left corner. The mouse is one more finger; only it hovers.
struct Touch {
    static constexpr int MouseFinger = -1;

    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    PointerButton button = PointerButton::Primary;
};

struct KeyChange {
    Key key = Key::Back;
    bool down = true;
};

struct WheelTurn {
    Vec2 position;
    float notches = 0; // positive is away from the player
};

enum class Lifecycle { Paused, Resumed, FocusLost, FocusGained, Quit };

using InputEvent = std::variant<Touch, KeyChange, WheelTurn, Lifecycle>;

// What the player did in this frame, for code that polls. Widgets get pointer events instead.
namespace Input {

bool WentDown(Key key);
bool IsHeld(Key key);

// A named button stands for a key.
void BindButton(const std::string& name, Key key);
bool ButtonWentDown(const std::string& name);

bool PrimaryPointerWentDown();
Vec2 PointerPosition();

// Called by the application.
void BeginFrame(const std::vector<InputEvent>& events);

} // namespace Input
} // namespace engine
