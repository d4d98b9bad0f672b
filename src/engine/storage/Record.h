#pragma once

#include "engine/EnumNames.h"
#include "engine/Strings.h"
#include "engine/storage/Json.h"

#include <memory>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>

// Reads and writes records as JSON. A record lists its fields once, and its header needs nothing from here:
//
//     template <class Visit>
//     void Fields(Visit& visit) {
//         visit("cash", cash);
//         visit.NullWhenEmpty("checkId", checkId); // a text that is stored as null when it is empty
//         visit.Computed("Level", Level());        // written, and ignored when read
//     }
//
// Fields may be numbers, booleans, texts, enumerations (see EnumNames.h), records, std::optional and std::shared_ptr
// (null when absent), vectors, sets, and maps keyed by text, integer or enumeration. A missing member keeps its
// default. A null read into a text, collection or record empties it and is noted in NullMembers; into a number it is
// an error.
namespace engine {

// The dotted paths of the members that were null, such as "shopStock" or "adventurers.3.currentSevenStats". The
// whole document has the empty path.
using NullMembers = std::set<std::string>;

namespace detail {

template <class T>
concept Nullable = requires(T value) {
    value.reset();
    *value;
};

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

template <class T>
concept Collection = requires(T collection) {
    collection.insert(collection.end(), std::declval<typename T::value_type>());
};

// Assigned rather than emplaced: clang settles whether a record nested in another can be made from nothing while the
// outer one is still incomplete, answers no, and keeps that answer for emplace().
template <class T>
T& Emplace(std::optional<T>& slot) {
    return *(slot = T{});
}

template <class T>
T& Emplace(std::shared_ptr<T>& slot) {
    return *(slot = std::make_shared<T>());
}

class RecordWriter {
public:
    explicit RecordWriter(JsonWriter& out) : _out(out) {}

    template <class T>
    void operator()(std::string_view name, const T& field) {
        _out.Key(name);
        Write(field);
    }

    void NullWhenEmpty(std::string_view name, const std::string& field) {
        _out.Key(name);
        field.empty() ? _out.Null() : _out.Text(field);
    }

    template <class T>
    void Computed(std::string_view name, const T& value) {
        (*this)(name, value);
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            _out.Boolean(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            _out.Integer(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_same_v<T, float>) {
            _out.Real(value);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            _out.Text(value);
        } else if constexpr (Nullable<T>) {
            value ? Write(*value) : _out.Null();
        } else if constexpr (Map<T>) {
            _out.Open('{');
            for (const auto& [key, entry] : value)
                (*this)(KeyText(key), entry);
            _out.Close('}');
        } else if constexpr (Collection<T>) {
            _out.Open('[');
            for (const auto& element : value)
                Write(element);
            _out.Close(']');
        } else {
            _out.Open('{');
            const_cast<T&>(value).Fields(*this); // one list serves both directions; this visitor only reads
            _out.Close('}');
        }
    }

private:
    template <class Key>
    static std::string KeyText(const Key& key) {
        if constexpr (std::is_enum_v<Key>)
            return NameOf(key);
        else if constexpr (std::is_integral_v<Key>)
            return std::to_string(key);
        else
            return key;
    }

    JsonWriter& _out;
};

class RecordReader {
public:
    RecordReader(const JsonValue& value, NullMembers* nulls, const RecordReader* parent = nullptr)
        : _value(value), _nulls(nulls), _parent(parent) {}

    template <class T>
    void operator()(std::string_view name, T& field) const {
        if (const JsonValue* member = _value.Member(name))
            Enter(*member).Read(field);
    }

    void NullWhenEmpty(std::string_view name, std::string& field) const { (*this)(name, field); }

    template <class T>
    void Computed(std::string_view, const T&) const {}

    template <class T>
    void Read(T& target) const {
        if constexpr (std::is_same_v<T, bool>) {
            target = Expect(JsonValue::Kind::Boolean).integer != 0;
        } else if constexpr (std::is_enum_v<T>) {
            target = _value.kind == JsonValue::Kind::Text ? Parse<T>(_value.text) : static_cast<T>(Integer<int>());
        } else if constexpr (std::is_integral_v<T>) {
            target = Integer<T>();
        } else if constexpr (std::is_same_v<T, float>) {
            target = Real();
        } else if (_value.kind == JsonValue::Kind::Null) {
            NoteNull();
            target = T{};
        } else {
            ReadPresent(target);
        }
    }

private:
    template <class T>
    void ReadPresent(T& target) const {
        if constexpr (std::is_same_v<T, std::string>) {
            target = Expect(JsonValue::Kind::Text).text;
        } else if constexpr (Nullable<T>) {
            Read(Emplace(target));
        } else if constexpr (Map<T>) {
            target.clear();
            for (const JsonValue& member : Expect(JsonValue::Kind::Object).children)
                Enter(member).Read(target[Parse<typename T::key_type>(member.key)]);
        } else if constexpr (Collection<T>) {
            target.clear();
            for (const JsonValue& child : Expect(JsonValue::Kind::Array).children) {
                typename T::value_type element{};
                Enter(child).Read(element);
                target.insert(target.end(), std::move(element));
            }
        } else {
            Expect(JsonValue::Kind::Object);
            target.Fields(*this);
        }
    }

    template <class T>
    T Integer() const {
        const std::int64_t value = WholeNumber();
        if (!std::in_range<T>(value))
            Fail("The number is out of range");
        return static_cast<T>(value);
    }

    // A map key, or an enumerator's name.
    template <class T>
    T Parse(const std::string& text) const {
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else {
            if (const std::optional<int> number = ParseInt(text))
                return static_cast<T>(*number);
            if constexpr (std::is_enum_v<T>)
                if (const std::optional<T> named = ParseEnum<T>(text))
                    return *named;
            Fail("\"" + text + "\" is not a known value");
        }
    }

    RecordReader Enter(const JsonValue& child) const { return {child, _nulls, this}; }
    const JsonValue& Expect(JsonValue::Kind kind) const;
    std::int64_t WholeNumber() const;
    float Real() const;
    void NoteNull() const;
    std::string Path() const;
    [[noreturn]] void Fail(const std::string& problem) const;

    const JsonValue& _value;
    NullMembers* _nulls;
    const RecordReader* _parent;
};

} // namespace detail

template <class T>
std::string ToJson(const T& record, JsonStyle style = JsonStyle::Compact) {
    JsonWriter out(style);
    detail::RecordWriter(out).Write(record);
    return out.Take();
}

// Throws JsonError when the text is not JSON or does not fit the record.
template <class T>
T FromJson(std::string_view text, NullMembers* nulls = nullptr) {
    T record{};
    const JsonValue document = JsonValue::Parse(text);
    detail::RecordReader(document, nulls).Read(record);
    return record;
}

} // namespace engine
