#pragma once

#include <map>
#include <string>

namespace dungeon {

// One instruction of the story to the game: "action:NAME key=value key=value".
class ActionTag {
public:
    explicit ActionTag(std::string text);

    const std::string& Text() const { return _text; }
    const std::string& Name() const { return _name; }
    std::string Value(const std::string& key, const std::string& fallback = {}) const;
    // The fallback also stands for a value that is not a number.
    int Number(const std::string& key, int fallback = 0) const;

private:
    std::string _text;
    std::string _name;
    std::map<std::string, std::string> _values;
};

} // namespace dungeon
