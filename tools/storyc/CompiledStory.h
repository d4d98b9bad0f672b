#pragma once

#include "storyc/Syntax.h"

#include <nlohmann/json.hpp>

namespace storyc {

using Json = nlohmann::ordered_json;

// Everything that is made from one story. The documents are made together, so their paths agree.
struct CompiledStory {
    Json story;
    Json playerChecks = {{"choices", Json::array()}, {"checks", Json::array()}};
    Json portraitCues = Json::object();

    std::vector<Visit> visits;
    std::map<std::string, std::string> decisionPaths; // commission knot to the path of its two choices
    std::map<std::string, Location> shownLines;       // line id to its source
    std::set<std::string> pins;
    std::set<std::string> names; // of all knots, sub-scenes and functions
    // For each of those, the ones that it leads to.
    std::map<std::string, std::set<std::string>> references;
    std::set<std::string> counted; // the ones that `seen` asks about
};

} // namespace storyc
