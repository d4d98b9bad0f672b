/*
 * Plays a program line by line for a host. Continue runs an Interpreter until the line ends,
 * answers its host calls from the bindings in between, and then looks ahead so that choices or the
 * end show up with the line before them. Once the state is waiting, Choose moves it on; JumpTo and
 * LoadState replace the place of play altogether. A flag raised during Continue keeps callbacks
 * from making such moves, and faults halt the story and go to OnError, or are thrown if it is not
 * set.
 */
#include "story/Story.h"

#include "story/Interpreter.h"

#include <fmt/core.h>

namespace story {

namespace {

// Lowers the flag on every way out of Continue, including exceptions from the host, which would
// otherwise leave the story locked for good.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    ~RaisedFlag() { _flag = false; }

private:
    bool& _flag;
};

} // namespace

Story::Story(std::string_view json) : Story(std::make_shared<const Program>(json)) {}

Story::Story(std::shared_ptr<const Program> program) : _program(std::move(program)), _state(std::make_unique<State>()) {
    // The start of the root is not counted as a visit, since Arrive is not called.
    _state->RestartAt({&_program->Root(), 0});
}

Story::~Story() = default;

// Binding a name again replaces the earlier binding. This must not happen during a callback,
// because CallHost is then running a function stored in this map.
void Story::BindProcedure(const std::string& name, size_t argumentCount, std::function<void(Arguments)> procedure) {
    RequireIdle();
    _bindings[name] = {.argumentCount = argumentCount, .procedure = std::move(procedure)};
}

void Story::BindFunction(const std::string& name, size_t argumentCount, std::function<Value(Arguments)> function) {
    RequireIdle();
    _bindings[name] = {.argumentCount = argumentCount, .function = std::move(function)};
}

bool Story::CanContinue() const {
    return _state->CanContinue();
}

std::string Story::Continue() {
    RequireIdle();
    if (!CanContinue())
        throw StoryError("剧情无法继续");

    // Raised only after RequireIdle has passed: a nested Continue that got this far would lower
    // the flag while the outer one is still running.
    const RaisedFlag continuing(_continuing);
    Interpreter interpreter(*_program, *_state);
    if (RunLine(interpreter))
        LookAhead();
    // After a fault that OnError has taken, the text and tags collected up to it are still
    // delivered.
    _tags = interpreter.Tags();
    return interpreter.Text();
}

// Whether the line ended with a line break, as opposed to choices, the end or a fault.
bool Story::RunLine(Interpreter& interpreter) {
    // The same interpreter resumes after each host call, so its text grows into one line. A failed
    // host call halts the state, which ends the loop.
    while (CanContinue()) {
        try {
            if (const auto stop = interpreter.Run(); stop != Interpreter::Stop::HostCall)
                return stop == Interpreter::Stop::LineEnd;
        } catch (const Interpreter::RanOutOfContent& error) {
            // This type derives from StoryError, so it has to be caught first to be reported as
            // the author's error.
            Fail(error.what(), ErrorType::Author);
            return false;
        } catch (const StoryError& error) {
            Fail(error.what(), ErrorType::Error);
            return false;
        }
        // Outside the try block, so that whatever the host throws reaches the caller as it is.
        CallHost(interpreter);
    }
    return false;
}

void Story::CallHost(Interpreter& interpreter) {
    const Element& call = interpreter.HostCall();
    const auto found = _bindings.find(call.text);
    // A binding with another number of arguments is treated like none at all.
    if (found == _bindings.end() || found->second.argumentCount != call.count)
        return Fail(fmt::format("没有绑定带 {} 个参数的外部函数 {}", call.count, call.text), ErrorType::Error);

    const Binding& binding = found->second;
    const std::vector<Value> arguments = interpreter.HostArguments();
    // A function must run first, because its result completes the call. If it throws, the call
    // stays uncompleted.
    if (binding.function)
        return interpreter.CompleteHostCall(binding.function(arguments));
    // A procedure has no result to wait for, so the call is completed first. The state is then
    // already past it if the procedure throws or saves the story.
    interpreter.CompleteHostCall({});
    binding.procedure(arguments);
}

// Tries the way ahead on a copy of the state, and takes it only when it leads silently to choices or to the end.
void Story::LookAhead() {
    // Without this, the host would need one more Continue, giving an empty line, before it saw the
    // choices or the end. A host call ahead also stops the scout, and the copy is dropped, so no
    // callback runs early.
    State ahead = *_state;
    Interpreter scout(*_program, ahead);
    try {
        if (scout.Run() == Interpreter::Stop::Halted && scout.Text().empty() && scout.Tags().empty())
            *_state = std::move(ahead);
    } catch (const StoryError&) {
        // The line before the fault is still delivered; the next Continue meets the fault again and reports it.
    }
}

void Story::Fail(const std::string& message, ErrorType type) {
    // The path must be read before Halt clears the frames it comes from.
    const std::string located = fmt::format("{}（{}）", message, CurrentPath());
    _state->Halt();
    if (!OnError)
        throw StoryError(located);
    OnError(located, type);
}

// Guards whatever changes the place of play or the bindings. Get, Set and SaveState do not call
// it, so callbacks may use them.
void Story::RequireIdle() const {
    if (_continuing)
        throw StoryError("剧情正在执行，不能从回调中改变它的进度");
}

// Choices can exist before the state is waiting for one, and stay hidden until then. The shared
// empty list gives the reference something to point to.
const std::vector<Choice>& Story::CurrentChoices() const {
    static const std::vector<Choice> None;
    return _state->waiting ? _state->choices : None;
}

void Story::Choose(int index) {
    RequireIdle();
    // Checked against CurrentChoices, so that no index is valid while the story is not waiting.
    if (index < 0 || index >= std::ssize(CurrentChoices()))
        throw StoryError(fmt::format("没有第 {} 个选项", index));
    // The target is read from the choice, so this has to come before the choices are cleared. If
    // the path is not found, they are still there.
    Arrive(*_state, _program->Locate(_state->choices[index].targetPath));
    _state->choices.clear();
    _state->waiting = false;
}

std::string Story::CurrentPath() const {
    return _state->frames.empty() ? "" : _state->frames.back().position.Path();
}

void Story::JumpTo(std::string_view path) {
    RequireIdle();
    // Looked up first, so that an unknown path throws before the current place is given up.
    const Position target = _program->Locate(path);
    _state->RestartAt(target);
    // Arrive needs a frame to move, which RestartAt has just made; it is called to count the
    // visit.
    Arrive(*_state, target);
}

bool Story::Declares(std::string_view variable) const {
    return _program->InitialVariables().contains(variable);
}

Value Story::Get(std::string_view variable) const {
    return _state->Variable(*_program, variable);
}

void Story::Set(std::string_view variable, Value value) {
    _state->SetVariable(*_program, variable, std::move(value));
}

ListItem Story::Item(std::string_view name) const {
    return _program->Item(name);
}

std::string Story::SaveState() const {
    return _state->ToJson();
}

void Story::LoadState(std::string_view json) {
    RequireIdle();
    std::vector<std::string> dropped;
    *_state = State::FromJson(*_program, json, dropped);
    // The tags belong to a line of the story that was just replaced.
    _tags.clear();
    if (OnError)
        for (const std::string& name : dropped)
            OnError("存档中的剧情变量已不存在：" + name, ErrorType::Warning);
}

} // namespace story
