#pragma once

#include <string>

namespace story {

// One of the answers that the story is waiting for.
struct Choice {
    std::string text;
    int index = 0;
    std::string sourcePath; // of its choice point
    std::string targetPath;
};

} // namespace story
