#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace story {

struct ListItem {
    std::string origin; // the list definition that names the item
    std::string name;

    bool operator==(const ListItem&) const = default;
};

// A set of named items that remembers the order in which they were added.
class List {
public:
    const std::vector<ListItem>& Items() const { return _items; }
    bool Contains(const ListItem& item) const { return std::ranges::find(_items, item) != _items.end(); }

    void Add(const ListItem& item) {
        if (!Contains(item))
            _items.push_back(item);
    }
    void Remove(const ListItem& item) { std::erase(_items, item); }

    bool operator==(const List& other) const { return std::ranges::is_permutation(_items, other._items); }

private:
    std::vector<ListItem> _items;
};

} // namespace story
