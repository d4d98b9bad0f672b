/*
 * Carries story values between their typed form, their printed text and JSON. Every typed read
 * ends in Held, which throws with the wanted and the held type's names; AsBool alone first accepts
 * integers, texts and lists. FromJson and ToJson use the same forms, null for nothing and an array
 * for a list, so a saved value comes back with its type.
 */
#include "story/Value.h"

#include "story/StoryError.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace story {

namespace {

// Splits at the first dot, so "Colours.red.dark" gives the origin "Colours" and the name
// "red.dark".
ListItem ReadItem(const nlohmann::json& json) {
    const std::string text = json.is_string() ? json.get<std::string>() : "";
    const size_t dot = text.find('.');
    if (dot == std::string::npos)
        throw StoryError("列表项缺少来源：" + text);
    return {text.substr(0, dot), text.substr(dot + 1)};
}

// Unsigned numbers are tested on their own: read as int64_t, 18446744073709551615 would turn into
// -1 and pass.
bool FitsInt(const nlohmann::json& json) {
    if (json.is_number_unsigned())
        return std::in_range<int>(json.get<uint64_t>());
    return json.is_number_integer() && std::in_range<int>(json.get<int64_t>());
}

} // namespace

template <class T>
const T& Value::Held() const {
    if (const T* held = std::get_if<T>(&_held))
        return *held;
    // The empty T is wrapped in a Value only to get the wanted type's name.
    throw StoryError(fmt::format("类型错误：需要{}，得到{}", Value(T{}).TypeName(), TypeName()));
}

bool Value::AsBool() const {
    if (const int* number = std::get_if<int>(&_held))
        return *number != 0;
    if (IsText())
        return !AsText().empty();
    if (IsList())
        return !AsList().Items().empty();
    // Only a truth value or nothing gets this far, and nothing throws.
    return Held<bool>();
}

int Value::AsInt() const {
    return Held<int>();
}

const std::string& Value::AsText() const {
    return Held<std::string>();
}

const List& Value::AsList() const {
    return Held<List>();
}

std::string Value::Printed() const {
    if (const bool* truth = std::get_if<bool>(&_held))
        return *truth ? "true" : "false";
    if (const int* number = std::get_if<int>(&_held))
        return std::to_string(*number);
    // A value that holds nothing also goes this way, and AsText throws for it.
    if (!IsList())
        return AsText();

    std::string names;
    // Items named "red" and "blue" print as "red,blue", without their origins.
    for (const ListItem& item : AsList().Items())
        names += (names.empty() ? "" : ",") + item.name;
    return names;
}

const char* Value::TypeName() const {
    // The order must match the alternatives of _held, whose index picks the name.
    static constexpr std::array Names = {"空值", "真值", "整数", "文本", "列表"};
    return Names[_held.index()];
}

Value Value::FromJson(const nlohmann::json& json) {
    if (json.is_null())
        return {};
    if (json.is_boolean())
        return json.get<bool>();
    // A fraction or an integer beyond int matches no branch and ends in the throw below.
    if (FitsInt(json))
        return json.get<int>();
    if (json.is_string())
        return json.get<std::string>();
    if (!json.is_array())
        throw StoryError(fmt::format("无法识别的值（{}）", json.type_name()));

    List list;
    for (const auto& item : json)
        list.Add(ReadItem(item));
    return list;
}

nlohmann::json Value::ToJson() const {
    if (const bool* truth = std::get_if<bool>(&_held))
        return *truth;
    if (const int* number = std::get_if<int>(&_held))
        return *number;
    if (IsText())
        return AsText();
    if (!IsList())
        return nullptr;

    auto items = nlohmann::json::array();
    for (const ListItem& item : AsList().Items())
        items.push_back(item.origin + "." + item.name);
    return items;
}

} // namespace story
