#pragma once

#include <optional>
#include <string>
#include <string_view>

// How the text of a story line is read: its blanks and its speaker. The story compiler shares these rules.
namespace dungeon::StoryText {

struct SpokenLine {
    std::string speaker;
    std::string content;
};

// Without the white space at both ends, the ideographic space included.
std::string_view Trimmed(std::string_view text);
std::string Without(std::string text, std::string_view part);

// Splits "name：content" (or ":", or "-" in a line without a colon) when the name is a known speaker.
std::optional<SpokenLine> SplitSpeaker(std::string_view line);

} // namespace dungeon::StoryText
