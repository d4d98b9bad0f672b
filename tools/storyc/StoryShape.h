#pragma once

#include "storyc/CompiledStory.h"

namespace storyc {

inline constexpr const char* StartKnot = "START";

// Checks the story as a whole: no flow runs off a knot's end, every knot can be reached, and the knots and paths
// that the game relies on have the shape that it expects.
void CheckShape(const Script& script, const CompiledStory& compiled, Diagnostics& diagnostics);

} // namespace storyc
