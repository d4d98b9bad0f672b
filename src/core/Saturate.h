#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace dungeon {

// Arithmetic for numbers that come from a file, and so may be anything: it stops at the ends of the range.

constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

} // namespace dungeon
