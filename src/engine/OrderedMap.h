/*
 * Stores key and value pairs in a linked list, so that walking it gives the order of insertion.
 * The other lookups go through the const Find, which compares keys from the front. Only operator[]
 * adds an entry after construction.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <utility>

namespace engine {

// A small map that is walked in insertion order. Lookups are linear. Entries stay where they are until erased.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}
    // Order counts: the same entries inserted in a different order compare unequal.
    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

    const Value* Find(const Key& key) const {
        const auto found = std::ranges::find(_entries, key, &value_type::first);
        return found == _entries.end() ? nullptr : &found->second;
    }
    // Reuses the const search. Casting the const away is sound because this overload runs only on
    // a map that is not const.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    Value ValueOr(const Key& key, Value fallback) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    const Value& at(const Key& key) const {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range("The key is not in the map.");
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    // A missing key is appended with a value-initialized Value, so even reading through this adds
    // an entry. Use Find or ValueOr to look without adding.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value{}).second;
    }

    bool contains(const Key& key) const { return Find(key) != nullptr; }
    void erase(const Key& key) {
        _entries.remove_if([&](const value_type& entry) { return entry.first == key; });
    }
    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    // List nodes do not move, so a pointer from Find stays valid while other entries come and go.
    std::list<value_type> _entries;
};

} // namespace engine
