#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A parsed JSON text, read-only, for filling records. Code that edits documents uses nlohmann::ordered_json.
struct JsonValue {
    enum class Kind { Null, Boolean, Integer, Real, Text, Array, Object };

    // Throws JsonError for bad syntax, bad UTF-8 and nesting deeper than any record.
    static JsonValue Parse(std::string_view text);

    // Of two members with one name the later counts.
    const JsonValue* Member(std::string_view name) const;

    Kind kind = Kind::Null;
    std::int64_t integer = 0; // also a boolean, as 0 or 1
    double real = 0;
    std::string text;
    std::string key;                 // the name of this value in the object that holds it
    std::vector<JsonValue> children; // elements or members, in order
};

enum class JsonStyle { Compact, Indented };

// Writes JSON straight into a text.
class JsonWriter {
public:
    explicit JsonWriter(JsonStyle style) : _indented(style == JsonStyle::Indented) {}

    void Open(char bracket);
    void Close(char bracket);
    void Key(std::string_view name);
    void Null();
    void Boolean(bool value);
    void Integer(std::int64_t value);
    void Real(float value);
    void Text(std::string_view value);

    std::string Take() { return std::move(_out); }

private:
    void BeginValue();
    void NewLine();
    void AppendQuoted(std::string_view value);

    std::string _out;
    bool _indented;
    int _depth = 0;
    bool _isFirst = true;
    bool _afterKey = false;
};

} // namespace engine
