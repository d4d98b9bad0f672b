#pragma once

#include "storyc/Outline.h"
#include "storyc/Syntax.h"

namespace storyc {

// Reads the declarations of all files, and makes each shared knot for each visit with that visit's parts inserted.
Script ReadScript(const std::vector<SourceFile>& files, Diagnostics& diagnostics);

} // namespace storyc
