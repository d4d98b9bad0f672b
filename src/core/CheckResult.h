#pragma once

namespace dungeon {

// What one roll of the hundred-sided die came to.
struct CheckResult {
    int Roll = 0;
    bool Success = false;
    bool IsCritical = false;
    bool IsFumble = false;
};

} // namespace dungeon
