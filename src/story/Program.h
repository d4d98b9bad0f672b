#pragma once

#include "story/Container.h"

#include <optional>
#include <string_view>

namespace story {

// A parsed story. It never changes, so any number of Story objects can share one.
// The document is {"root": container, "variables": {name: first value}, "lists": {origin: [item names]}}.
class Program {
public:
    using Variables = std::map<std::string, Value, std::less<>>;

    // Throws StoryError when the document is malformed.
    explicit Program(std::string_view json);

    const Container& Root() const { return *_root; }
    const Variables& InitialVariables() const { return _variables; }

    // A path is made of names and content indexes joined by dots. A container's path leads to its start.
    std::optional<Position> Find(std::string_view path) const;
    const Container* FindContainer(std::string_view path) const;

    // These throw StoryError for what does not exist.
    Position Locate(std::string_view path) const;
    const ListItem& Item(std::string_view name) const;

private:
    std::unique_ptr<Container> _root;
    Variables _variables;
    std::map<std::string, ListItem, std::less<>> _items;
};

} // namespace story
