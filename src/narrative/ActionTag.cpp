/*
 * Splits a tag once, on construction, into a name and values that Value and Number then look up. A
 * text without the prefix keeps both empty.
 */
#include "narrative/ActionTag.h"

#include "engine/Strings.h"

namespace dungeon {

ActionTag::ActionTag(std::string text) : _text(std::move(text)) {
    constexpr std::string_view Prefix = "action:";

    std::vector<std::string> pieces = engine::Split(_text, " ");
    // Several spaces in a row leave empty pieces.
    std::erase(pieces, "");
    if (pieces.empty() || !pieces.front().starts_with(Prefix))
        return;

    _name = pieces.front().substr(Prefix.size());
    for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece) {
        const std::size_t equals = piece->find('=');
        // Only the first "=" divides, so "a=b=c" stores "b=c" under "a". A piece without a key is
        // skipped, and a repeated key keeps its last value.
        if (equals != std::string::npos && equals > 0)
            _values[piece->substr(0, equals)] = piece->substr(equals + 1);
    }
}

std::string ActionTag::Value(const std::string& key, const std::string& fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? fallback : found->second;
}

int ActionTag::Number(const std::string& key, int fallback) const {
    return engine::ParseInt(Value(key)).value_or(fallback);
}

} // namespace dungeon
