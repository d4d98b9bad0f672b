/*
 * Turns an expression tree into a flat JSON list for a stack machine: operands come first, and
 * what consumes them follows. Along the way it notes in the compiled story which definitions lead
 * to which, and which ones `seen` asks about. Declared temporaries are remembered from one
 * assignment to the next, so statements must be emitted in source order. A name or form that does
 * not fit throws a Mistake.
 */
#include "storyc/ExpressionEmitter.h"

#include "storyc/Vocabulary.h"

#include <fnmatch.h>

namespace storyc {

namespace {

using Kind = Expression::Kind;

// These are looked up ahead of the script's functions, so a function with one of these names could
// not be called.
const Words BuiltInOperators = {"count", "first", "exists"};

// A bare string in the code is an operator, so texts and lists are wrapped: 5 stays 5, but the
// text "join" becomes {"value": "join"}.
Json Literal(const story::Value& value) {
    const Json json = value.ToJson();
    return value.IsText() || value.IsList() ? Json{{"value", json}} : json;
}

const char* KindName(Definition::Kind kind) {
    return kind == Definition::Kind::Knot ? "knot" : kind == Definition::Kind::Sub ? "sub-scene" : "function";
}

void RequireForm(const Definition& definition, Definition::Kind kind, size_t arguments) {
    if (definition.kind != kind)
        throw Mistake("{} is a {}, not a {}", definition.name, KindName(definition.kind), KindName(kind));
    if (definition.parameters.size() != arguments)
        throw Mistake("{} takes {} argument(s), not {}", definition.name, definition.parameters.size(), arguments);
}

} // namespace

void ExpressionEmitter::Emit(const Expression& expression, Json& code) {
    switch (expression.kind) {
    case Kind::Literal:
        return code.push_back(Literal(expression.value));
    case Kind::Name:
        return EmitName(expression.name, code);
    case Kind::KnotName:
        _output.references[_definition.name].insert(Require(expression.name).name);
        return code.push_back(Literal(expression.name));
    case Kind::Text:
    case Kind::List:
        // Starts from an empty text or list and adds one operand at a time: a and b give "", a,
        // join, b, join. With no operands, the empty value itself is the result.
        code.push_back(expression.kind == Kind::Text ? Literal("") : Literal(story::List()));
        for (const Expression& operand : expression.operands) {
            Emit(operand, code);
            code.push_back(expression.kind == Kind::Text ? "join" : "+");
        }
        return;
    case Kind::Operator:
        for (const Expression& operand : expression.operands)
            Emit(operand, code);
        return code.push_back(expression.name);
    case Kind::Call:
        return EmitCall(expression, code);
    case Kind::Conditional:
        return EmitConditional(expression, code);
    }
}

bool ExpressionEmitter::IsTemporary(const std::string& name) const {
    return std::ranges::count(temporaries, name) > 0;
}

// Temporaries and variables are read by the same instruction. An item's name stands for itself, as
// a literal.
void ExpressionEmitter::EmitName(const std::string& name, Json& code) const {
    if (IsTemporary(name) || _script.variables.contains(name))
        code.push_back({{"VAR?", name}});
    else if (_script.itemOrigins.contains(name))
        code.push_back(Literal(name));
    else
        throw Mistake("unknown variable '{}'", name);
}

void ExpressionEmitter::EmitCall(const Expression& call, Json& code) {
    // The operand is a name to be noted, not a value, so it is never emitted. Compile uses the
    // counted names to switch on counting once all knots are done.
    if (call.name == "seen") {
        if (call.operands.size() != 1 || call.operands.front().kind != Kind::Name)
            throw Mistake("'seen' takes the name of a knot");
        _output.counted.insert(Require(call.operands.front().name).name);
        return code.push_back({{"visits", call.operands.front().name}});
    }
    for (const Expression& argument : call.operands)
        Emit(argument, code);
    if (Has(BuiltInOperators, call.name)) {
        if (call.operands.size() != 1)
            throw Mistake("'{}' takes one argument", call.name);
        return code.push_back(call.name);
    }
    if (!_script.Find(call.name))
        throw Mistake("unknown function '{}'", call.name);
    RequireForm(Require(call.name), Definition::Kind::Function, call.operands.size());
    _output.references[_definition.name].insert(call.name);
    code.push_back({{"f()", call.name}});
}

// Both branches are built apart because the jumps need their lengths. The first branch ends with a
// skip over the second, and skipUnless counts that skip too: with one instruction in each branch
// the code is condition, skipUnless 2, a, skip 1, b. The distances are relative, so a nested
// conditional can be moved as it is.
void ExpressionEmitter::EmitConditional(const Expression& conditional, Json& code) {
    Json then = Json::array();
    Json otherwise = Json::array();
    Emit(conditional.operands[0], code);
    Emit(conditional.operands[1], then);
    Emit(conditional.operands[2], otherwise);
    then.push_back({{"skip", otherwise.size()}});
    code.push_back({{"skipUnless", then.size()}});
    code.insert(code.end(), then.begin(), then.end());
    code.insert(code.end(), otherwise.begin(), otherwise.end());
}

const Definition& ExpressionEmitter::Require(const std::string& name) const {
    const Definition* definition = _script.Find(name);
    if (!definition)
        throw Mistake("unknown knot '{}'", name);
    return *definition;
}

// Leaves the target's name on the stack and checks as much of it as is known now: a plain name
// exactly, a partly computed one by pattern, a wholly computed one not at all.
void ExpressionEmitter::EmitTarget(const Expression& target, Definition::Kind kind, size_t arguments, Json& code) {
    Emit(target, code);
    auto& references = _output.references[_definition.name];
    if (target.IsPlainText()) {
        references.insert(target.Wording());
        return RequireForm(Require(target.Wording()), kind, arguments);
    }
    // A name that is computed whole got into its variable through `@`, which was noted there.
    if (target.Wording().empty())
        return;

    const std::string pattern = target.Wording("*");
    std::vector<std::string> matches;
    for (const auto& [name, candidate] : _script.definitions)
        if (candidate.kind == kind && candidate.parameters.size() == arguments &&
            fnmatch(pattern.c_str(), name.c_str(), 0) == 0)
            matches.push_back(name);
    if (matches.empty())
        throw Mistake("unknown knot: no {} with {} parameter(s) is named like {}", KindName(kind), arguments, pattern);
    // Which match is meant shows only in play, so all of them count as references.
    references.insert(matches.begin(), matches.end());

    // A name computed from an actor code must exist for every actor who visits.
    const size_t star = pattern.find('*');
    // With two or more gaps, it is not clear which part of a name fills which.
    if (star != pattern.rfind('*'))
        return;
    // Cuts out what stands in place of the star: for A_*_B and A_xyz_B that is 7 - 5 + 1 = 3
    // characters from position 2, "xyz".
    const auto filling = [&](const std::string& name) { return name.substr(star, name.size() - pattern.size() + 1); };
    if (std::ranges::none_of(matches, [&](const std::string& name) { return Has(ActorCodes, filling(name)); }))
        return;
    for (const Visit& visit : _script.visits)
        if (std::ranges::none_of(matches, [&](const std::string& name) { return filling(name) == visit.actor; }))
            throw Mistake("{} visits on day {}, but there is no {} {}{}{}", visit.actor, visit.day, KindName(kind),
                          pattern.substr(0, star), visit.actor, pattern.substr(star + 1));
}

void ExpressionEmitter::EmitAssignment(const Assignment& assignment, Json& code) {
    const std::string& name = assignment.name;
    // The value comes before the declaration takes effect, so a new temporary cannot be used in
    // its own first value.
    Emit(assignment.value, code);
    if (assignment.declares) {
        // A temporary may not share a name with a variable or an item, so the lookups in EmitName
        // and below stay unambiguous.
        if (IsTemporary(name) || _script.variables.contains(name) || _script.itemOrigins.contains(name))
            throw Mistake("'{}' is already declared", name);
        temporaries.push_back(name);
    }
    if (!IsTemporary(name) && !_script.variables.contains(name))
        throw Mistake("unknown variable '{}'", name);
    code.push_back({{IsTemporary(name) ? "temp=" : "VAR=", name}});
}

} // namespace storyc
