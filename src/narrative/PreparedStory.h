#pragma once

#include "narrative/StoryRewriting.h"

#include <memory>

namespace story {
class Program;
}

namespace dungeon {

// The compiled story, surveyed, rewritten and parsed. That is the dearest step of checking a save and of starting the
// game scene, so it is done once and shared.
struct PreparedStory {
    // Throws when the story is malformed.
    static std::shared_ptr<const PreparedStory> Of(std::string_view source);

    std::string source;
    StoryRewriting::Survey survey;
    std::shared_ptr<const story::Program> program;
};

} // namespace dungeon
