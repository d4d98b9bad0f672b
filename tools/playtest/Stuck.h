#pragma once

#include <stdexcept>

namespace playtest {

// The player can make no progress. The message says what it was trying to do.
class Stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace playtest
