#pragma once

#include <stdexcept>

namespace story {

// A malformed story or saved state, or a request that the story cannot meet.
class StoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace story
