#pragma once

#include "storyc/Files.h"

namespace storyc {

// Checks that the story, its rules, and the tables, pictures and sounds of a content folder agree with one another,
// and that nothing in them names what does not exist.
void CheckContent(const CompiledStory& compiled, const Path& rulesFile, const Path& content, Diagnostics& diagnostics);

} // namespace storyc
