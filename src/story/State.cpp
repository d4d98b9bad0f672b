/*
 * Keeps the state of play and converts it to and from JSON. Variables are held as differences from
 * the program's first values, so reads fall back on the program and writes drop whatever equals
 * the first value again. Loading fills a new State, first the calls, stack and choices, then
 * variables and visit counts, and checks paths and types against the program on the way. A State
 * therefore only makes sense together with the program it was played on.
 */
#include "story/State.h"

#include "story/StoryError.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace story {

namespace {

using Json = nlohmann::json;

// Loading demands exactly this number, so changing it makes existing saves unreadable.
constexpr int FormatVersion = 1;

const Value& InitialValue(const Program& program, std::string_view name) {
    const auto found = program.InitialVariables().find(name);
    if (found == program.InitialVariables().end())
        throw StoryError(fmt::format("找不到剧情变量：{}", name));
    return found->second;
}

// Starts from an object so that an empty map is written as {} and not null, which Members would
// refuse on loading.
Json WriteVariables(const Program::Variables& variables) {
    Json json = Json::object();
    for (const auto& [name, value] : variables)
        json[name] = value.ToJson();
    return json;
}

// A missing key or a value of another kind throws a JSON exception, which FromJson turns into a
// StoryError. The reference points into json.
const Json::object_t& Members(const Json& json, const char* key) {
    return json.at(key).get_ref<const Json::object_t&>();
}

const Json::array_t& Elements(const Json& json, const char* key) {
    return json.at(key).get_ref<const Json::array_t&>();
}

void ReadFlow(State& state, const Program& program, const Json& json) {
    for (const Json& saved : Elements(json, "frames")) {
        State::Frame& frame = state.frames.emplace_back();
        // A frame whose place is gone from the program makes the whole load fail.
        frame.position = program.Locate(saved.at("at").get<std::string>());
        for (const auto& [name, value] : Members(saved, "temporaries"))
            frame.temporaries[name] = Value::FromJson(value);
    }
    for (const Json& value : Elements(json, "stack"))
        state.stack.push_back(Value::FromJson(value));
    for (const Json& saved : Elements(json, "choices")) {
        // Indexes are not saved but given anew by order, which is how Choose looks choices up.
        const int index = static_cast<int>(state.choices.size());
        state.choices.push_back({saved.at("text"), index, saved.at("source"), saved.at("target")});
        // Called only for its exception, so that a vanished target is found now and not when the
        // player chooses.
        program.Locate(state.choices.back().targetPath);
    }
    state.waiting = json.at("waiting");
    // Choose moves the innermost frame to a choice's target, so a waiting state needs at least one
    // of each.
    if (state.waiting && (state.frames.empty() || state.choices.empty()))
        throw StoryError("剧情状态在等待不存在的选项");
}

void ReadMemory(State& state, const Program& program, const Json& json, std::vector<std::string>& dropped) {
    for (const auto& [name, saved] : Members(json, "variables")) {
        // A variable that the story no longer declares is left behind; one that it declares with another type would
        // be read back as its first value, which the rest of the state no longer agrees with.
        if (!program.InitialVariables().contains(name))
            dropped.push_back(name);
        else
            state.SetVariable(program, name, Value::FromJson(saved));
    }
    // Counts are taken over without looking up their paths, so those of removed containers stay.
    for (const auto& [path, count] : Members(json, "visits"))
        state.visits[path] = Value::FromJson(count).AsInt();
}

} // namespace

void State::Halt() {
    frames.clear();
    stack.clear();
    choices.clear();
    waiting = false;
}

// The position is a copy, so it survives Halt even if it came from one of the frames cleared
// there. No visit is counted; that takes a call to Arrive.
void State::RestartAt(Position position) {
    Halt();
    frames.push_back({position});
}

// The reference may point into changedVariables, so it must not be kept across SetVariable, which
// can erase the entry.
const Value& State::Variable(const Program& program, std::string_view name) const {
    const auto changed = changedVariables.find(name);
    return changed != changedVariables.end() ? changed->second : InitialValue(program, name);
}

// A variable's first value fixes its type. With a first value of 5, storing 7 adds an entry and
// storing 5 again removes it, so saves hold only real changes.
void State::SetVariable(const Program& program, std::string_view name, Value value) {
    const Value& initial = InitialValue(program, name);
    if (!value.HasTypeOf(initial))
        throw StoryError(fmt::format("类型错误：变量 {} 是{}，不能存入{}", name, initial.TypeName(), value.TypeName()));
    // Equal lists may still differ in their order, which `first` can tell.
    if (value.IsList() ? value.AsList().Items() == initial.AsList().Items() : value == initial)
        changedVariables.erase(std::string(name));
    else
        changedVariables[std::string(name)] = std::move(value);
}

std::string State::ToJson() const {
    Json json;
    json["version"] = FormatVersion;
    json["waiting"] = waiting;
    json["variables"] = WriteVariables(changedVariables);
    json["visits"] = visits;
    // Each key gets its own empty array, because loading expects arrays even where there is
    // nothing to save.
    json["frames"] = json["stack"] = json["choices"] = Json::array();
    for (const Frame& frame : frames)
        json["frames"].push_back({{"at", frame.position.Path()}, {"temporaries", WriteVariables(frame.temporaries)}});
    for (const Value& value : stack)
        json["stack"].push_back(value.ToJson());
    for (const Choice& choice : choices)
        json["choices"].push_back(
            {{"text", choice.text}, {"source", choice.sourcePath}, {"target", choice.targetPath}});
    return json.dump();
}

// Works on a separate State, so an exception leaves the caller's current one as it was, though
// names may already have been added to dropped.
State State::FromJson(const Program& program, std::string_view text, std::vector<std::string>& dropped) {
    try {
        const Json json = Json::parse(text);
        if (json.at("version") != FormatVersion)
            throw StoryError("不支持的剧情状态版本");
        State state;
        ReadFlow(state, program, json);
        ReadMemory(state, program, json, dropped);
        return state;
    } catch (const Json::exception& error) {
        throw StoryError(fmt::format("剧情状态格式错误：{}", error.what()));
    }
}

} // namespace story
