#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dungeon {

// A story line that begins with the name of a known speaker. The story compiler reads lines by the same rule.
struct SpokenLine {
    std::string speaker;
    std::string content;

    // Splits at the first colon of either width, or at the first "-" of a line without one.
    static std::optional<SpokenLine> Split(std::string_view line);
};

} // namespace dungeon
