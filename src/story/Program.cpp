/*
 * Turns a story's JSON into a tree of containers and resolves dotted paths to places in it. The
 * constructor reads the tree recursively, with ReadContainer handling arrays and ReadElement the
 * instructions and values between them, and then the first values of variables and the list items.
 * Lookups walk the finished tree one path step at a time. Positions point straight into the tree,
 * so the Program must outlive them.
 */
#include "story/Program.h"

#include "story/Operators.h"
#include "story/StoryError.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace story {

namespace {

using Json = nlohmann::json;

// Bounds the recursion of ReadContainer. The root has depth 0, so depth 200 is still accepted.
constexpr int MaxNesting = 200;

// The words that do nothing still become elements, because every element's index can be part of a
// path.
const std::map<std::string_view, Op> Commands = {
    {"\n", Op::LineBreak}, {"out", Op::Print}, {"str", Op::BeginString}, {"/str", Op::EndString},
    {"#", Op::BeginTag},   {"/#", Op::EndTag}, {"nop", Op::Nothing},     {"ev", Op::Nothing},
    {"/ev", Op::Nothing},  {"pop", Op::Pop},   {"goto", Op::Goto},       {"call", Op::CallNamed},
    {"~ret", Op::Return},  {"wait", Op::Wait}, {"end", Op::End},
};

// The objects that hold nothing but a name or a path.
constexpr std::pair<const char*, Op> NamingKeys[] = {
    {"VAR?", Op::Read},     {"VAR=", Op::SetVariable}, {"temp=", Op::SetTemporary},
    {"visits", Op::Visits}, {"->", Op::Divert},        {"f()", Op::Call},
};

// The caret is tested first, so that text can never be mistaken for an instruction: "^pop" prints
// "pop", while "pop" is a command.
Element ReadWord(const std::string& word) {
    if (word.starts_with('^'))
        return {.op = Op::Text, .text = word.substr(1)};
    if (const auto command = Commands.find(word); command != Commands.end())
        return {.op = command->second};
    if (const Operator* operation = FindOperator(word))
        return {.op = Op::Operator, .operation = operation};
    throw StoryError("无法识别的指令：" + word);
}

size_t ReadCount(const Json& json) {
    const int count = Value::FromJson(json).AsInt();
    // A negative count would turn into a huge one when converted to size_t.
    if (count < 0)
        throw StoryError("数量不能为负");
    return count;
}

// The first key recognized, in the order tested here, decides the element, and keys it does not
// use are ignored. The const operator[] must not be given a missing key, so each use follows a
// contains; exArgs goes through at, which throws when it is absent.
Element ReadObject(const Json& object) {
    for (const auto& [key, op] : NamingKeys)
        if (object.contains(key))
            return {.op = op, .text = object[key].get<std::string>()};
    if (object.contains("x()"))
        return {.op = Op::CallHost, .text = object["x()"].get<std::string>(), .count = ReadCount(object.at("exArgs"))};
    // Lets a string be pushed as a value, since a bare one is read as an instruction.
    if (object.contains("value"))
        return {.op = Op::Push, .value = Value::FromJson(object["value"])};
    if (object.contains("skip"))
        return {.op = Op::Skip, .count = ReadCount(object["skip"])};
    if (object.contains("skipUnless"))
        return {.op = Op::SkipUnless, .count = ReadCount(object["skipUnless"])};
    if (object.contains("*"))
        return {.op = Op::Choice,
                .text = object["*"].get<std::string>(),
                .conditional = object.value("if", false),
                .once = object.value("once", false)};
    // An empty object has no first key to name in the message.
    throw StoryError("无法识别的元素：" + (object.empty() ? "{}" : object.begin().key()));
}

Element ReadElement(const Json& json) {
    if (json.is_string())
        return ReadWord(json.get_ref<const std::string&>());
    if (json.is_object())
        return ReadObject(json);
    return {.op = Op::Push, .value = Value::FromJson(json)};
}

// Reads an array whose last entry is not content but an object of named containers, or null when
// there are none. The after position is where the parent goes on: for a child at index 2 it is
// index 3. Named containers get an empty one, since they do not lie in their parent's flow.
std::unique_ptr<Container> ReadContainer(const Json& json, std::string path, Position after, int depth) {
    // The test for emptiness must come before back() and before size() - 1 below, neither of which
    // works on an empty array.
    if (!json.is_array() || json.empty() || !(json.back().is_null() || json.back().is_object()))
        throw StoryError("容器格式错误：" + path);
    if (depth > MaxNesting)
        throw StoryError("容器嵌套过深");

    auto container = std::make_unique<Container>(Container{.path = std::move(path), .after = after});
    container->content.reserve(json.size() - 1);
    for (size_t i = 0; i + 1 < json.size(); ++i) {
        if (!json[i].is_array()) {
            container->content.push_back(ReadElement(json[i]));
            continue;
        }
        // Each round adds exactly one element, so i is also the child's index in content and its
        // path step. The parent's address can be stored already, because the Container stays on
        // the heap when its unique_ptr moves.
        auto child = ReadContainer(json[i], container->PathOf(std::to_string(i)), {container.get(), i + 1}, depth + 1);
        container->content.push_back({.op = Op::Enter, .child = std::move(child)});
    }
    // A null entry simply has no members to visit.
    for (const auto& [name, member] : json.back().items()) {
        if (name == "#f")
            container->countsVisits = (Value::FromJson(member).AsInt() & CountVisitsFlag) != 0;
        else
            container->named[name] = ReadContainer(member, container->PathOf(name), {}, depth + 1);
    }
    return container;
}

// A step counts as an index only when all of it is a number that fits: "12" does, while "12a" and
// "-1" are taken as names.
std::optional<size_t> AsIndex(std::string_view step) {
    size_t index = 0;
    const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
    if (error != std::errc() || end != step.data() + step.size())
        return std::nullopt;
    return index;
}

// Gives null for a missing name, an index past the end, and an element that is not a container.
const Container* Child(const Container& parent, std::string_view step) {
    if (const auto index = AsIndex(step))
        return *index < parent.content.size() ? parent.content[*index].child.get() : nullptr;
    const auto found = parent.named.find(step);
    return found == parent.named.end() ? nullptr : found->second.get();
}

} // namespace

