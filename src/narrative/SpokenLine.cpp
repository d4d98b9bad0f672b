/*
 * Separates a line such as "Myth: hello" into speaker and content, provided that the text before
 * the separator is a name from a fixed list.
 */
#include "narrative/SpokenLine.h"

#include "engine/Strings.h"
#include "narrative/DialogueData.h"

#include <algorithm>

namespace dungeon {

namespace {

constexpr std::string_view KnownSpeakers[] = {
    "Myth",   "Ferdia", "Audrey", "Sarah",    "Clot", "Lach",   "Atros", "Clot·Lach·Atros", "Da",
    "Nobody", Narrator, "系统",   "系统告知", "你",   "？？？", "???",   "粗重的声音",      "轻柔的声音",
};

constexpr std::string_view WideColon = "：";
constexpr size_t MaxCharactersBeforeColon = 24;
constexpr size_t MaxCharactersBeforeDash = 17;

std::optional<SpokenLine> SplitAt(std::string_view line, size_t at, size_t separatorSize, size_t maxCharacters) {
    if (at == line.npos)
        return std::nullopt;
    const std::string_view before = line.substr(0, at);
    // The length is counted in code points before trimming, so blanks around the name count
    // towards the limit.
    if (engine::CountCodePoints(before) > maxCharacters || std::ranges::count(KnownSpeakers, engine::Trim(before)) == 0)
        return std::nullopt;
    return SpokenLine{std::string(engine::Trim(before)), std::string(engine::Trim(line.substr(at + separatorSize)))};
}

} // namespace

std::optional<SpokenLine> SpokenLine::Split(std::string_view line) {
    const size_t wide = line.find(WideColon);
    const size_t narrow = line.find(':');
    // npos is the largest value, so a missing wide colon never passes this test.
    if (wide < narrow)
        return SplitAt(line, wide, WideColon.size(), MaxCharactersBeforeColon);
    if (narrow != line.npos)
        return SplitAt(line, narrow, 1, MaxCharactersBeforeColon);
    // Reached only without a colon: "Stranger: a-b" fails at its colon and is not tried again at
    // the dash.
    return SplitAt(line, line.find('-'), 1, MaxCharactersBeforeDash);
}

} // namespace dungeon
