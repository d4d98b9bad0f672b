#pragma once

#include "storyc/Diagnostics.h"

namespace storyc {

struct SourceFile {
    std::string name;
    std::string text;
};

// A source line without its indentation and comment, with the lines indented under it.
struct Line {
    Location where;
    std::string text;
    std::vector<Line> block;
};

std::vector<Line> ReadOutline(const SourceFile& file, Diagnostics& diagnostics);

} // namespace storyc
