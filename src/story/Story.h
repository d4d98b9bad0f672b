#pragma once

#include "story/Choice.h"
#include "story/StoryError.h"
#include "story/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace story {

class Interpreter;
class Program;
struct State;

enum class ErrorType { Author, Warning, Error };

// One playing of a compiled story: lines and choices come out, answers go in.
//
// A fault met while continuing ends the story and goes to OnError, or is thrown as StoryError when OnError is not set.
// Every other request that cannot be met throws StoryError and changes nothing.
class Story {
public:
    using Arguments = std::span<const Value>;

    explicit Story(std::string_view json);
    // Cheap: the program is shared, not copied.
    explicit Story(std::shared_ptr<const Program> program);
    ~Story();

    std::function<void(const std::string& message, ErrorType type)> OnError;

    // Each call of the host runs once, in story order, and never while the story looks ahead. An exception that it
    // throws leaves Continue. It may use variables and save the state, but not move the story. A state saved inside a
    // procedure goes on after the call; one saved inside a function asks for the result again.
    void BindProcedure(const std::string& name, size_t argumentCount, std::function<void(Arguments)> procedure);
    void BindFunction(const std::string& name, size_t argumentCount, std::function<Value(Arguments)> function);

    bool CanContinue() const;
    // Runs to the end of the next line and returns it without its line break. When nothing but choices or the end
    // follow the line, the story is there afterwards.
    std::string Continue();
    const std::vector<std::string>& CurrentTags() const { return _tags; }

    // Empty while the story can continue.
    const std::vector<Choice>& CurrentChoices() const;
    void Choose(int index);

    // The path of the next element; empty once the story is over.
    std::string CurrentPath() const;
    // Abandons all calls and choices, and goes on from the path.
    void JumpTo(std::string_view path);

    bool Declares(std::string_view variable) const;
    Value Get(std::string_view variable) const;
    void Set(std::string_view variable, Value value);
    // The item of that name in the story's list definitions.
    ListItem Item(std::string_view name) const;

    std::string SaveState() const;
    void LoadState(std::string_view json);

private:
    struct Binding {
        size_t argumentCount = 0;
        std::function<void(Arguments)> procedure;
        std::function<Value(Arguments)> function;
    };

    bool RunLine(Interpreter& interpreter);
    void CallHost(Interpreter& interpreter);
    void LookAhead();
    void Fail(const std::string& message, ErrorType type);
    void RequireIdle() const;

    std::shared_ptr<const Program> _program;
    std::unique_ptr<State> _state;
    std::map<std::string, Binding> _bindings;
    std::vector<std::string> _tags;
    bool _continuing = false;
};

} // namespace story
