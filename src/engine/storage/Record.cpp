/*
 * Converts parsed values into the number types a record needs, and reports a mismatch with the
 * place where it was found.
 */
#include "engine/storage/Record.h"

#include <array>
#include <cmath>
#include <limits>

namespace engine::detail {
namespace {

std::string Describe(JsonValue::Kind kind) {
    // In the order of JsonValue::Kind, whose number is the index.
    constexpr std::array Names{"null", "a boolean", "an integer", "a number", "a text", "an array", "an object"};
    return Names.at(static_cast<std::size_t>(kind));
}

} // namespace

const JsonValue& RecordReader::Expect(JsonValue::Kind kind) const {
    if (_value.kind != kind)
        Fail("Expected " + Describe(kind) + " but found " + Describe(_value.kind));
    return _value;
}

std::int64_t RecordReader::WholeNumber() const {
    constexpr double LargestExact = 9e15;
    // 5.0 or 1e3 passes as a whole number; 2.5 falls through to Expect and fails. Below 9e15 a
    // double still holds whole numbers exactly.
    if (_value.kind == JsonValue::Kind::Real && std::abs(_value.real) < LargestExact &&
        _value.real == std::trunc(_value.real))
        return static_cast<std::int64_t>(_value.real);
    return Expect(JsonValue::Kind::Integer).integer;
}

float RecordReader::Real() const {
    if (_value.kind == JsonValue::Kind::Integer)
        return static_cast<float>(_value.integer);
    // The limit is checked first, since converting a double beyond float's range is undefined.
    if (std::abs(Expect(JsonValue::Kind::Real).real) > std::numeric_limits<float>::max())
        Fail("The number is out of range");
    return static_cast<float>(_value.real);
}

void RecordReader::NoteNull() const {
    if (_nulls)
        _nulls->insert(Path());
}

// Walks up to the root, which has no name: the name of the third player gives players.2.name. The
// index comes from the value's address, so _value must lie in the holder's own children.
std::string RecordReader::Path() const {
    if (!_parent)
        return {};
    const JsonValue& holder = _parent->_value;
    const std::string step =
        holder.kind == JsonValue::Kind::Array ? std::to_string(&_value - holder.children.data()) : _value.key;
    return _parent->_parent ? _parent->Path() + "." + step : step;
}

void RecordReader::Fail(const std::string& problem) const {
    throw JsonError(problem + (_parent ? " at " + Path() : "") + ".");
}

} // namespace engine::detail
