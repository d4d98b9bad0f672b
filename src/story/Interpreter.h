#pragma once

#include "story/State.h"
#include "story/StoryError.h"

#include <span>

namespace story {

// Runs a program's elements on a state for the length of one line, and collects that line's text and tags.
// It never calls the host: it stops in front of a host call and leaves that to Story. Faults are thrown as StoryError.
class Interpreter {
public:
    enum class Stop { LineEnd, HostCall, Halted };

    // The flow reached the end of a knot with nowhere to go.
    struct RanOutOfContent : StoryError {
        using StoryError::StoryError;
    };

    Interpreter(const Program& program, State& state) : _program(program), _state(state) {}

    Stop Run();

    // After Stop::HostCall.
    const Element& HostCall() const;
    std::vector<Value> HostArguments() const;
    void CompleteHostCall(Value result);

    const std::string& Text() const { return _text; }
    const std::vector<std::string>& Tags() const { return _tags; }

private:
    Position& Here() { return _state.frames.back().position; }
    const Element* Advance();
    void Execute(const Element& element);

    void Write(const std::string& text);
    std::string EndCapture();
    Value Pop();
    std::span<const Value> Top(size_t count) const;
    void Apply(const Operator& operation);
    const Value& Read(const std::string& name) const;

    void Skip(size_t count);
    void Call(const std::string& path);
    void Return();
    void Offer(const Element& choicePoint);
    int Visits(const std::string& path) const;

    const Program& _program;
    State& _state;
    std::string _text;
    std::vector<std::string> _tags;
    std::vector<std::string> _captures; // the strings and tags being built, innermost last
    int _steps = 0;
};

// Moves the innermost call to a position, and counts the visit when that is the start of a container.
void Arrive(State& state, Position position);

} // namespace story
