#pragma once

#include "storyc/CompiledStory.h"
#include "storyc/Outline.h"

namespace storyc {

// None when the sources hold errors.
std::optional<CompiledStory> Compile(const std::vector<SourceFile>& files, Diagnostics& diagnostics);

} // namespace storyc