// Only the root is required. JSON errors are rethrown as StoryError, so callers need to catch one
// type. Items are filed by bare name, so when two lists share a name, the list that sorts later
// provides the item.
Program::Program(std::string_view json) {
    try {
        const Json document = Json::parse(json);
        _root = ReadContainer(document.at("root"), "", {}, 0);
        if (document.contains("variables"))
            for (const auto& [name, value] : document["variables"].get_ref<const Json::object_t&>())
                _variables[name] = Value::FromJson(value);
        if (document.contains("lists"))
            for (const auto& [origin, names] : document["lists"].get_ref<const Json::object_t&>())
                for (const std::string& name : names.get<std::vector<std::string>>())
                    _items[name] = {origin, name};
    } catch (const Json::exception& error) {
        throw StoryError(fmt::format("剧情文件格式错误：{}", error.what()));
    }
}

// Takes one step per round, "a", "1" and "b" for "a.1.b", and stops at the first that leads
// nowhere. The empty path gives the root.
const Container* Program::FindContainer(std::string_view path) const {
    const Container* container = _root.get();
    while (container && !path.empty()) {
        const size_t dot = path.find('.');
        container = Child(*container, path.substr(0, dot));
        path = dot == path.npos ? "" : path.substr(dot + 1);
    }
    return container;
}

std::optional<Position> Program::Find(std::string_view path) const {
    const size_t dot = path.rfind('.');
    const std::string_view last = dot == path.npos ? path : path.substr(dot + 1);
    const Container* parent = FindContainer(dot == path.npos ? "" : path.substr(0, dot));
    if (!parent)
        return std::nullopt;
    // The index just past the last element is valid too, being the after position of a child that
    // comes last. With three elements, 0 to 3 are accepted and 4 is not.
    if (const auto index = AsIndex(last))
        return *index <= parent->content.size() ? std::optional(Position{parent, *index}) : std::nullopt;
    const Container* named = Child(*parent, last);
    return named ? std::optional(Position{named, 0}) : std::nullopt;
}

Position Program::Locate(std::string_view path) const {
    if (const auto position = Find(path))
        return *position;
    throw StoryError(fmt::format("找不到剧情路径：{}", path));
}

const ListItem& Program::Item(std::string_view name) const {
    const auto found = _items.find(name);
    if (found == _items.end())
        throw StoryError(fmt::format("找不到列表项：{}", name));
    return found->second;
}

} // namespace story
