#pragma once

#include "story/Value.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The compiled story in memory. In JSON a container is an array of elements, closed by null or by an object that holds
// its named containers and, under "#f", its flags. The comments below give each element's JSON form.
namespace story {

inline constexpr int CountVisitsFlag = 1;

enum class Op {
    // Output
    Text,        // "^text"
    LineBreak,   // "\n"
    Print,       // "out": pops a value into the text
    BeginString, // "str": text is collected instead of shown...
    EndString,   // "/str": ...and pushed as a value
    BeginTag,    // "#"
    EndTag,      // "/#"

    // Values
    Nothing,      // "nop"; also "ev" and "/ev", which only tell readers of the document where expressions are
    Push,         // 3, true, {"value": "text"}, {"value": ["PEOPLE.MY"]}
    Pop,          // "pop"
    Operator,     // "+", "==", "count", ...: see Operators.cpp
    Read,         // {"VAR?": name}: a temporary, or else a variable
    SetVariable,  // {"VAR=": name}
    SetTemporary, // {"temp=": name}
    Visits,       // {"visits": path}: how often a counted container was entered

    // Flow
    Enter,      // a nested array; at its end the flow goes on in its parent
    Skip,       // {"skip": n}: passes over the next n elements
    SkipUnless, // {"skipUnless": n}: the same when the popped value is false
    Divert,     // {"->": path}
    Goto,       // "goto": pops a path and goes there, leaving all calls
    Call,       // {"f()": path}: the arguments are on the stack
    CallNamed,  // "call": pops the path
    Return,     // "~ret": a result stays on the stack
    CallHost,   // {"x()": name, "exArgs": n}: always leaves one value
    Choice,     // {"*": path, "if": bool, "once": bool}: pops the condition, if it has one, then the text
    Wait,       // "wait": stops when there are choices to offer
    End,        // "end"
};

struct Container;
struct Operator;

// The place of the next element to run. The index may be one past the container's last element.
struct Position {
    const Container* container = nullptr;
    size_t index = 0;

    std::string Path() const;
};

struct Element {
    Op op = Op::Nothing;
    std::string text; // the text, name or path
    Value value;
    size_t count = 0; // of elements to skip, or of arguments
    bool conditional = false;
    bool once = false;
    const Operator* operation = nullptr;
    std::unique_ptr<Container> child;
};

struct Container {
    std::string path;
    Position after; // where the flow goes on at the end; nowhere for the root and for named containers
    bool countsVisits = false;
    std::vector<Element> content;
    std::map<std::string, std::unique_ptr<Container>, std::less<>> named;

    std::string PathOf(const std::string& step) const { return path.empty() ? step : path + "." + step; }
};

inline std::string Position::Path() const {
    return container ? container->PathOf(std::to_string(index)) : "";
}

} // namespace story
