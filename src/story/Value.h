#pragma once

#include "story/List.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <variant>

namespace story {

// No text may grow beyond this, so that a loop that doubles one ends in an error and not in the end of the memory.
inline constexpr size_t MaxTextBytes = 1 << 20;

// What a variable or an expression holds: a truth value, an integer, a text, a list, or nothing.
// Asking for a type that it does not hold throws StoryError.
class Value {
public:
    Value() = default;
    Value(bool truth) : _held(truth) {}
    Value(int number) : _held(number) {}
    Value(std::string text) : _held(std::move(text)) {}
    Value(const char* text) : _held(std::string(text)) {}
    Value(List list) : _held(std::move(list)) {}

    bool IsText() const { return std::holds_alternative<std::string>(_held); }
    bool IsList() const { return std::holds_alternative<List>(_held); }
    bool HasTypeOf(const Value& other) const { return _held.index() == other._held.index(); }

    // Zero, the empty text and the empty list count as false.
    bool AsBool() const;
    int AsInt() const;
    const std::string& AsText() const;
    const List& AsList() const;

    // The value as it appears in a line.
    std::string Printed() const;
    const char* TypeName() const;

    // A list is an array of "origin.name" texts, and nothing is null.
    static Value FromJson(const nlohmann::json& json);
    nlohmann::json ToJson() const;

    bool operator==(const Value&) const = default;

private:
    template <class T>
    const T& Held() const;

    std::variant<std::monostate, bool, int, std::string, List> _held;
};

} // namespace story
