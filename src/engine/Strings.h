#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text.
namespace engine {

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// White space is what Unicode calls so, the ideographic space included.
std::string_view Trim(std::string_view text);
std::string_view TrimEnd(std::string_view text);
bool IsBlank(std::string_view text);

// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLowerAscii(std::string_view text);

// A whole decimal integer with an optional sign and surrounding white space.
std::optional<int> ParseInt(std::string_view text);

// Takes the first code point off a non-empty text. A malformed byte reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
std::size_t CountCodePoints(std::string_view text);

// The length in bytes of the first user-perceived character.
std::size_t TextElementLength(std::string_view text);

} // namespace engine
