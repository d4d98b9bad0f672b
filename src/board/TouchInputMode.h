#pragma once

#include "engine/widgets/Pointer.h"

#include <string>

// What every screen needs to know about being played with fingers.
namespace dungeon::TouchInputMode {

constexpr bool Enabled = true;
// A press held this long lifts what it is on.
constexpr float HoldSeconds = 0.3f;
// A press that first moves this many pixels is a swipe.
constexpr float MoveThreshold = std::max(engine::Pointers::DragThreshold, 12.0f);

// Where a slot was last tapped, on the screen.
engine::Vec2& LastTapPosition();
// Puts a pop-up just above the last tap, inside the safe area.
void PlaceMenu(engine::Node& menu);

// The system took the touch away.
bool IsCanceled(const engine::Pointer& pointer);
bool SamePointer(const engine::Pointer& a, const engine::Pointer& b);

// Rewords a help text that speaks of the mouse.
std::string AdaptCopy(std::string text);

} // namespace dungeon::TouchInputMode
