/*
 * Turns JSON text into a JsonValue tree and writes JSON text piece by piece. For reading, the
 * parser's events reach TreeBuilder, which adds each value under the innermost open container. For
 * writing, JsonWriter tracks the depth, whether a value is the first in its container and whether
 * a key was just written, and from these places commas and line breaks. The caller must pair Open
 * with Close and give each Key a value.
 */
#include "engine/storage/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t MaxDepth = 100;

// Builds the values from the parser's events: far cheaper than a general document, and without deep recursion.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    JsonValue root;

    bool null() override { return Integer(JsonValue::Kind::Null, 0); }
    bool boolean(bool value) override { return Integer(JsonValue::Kind::Boolean, value); }
    bool number_integer(number_integer_t value) override { return Integer(JsonValue::Kind::Integer, value); }
    // Whole numbers without a minus sign arrive here. Those above 9223372036854775807 do not fit
    // the integer field and become Real, which can lose digits.
    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<std::int64_t>(value) ? number_integer(static_cast<std::int64_t>(value))
                                                  : number_float(static_cast<double>(value), {});
    }
    bool number_float(number_float_t value, const string_t&) override {
        Add(JsonValue::Kind::Real).real = value;
        return true;
    }
    bool string(string_t& value) override {
        Add(JsonValue::Kind::Text).text = value;
        return true;
    }
    bool binary(binary_t&) override { return false; }
    bool key(string_t& name) override {
        _key = name;
        return true;
    }
    bool start_object(std::size_t) override { return Open(JsonValue::Kind::Object); }
    bool start_array(std::size_t) override { return Open(JsonValue::Kind::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& error) override {
        // The parser's message goes on to quote what it last read, which can be a whole save of broken UTF-8.
        const std::string_view message = error.what();
        // find gives npos, the largest value, for a missing marker, so the earlier marker wins and
        // a message with neither is kept whole.
        const std::size_t end = std::min(message.find("; last read"), message.find(" parsing '"));
        throw JsonError(fmt::format("Not valid JSON near byte {}: {}", position, message.substr(0, end)));
    }

private:
    // The pointers in _open stay valid: growing the innermost container's children moves only its
    // finished values, never an open one. Taking the key leaves it empty for array elements.
    JsonValue& Add(JsonValue::Kind kind) {
        JsonValue& value = _open.empty() ? root : _open.back()->children.emplace_back();
        value.kind = kind;
        value.key = std::exchange(_key, {});
        return value;
    }
    bool Integer(JsonValue::Kind kind, std::int64_t value) {
        Add(kind).integer = value;
        return true;
    }
    bool Open(JsonValue::Kind kind) {
        // The hundredth level still opens; the next throws.
        if (_open.size() == MaxDepth)
            throw JsonError("The JSON is nested too deeply.");
        _open.push_back(&Add(kind));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    std::vector<JsonValue*> _open;
    std::string _key;
};

// Bytes from 0x80 up are not marked, so UTF-8 passes through unchanged.
constexpr auto NeedsEscape = [] {
    std::array<bool, 256> table{};
    for (unsigned char byte = 0; byte < ' '; ++byte)
        table[byte] = true;
    table['"'] = table['\\'] = true;
    return table;
}();

char* WriteEscaped(char* out, char byte) {
    *out++ = '\\';
    if (byte == '"' || byte == '\\')
        *out++ = byte;
    else if (byte == '\n')
        *out++ = 'n';
    else
        out = fmt::format_to(out, "u{:04x}", static_cast<int>(byte));
    return out;
}

} // namespace

JsonValue JsonValue::Parse(std::string_view text) {
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

const JsonValue* JsonValue::Member(std::string_view name) const {
    for (auto member = children.rbegin(); member != children.rend(); ++member)
        if (member->key == name)
            return &*member;
    return nullptr;
}

void JsonWriter::Open(char bracket) {
    BeginValue();
    _out += bracket;
    ++_depth;
    _isFirst = true;
}

void JsonWriter::Close(char bracket) {
    --_depth;
    // An empty container closes on the same line, as []. Clearing _isFirst makes the closed
    // container count as a written value, so a sibling after it gets a comma.
    if (!std::exchange(_isFirst, false))
        NewLine();
    _out += bracket;
}

// A key is written as a text, which brings the comma before it; _afterKey then keeps its value
// from adding another. Compact, two members come out as {"a":1,"b":2}.
void JsonWriter::Key(std::string_view name) {
    Text(name);
    _out += ':';
    if (_indented)
        _out += ' ';
    _afterKey = true;
}

void JsonWriter::Null() {
    BeginValue();
    _out += "null";
}

void JsonWriter::Boolean(bool value) {
    BeginValue();
    _out += value ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t value) {
    BeginValue();
    _out += std::to_string(value);
}

void JsonWriter::Real(float value) {
    BeginValue();
    // JSON has no infinity or NaN, so these become 0. Otherwise fmt writes the fewest digits that
    // read back as the same float.
    _out += std::isfinite(value) ? fmt::format("{}", value) : "0";
}

void JsonWriter::Text(std::string_view value) {
    BeginValue();
    AppendQuoted(value);
}

void JsonWriter::BeginValue() {
    if (std::exchange(_afterKey, false))
        return;
    if (!std::exchange(_isFirst, false))
        _out += ',';
    if (_depth > 0)
        NewLine();
}

void JsonWriter::NewLine() {
    if (!_indented)
        return;
    _out += '\n';
    _out.append(static_cast<std::size_t>(_depth) * 2, ' ');
}

// Every save passes a megabyte through here, so bytes go through a plain buffer and not one by one into the text.
void JsonWriter::AppendQuoted(std::string_view value) {
    constexpr std::size_t ChunkSize = 512;
    constexpr std::size_t LongestEscape = 6;
    // The worst chunk, 512 control characters at 6 characters each, fits exactly in these 3072.
    std::array<char, ChunkSize * LongestEscape> buffer;

    _out += '"';
    for (; !value.empty(); value.remove_prefix(std::min(ChunkSize, value.size()))) {
        char* out = buffer.data();
        for (const char byte : value.substr(0, ChunkSize)) {
            if (NeedsEscape[static_cast<unsigned char>(byte)])
                out = WriteEscaped(out, byte);
            else
                *out++ = byte;
        }
        _out.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
    }
    _out += '"';
}

} // namespace engine
