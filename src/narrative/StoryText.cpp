/*
 * Reads a story line as text: strips blanks of one or more bytes, removes a marker, and tells a
 * spoken line from plain narration. A speaker is recognised only if the trimmed text before the
 * separator is in KnownSpeakers, so other text with a colon in it stays whole. Work is done on
 * views, and copies are made only for the SpokenLine that is returned.
 */
#include "narrative/StoryText.h"

#include "narrative/DialogueData.h"

#include <algorithm>

namespace dungeon::StoryText {

namespace {

constexpr std::string_view Blanks[] = {" ", "\t", "\n", "\r", "\v", "\f", "\u00A0", "\u3000"};

constexpr std::string_view KnownSpeakers[] = {
    "Myth",   "Ferdia", "Audrey", "Sarah",    "Clot", "Lach",   "Atros", "Clot·Lach·Atros", "Da",
    "Nobody", Narrator, "系统",   "系统告知", "你",   "？？？", "???",   "粗重的声音",      "轻柔的声音",
};

constexpr std::string_view WideColon = "：";
constexpr int MaxCharactersBeforeColon = 24;
constexpr int MaxCharactersBeforeDash = 17;

// Lengths are counted in characters: UTF-8 continuation bytes are skipped, so "系统" is 6 bytes but
// counts as 2. Blanks before the name count too, as the limit is checked on the untrimmed text.
std::optional<SpokenLine> SplitAt(std::string_view line, size_t at, size_t separatorSize, int maxCharacters) {
    if (at == line.npos)
        return std::nullopt;
    const std::string_view before = line.substr(0, at);
    const auto characters = std::ranges::count_if(before, [](char byte) { return (byte & 0xC0) != 0x80; });
    if (characters > maxCharacters || std::ranges::count(KnownSpeakers, Trimmed(before)) == 0)
        return std::nullopt;
    return SpokenLine{std::string(Trimmed(before)), std::string(Trimmed(line.substr(at + separatorSize)))};
}

} // namespace

std::string_view Trimmed(std::string_view text) {
    for (size_t before = text.npos; text.size() != before;) {
        before = text.size();
        for (const std::string_view blank : Blanks) {
            if (text.starts_with(blank))
                text.remove_prefix(blank.size());
            if (text.ends_with(blank))
                text.remove_suffix(blank.size());
        }
    }
    return text;
}

std::string Without(std::string text, std::string_view part) {
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

std::optional<SpokenLine> SplitSpeaker(std::string_view line) {
    const size_t wide = line.find(WideColon);
    const size_t narrow = line.find(':');
    // A missing colon gives npos, the largest value, so it loses to one that is present. The first
    // colon decides alone: if no known name stands before it, no dash is tried.
    if (wide < narrow)
        return SplitAt(line, wide, WideColon.size(), MaxCharactersBeforeColon);
    if (narrow != line.npos)
        return SplitAt(line, narrow, 1, MaxCharactersBeforeColon);
    return SplitAt(line, line.find('-'), 1, MaxCharactersBeforeDash);
}

} // namespace dungeon::StoryText
