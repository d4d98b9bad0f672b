#pragma once

#include <map>
#include <string>
#include <string_view>

// The contract between the compiled story and the game. The story is written with plain lines, choices and tags, and
// is rewritten at load so that they call the game. Elements are replaced where they stand and no index ever shifts,
// because their paths are stored in saves and are the keys of other resources.
namespace dungeon::StoryRewriting {

inline constexpr const char* ActionFunction = "game_action";
inline constexpr const char* CheckFunction = "game_check";
// The story function that asks for a check, which the rewriting adds.
inline constexpr const char* CheckKnot = "resolve_check";
// The text of a commission knot that becomes the commission screen.
inline constexpr std::string_view CommissionMarker = "^委托名称：";
// The action that precedes every line; the line's path follows it.
inline constexpr std::string_view LineAnnouncement = "action:portrait_line id=";
// The line that follows every other action, so that the story's step ends there.
inline constexpr std::string_view YieldMarker = "__NARRATIVE_YIELD__";

// What has to be read from the story before it is rewritten.
struct Survey {
    std::map<std::string, std::string> featurePaths;    // choice-point path to callback key
    std::map<std::string, std::string> backgroundTexts; // "<actor code>:full" or ":partial" to the lens text
};

// A knot's role is told by the end of its name, in any case.
bool IsReception(std::string_view knot);
bool IsCommission(std::string_view knot);
// The lens knots keep their text for the archive and show none of it.
bool HidesText(std::string_view knot);

// Both throw for a malformed document.
Survey TakeSurvey(std::string_view source);
std::string Rewrite(std::string_view source);

} // namespace dungeon::StoryRewriting
