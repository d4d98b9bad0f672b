#pragma once

#include "engine/Strings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The names of an enumeration's values. Declare them beside the enumeration:
//
//     inline engine::EnumNames<Level> NamesOf(Level) { return {{Level::A, "A"}, {Level::B, "B"}}; }
template <class Enum>
using EnumNames = std::vector<std::pair<Enum, std::string_view>>;

// A value without a name gives its number.
template <class Enum>
std::string NameOf(Enum value) {
    for (const auto& [known, name] : NamesOf(value))
        if (known == value)
            return std::string(name);
    return std::to_string(static_cast<int>(value));
}

// Ignores case.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
    for (const auto& [value, name] : NamesOf(Enum{}))
        if (ToLowerAscii(name) == ToLowerAscii(text))
            return value;
    return std::nullopt;
}

} // namespace engine
