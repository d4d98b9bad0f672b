#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace dungeon {

// Writes out the shorthand of a dialogue file: nodes that "use" one of the "templates", with "params" for its "$"
// placeholders, and options that "$ref" one of the "buttons".
class ButtonExpander {
public:
    // A text that is not JSON comes back as it is.
    static std::string Expand(const std::string& text);
    // Replaces whole strings only, and nothing when `params` is not an object.
    static nlohmann::ordered_json SubstituteParams(const nlohmann::ordered_json& value,
                                                   const nlohmann::ordered_json& params);
};

} // namespace dungeon
