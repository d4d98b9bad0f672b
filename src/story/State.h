#pragma once

#include "story/Choice.h"
#include "story/Program.h"

namespace story {

// Everything that changes while a story is played.
// Its JSON names places by path and holds only what differs from a fresh story, so it is small, and stays valid when
// other knots are edited or variables come and go.
struct State {
    struct Frame {
        Position position;
        Program::Variables temporaries;
    };

    std::vector<Frame> frames; // the calls in progress, innermost last; none once the story is over
    std::vector<Value> stack;
    std::vector<Choice> choices;
    bool waiting = false; // for one of the choices
    Program::Variables changedVariables;
    std::map<std::string, int, std::less<>> visits;

    bool CanContinue() const { return !frames.empty() && !waiting; }
    // Abandons all calls and choices. Variables and visit counts stay.
    void Halt();
    void RestartAt(Position position);

    // These throw StoryError for an undeclared variable, or a value of another type than its first.
    const Value& Variable(const Program& program, std::string_view name) const;
    void SetVariable(const Program& program, std::string_view name, Value value);

    std::string ToJson() const;
    // Throws StoryError, also for a saved variable of another type than the program's. Saved variables that the
    // program no longer has are dropped, and named in `dropped`.
    static State FromJson(const Program& program, std::string_view json, std::vector<std::string>& dropped);
};

} // namespace story
