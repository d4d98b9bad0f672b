/*
 * Runs the compiled story element by element on a State that holds the value stack, call frames,
 * visit counts and open choices. Run goes on until a line ends, the host is needed or the story
 * halts, and tells its caller which. On a host call the position stays on the element; the caller
 * reads HostCall and HostArguments and must pass a result to CompleteHostCall before running on.
 * Text goes to _text, or to the innermost capture while a string or tag is open.
 */
#include "story/Interpreter.h"

#include "story/Operators.h"

#include <limits>

namespace story {

namespace {

// Turns a story loop that never finishes a line into an error instead of a hang.
constexpr int MaxStepsPerLine = 200'000;
constexpr size_t MaxCallDepth = 200;

void CountVisit(State& state, const std::string& path) {
    int& count = state.visits[path];
    // Stays at the maximum, since overflowing a signed int is undefined.
    if (count < std::numeric_limits<int>::max())
        ++count;
}

} // namespace

void Arrive(State& state, Position position) {
    state.frames.back().position = position;
    // Only arriving at the first element is a visit; landing at index 3 of a counted container is
    // not.
    if (position.index == 0 && position.container->countsVisits)
        CountVisit(state, position.container->path);
}

Interpreter::Stop Interpreter::Run() {
    while (_state.CanContinue()) {
        if (++_steps > MaxStepsPerLine)
            throw StoryError("剧情在一行之内循环过久");
        const Element* element = Advance();
        if (!element)
            continue;
        if (element->op == Op::CallHost) {
            // Called for its check alone: it throws if arguments are missing, so the host methods
            // can rely on them.
            Top(element->count);
            return Stop::HostCall;
        }
        // Moves on before the element runs. Jumps then overwrite the position, skips count from
        // the next element, and a call comes back to the element after it.
        ++Here().index;
        // Inside a capture a line break is part of the collected text and ends no line.
        if (element->op == Op::LineBreak && _captures.empty())
            return Stop::LineEnd;
        Execute(*element);
    }
    return Stop::Halted;
}

// The element at the current position, or none when the position had to leave a finished container first.
const Element* Interpreter::Advance() {
    Position& here = Here();
    if (here.index < here.container->content.size())
        return &here.container->content[here.index];
    // Leaving a nested container takes a step of its own. At an outermost end, open choices make
    // the story wait; with none it has nowhere to go.
    if (here.container->after.container)
        here = here.container->after;
    else if (!_state.choices.empty())
        _state.waiting = true;
    else
        throw RanOutOfContent("剧情走到了尽头，却没有去向");
    return nullptr;
}

void Interpreter::Execute(const Element& element) {
    switch (element.op) {
    case Op::Text:
        return Write(element.text);
    case Op::LineBreak:
        return Write("\n");
    case Op::Print:
        return Write(Pop().Printed());
    case Op::BeginString:
    case Op::BeginTag:
        // Strings and tags share one stack of captures; the closing element decides where the text
        // goes.
        return _captures.push_back("");
    case Op::EndString:
        return _state.stack.push_back(EndCapture());
    case Op::EndTag:
        return _tags.push_back(EndCapture());

    case Op::Push:
        return _state.stack.push_back(element.value);
    case Op::Pop:
        Pop();
        return;
    case Op::Operator:
        return Apply(*element.operation);
    case Op::Read:
        return _state.stack.push_back(Read(element.text));
    case Op::SetVariable:
        return _state.SetVariable(_program, element.text, Pop());
    case Op::SetTemporary:
        // The right side is evaluated first, so on an empty stack Pop throws before an entry is
        // made.
        _state.frames.back().temporaries[element.text] = Pop();
        return;
    case Op::Visits:
        return _state.stack.push_back(Visits(element.text));

    case Op::Enter:
        return Arrive(_state, {element.child.get(), 0});
    case Op::Skip:
        return Skip(element.count);
    case Op::SkipUnless:
        // A true value skips 0 elements, so the flow simply continues.
        return Skip(Pop().AsBool() ? 0 : element.count);
    case Op::Divert:
        return Arrive(_state, _program.Locate(element.text));
    case Op::Goto: {
        // The path is popped and located before RestartAt changes the state.
        const Position target = _program.Locate(Pop().AsText());
        _state.RestartAt(target);
        return Arrive(_state, target);
    }
    case Op::Call:
        return Call(element.text);
    case Op::CallNamed:
        return Call(Pop().AsText());
    case Op::Return:
        return Return();
    case Op::Choice:
        return Offer(element);
    case Op::Wait:
        // With no choices on offer the flow goes on to the next element.
        _state.waiting = !_state.choices.empty();
        return;
    case Op::End:
        return _state.Halt();

    case Op::Nothing:
    case Op::CallHost:
        return;
    }
}

// Only meaningful after Run returned HostCall, while the position still rests on that element.
const Element& Interpreter::HostCall() const {
    const Position& here = _state.frames.back().position;
    return here.container->content[here.index];
}

std::vector<Value> Interpreter::HostArguments() const {
    const auto arguments = Top(HostCall().count);
    return {arguments.begin(), arguments.end()};
}

void Interpreter::CompleteHostCall(Value result) {
    // The arguments stay on the stack until now: five values with two arguments become four. The
    // count must be read before the index moves.
    _state.stack.resize(_state.stack.size() - HostCall().count);
    _state.stack.push_back(std::move(result));
    ++Here().index;
}

void Interpreter::Write(const std::string& text) {
    std::string& written = _captures.empty() ? _text : _captures.back();
    if (written.size() + text.size() > MaxTextBytes)
        throw StoryError("文本过长");
    written += text;
}

std::string Interpreter::EndCapture() {
    if (_captures.empty())
        throw StoryError("字符串或标签没有开头");
    std::string captured = std::move(_captures.back());
    _captures.pop_back();
    return captured;
}

// The span points into the stack, so it is good only until the next push or pop. After pushing 7
// and 2, Top(2) holds 7, then 2.
std::span<const Value> Interpreter::Top(size_t count) const {
    if (_state.stack.size() < count)
        throw StoryError("表达式缺少值");
    return std::span(_state.stack).last(count);
}

Value Interpreter::Pop() {
    Value value = Top(1).front();
    _state.stack.pop_back();
    return value;
}

void Interpreter::Apply(const Operator& operation) {
    // Computed before the arguments are removed, because the operator reads them in place.
    Value result = operation.apply(Top(operation.arity), _program);
    _state.stack.resize(_state.stack.size() - operation.arity);
    _state.stack.push_back(std::move(result));
}

const Value& Interpreter::Read(const std::string& name) const {
    // Temporaries of the current call hide variables of the same name; those of its callers are
    // not seen.
    const auto& temporaries = _state.frames.back().temporaries;
    const auto found = temporaries.find(name);
    return found != temporaries.end() ? found->second : _state.Variable(_program, name);
}

void Interpreter::Skip(size_t count) {
    // Landing exactly on the end is allowed, as Advance then leaves the container. At index 4 of
    // 6, skipping 2 works and 3 throws.
    if (Here().index + count > Here().container->content.size())
        throw StoryError("跳转越过了容器的末尾");
    Here().index += count;
}

void Interpreter::Call(const std::string& path) {
    if (_state.frames.size() >= MaxCallDepth)
        throw StoryError("调用层数过深：" + path);
    // Located before the frame is added. The caller's own frame already points past the call,
    // which is why Return only has to pop.
    const Position target = _program.Locate(path);
    _state.frames.emplace_back();
    Arrive(_state, target);
}

void Interpreter::Return() {
    // The bottom frame has to stay, since it holds the position of the story itself.
    if (_state.frames.size() < 2)
        throw StoryError("没有可以返回的调用");
    _state.frames.pop_back();
}

void Interpreter::Offer(const Element& choicePoint) {
    // The condition lies on top of the text. Both are popped even for a choice that is not
    // offered, or they would be left on the stack.
    const bool allowed = !choicePoint.conditional || Pop().AsBool();
    std::string text = Pop().AsText();
    const Container* target = _program.FindContainer(choicePoint.text);
    if (!target || target == &_program.Root())
        throw StoryError("找不到选项的去向：" + choicePoint.text);
    // Without a count, a once-only choice would never be seen as taken.
    if (choicePoint.once && !target->countsVisits)
        throw StoryError("一次性选项的去向没有计数：" + choicePoint.text);
    if (!allowed || (choicePoint.once && Visits(target->path) > 0))
        return;

    // Run has already moved past the choice point, so one is taken off to name the choice point
    // itself.
    const Position source{Here().container, Here().index - 1};
    _state.choices.push_back({std::move(text), static_cast<int>(_state.choices.size()), source.Path(), target->path});
}

int Interpreter::Visits(const std::string& path) const {
    if (const auto found = _state.visits.find(path); found != _state.visits.end())
        return found->second;
    // Called for its check of the path alone; the position it finds is dropped.
    _program.Locate(path);
    return 0;
}

} // namespace story
