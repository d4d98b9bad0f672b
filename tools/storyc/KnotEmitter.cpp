/*
 * Turns the statements of one definition into nested JSON arrays of stack code. Emit binds the
 * parameters, EmitBody chooses the containers, and EmitStatements sends each statement to the Emit
 * overload for its form, which appends to the Draft it is given. An element's id is its
 * container's path plus its index, so ids are read from NextPath just before the element is
 * pushed. Choice blocks gather in _choiceBlocks, which closes the knot's array.
 */
#include "storyc/KnotEmitter.h"

#include "narrative/DialogueData.h"
#include "narrative/StoryRewriting.h"
#include "story/Container.h"
#include "storyc/LineReader.h"

namespace storyc {

namespace {

constexpr int MaxPinIndex = 1000;

// Looks at the statement itself only: a pin inside an if, a check or an option's block is not
// found.
std::string FirstPin(const Statement& statement) {
    if (const auto* prose = statement.As<Prose>())
        return prose->pin;
    if (const auto* menu = statement.As<Menu>())
        for (const Option& option : menu->options)
            if (!option.pin.empty())
                return option.pin;
    return "";
}

std::string ParentOf(const std::string& path) {
    return path.substr(0, path.rfind('.'));
}

} // namespace

// The last element of a container is reserved for its named parts or flags, and is null without
// them. The code is moved out, so a draft is spent once closed.
Json KnotEmitter::Draft::Closed(Json last) {
    code.push_back(std::move(last));
    return std::move(code);
}

Json KnotEmitter::Emit() {
    Draft knot{_definition.name};
    // Call pushes the arguments first to last, so the last lies on top of the stack and is stored
    // first: parameters a, b give temp= b, then temp= a.
    for (auto name = _definition.parameters.rbegin(); name != _definition.parameters.rend(); ++name)
        knot.code.push_back({{"temp=", *name}});
    EmitBody(knot);
    if (_definition.kind == Definition::Kind::Sub)
        knot.code.push_back("~ret");
    return knot.Closed(std::move(_choiceBlocks));
}

// All that comes before a pinned element is folded into one container, so that any amount of it leaves room.
void KnotEmitter::EmitBody(Draft& knot) {
    const Block& block = _definition.block;
    const auto pinned = std::ranges::find_if(block, [](const Statement& s) { return !FirstPin(s).empty(); });
    const std::span before(block.begin(), pinned);
    const std::span rest(pinned, block.end());

    Draft inner = knot.Inner();
    // With no pin, pinned is the end iterator, and the short circuit keeps it from being
    // dereferenced. In a knot K without parameters, a first pin K.5 puts the earlier statements
    // into K.0 and the rest directly in K from index 1. A first pin K.0.5 folds them into K.0.0,
    // and the rest fills K.0 from index 1.
    if (rest.empty() || ParentOf(FirstPin(*pinned)) == knot.path) {
        EmitStatements(before, inner);
        knot.code.push_back(inner.Closed());
        return EmitStatements(rest, knot);
    }
    Draft folded = inner.Inner();
    EmitStatements(before, folded);
    inner.code.push_back(folded.Closed());
    EmitStatements(rest, inner);
    knot.code.push_back(inner.Closed());
}

void KnotEmitter::EmitStatements(std::span<const Statement> statements, Draft& draft) {
    for (const Statement& statement : statements) {
        // Prose, If and Check are not told their location, so they take it from here. Nested
        // statements overwrite it.
        _where = statement.where;
        _diagnostics.Guard(statement.where, [&] {
            const bool computes = statement.As<Assignment>() || statement.As<If>() || statement.As<Return>();
            if (_definition.kind == Definition::Kind::Function && !computes)
                throw Mistake("a function holds only let, set, if and return");
            std::visit([&](const auto& form) { Emit(form, draft); }, statement.form);
        });
    }
}

// Temporaries and poses that begin in a block end with it.
void KnotEmitter::EmitBlock(const Block& block, Draft& draft) {
    const auto temporaries = _expressions.temporaries;
    const auto pose = _pose;
    EmitStatements(block, draft);
    _expressions.temporaries = temporaries;
    _pose = pose;
}

void KnotEmitter::EmitBranches(const Block& then, const Block& otherwise, Draft& draft) {
    const auto emitBranch = [&](const Block& block) {
        Draft branch = draft.Inner();
        EmitBlock(block, branch);
        draft.code.push_back(branch.Closed());
    };
    // With an else the order is skipUnless 2, first branch, skip 1, second branch. A false
    // condition passes over the first branch and the skip behind it; a true one ends by skipping
    // the second branch.
    draft.code.push_back({{"skipUnless", otherwise.empty() ? 1 : 2}});
    emitBranch(then);
    if (otherwise.empty())
        return;
    draft.code.push_back({{"skip", 1}});
    emitBranch(otherwise);
}

void KnotEmitter::Evaluate(const Expression& expression, Draft& draft, const char* then) {
    draft.code.push_back("ev");
    _expressions.Emit(expression, draft.code);
    if (then)
        draft.code.push_back(then);
    draft.code.push_back("/ev");
}

void KnotEmitter::MoveToPin(const std::string& pin, Draft& draft) {
    if (pin.empty())
        return;
    if (ParentOf(pin) != draft.path)
        throw Mistake("the pin {} cannot be met: this element stands in {}", pin, draft.path);
    LineReader reader(std::string_view(pin).substr(pin.rfind('.') + 1));
    const int index = reader.Number();
    reader.ExpectEnd();
    // Padding can only move forward. In K.0 with 4 elements, pin K.0.7 adds three nops so that the
    // next element gets index 7, while K.0.3 is taken already and is refused. The upper limit
    // bounds the padding.
    if (index < std::ssize(draft.code) || index > MaxPinIndex)
        throw Mistake("the pin {} cannot be met: the first free place is {}", pin, draft.NextPath());
    draft.code.insert(draft.code.end(), index - draft.code.size(), "nop");
    _output.pins.insert(pin);
}

// A line has exactly one "^" text, whose path is its id. A computed line prints itself first and leaves that one empty.
void KnotEmitter::Emit(const Prose& prose, Draft& draft) {
    const bool hidden = dungeon::StoryRewriting::HidesText(_definition.name);
    if (hidden && !prose.text.IsPlainText())
        throw Mistake("a lens text cannot hold expressions");
    // Left without a name, the line would go to whoever spoke last.
    const std::string narrator = fmt::format("{}：", dungeon::Narrator);
    const Expression text = JoinText({Expression::Of(hidden || prose.namesSpeaker ? "" : narrator), prose.text});

    if (!text.IsPlainText()) {
        Draft printing = draft.Inner();
        Evaluate(text, printing, "out");
        draft.code.push_back(printing.Closed());
    }
    // The printing container takes an index of its own, so it must be in place before the padding
    // is counted. The ids below are read after both.
    MoveToPin(prose.pin, draft);
    if (!hidden) {
        _output.shownLines[draft.NextPath()] = _where;
        FileCue(prose, draft.NextPath());
    }
    draft.code.push_back("^" + (text.IsPlainText() ? text.Wording() : ""));
    draft.code.push_back("\n");
}

// A pose lasts until another replaces it or its block ends. Without a named actor it belongs to
// the line's speaker, or to the visitor when the line has none.
void KnotEmitter::FileCue(const Prose& prose, const std::string& lineId) {
    const std::string& speaker = prose.speakingActor;
    if (prose.pose) {
        _pose = prose.pose;
        if (_pose->actor.empty())
            _pose->actor = speaker.empty() ? _definition.visitor : speaker;
    }
    if (!_pose)
        return;
    const std::string& owner = _pose->actor.empty() ? speaker : _pose->actor;
    // A lasting pose is filed again for lines of its owner and for lines without a speaker, but a
    // line of someone else gets no cue.
    if (!prose.pose && !speaker.empty() && speaker != owner)
        return;

    const bool hide = _pose->name == "hide";
    _output.portraitCues[lineId] = {
        {"actor", owner}, {"pose", hide ? "" : _pose->name}, {"injury", _pose->name == "hurt"}, {"hide", hide}};
}

void KnotEmitter::Emit(const Menu& menu, Draft& draft) {
    std::vector<std::string> names;
    std::vector<std::string> choiceIds(menu.options.size());
    // The counter runs through the whole knot. In a first menu, two options take c-0 and c-1
    // before their blocks are compiled, so a menu nested in the first block starts at c-2.
    for (size_t i = 0; i < menu.options.size(); ++i) {
        // The migration of old saves tells by this prefix that a path lies inside a choice.
        names.push_back(fmt::format("c-{}", _choiceCount++));
        _diagnostics.Guard(menu.options[i].where, [&] {
            choiceIds[i] = EmitChoicePoint(menu.options[i], _definition.name + "." + names[i], draft);
        });
    }
    draft.code.push_back("wait");

    for (size_t i = 0; i < menu.options.size(); ++i) {
        const Option& option = menu.options[i];
        Draft block{_definition.name + "." + names[i]};
        EmitBlock(option.block, block);
        // Nothing is added to draft in this loop, so each block jumps to the same place, the
        // element after "wait".
        block.code.push_back({{"->", draft.NextPath()}});
        // The block must be compiled first, since only then is its first player check known.
        FileChoiceRule(option, choiceIds[i], block.firstPlayerCheck);
        _choiceBlocks[names[i]] = block.Closed(option.once ? Json{{"#f", story::CountVisitsFlag}} : Json());
    }
}

std::string KnotEmitter::EmitChoicePoint(const Option& option, const std::string& target, Draft& draft) {
    Draft operands = draft.Inner();
    // The text is pushed before the condition, which therefore lies on top when the choice point
    // runs.
    Evaluate(option.text, operands);
    Json point = {{"*", target}};
    if (option.condition) {
        Evaluate(*option.condition, operands);
        point["if"] = true;
    }
    if (option.once)
        point["once"] = true;
    draft.code.push_back(operands.Closed());

    MoveToPin(option.pin, draft);
    std::string choiceId = draft.NextPath();
    draft.code.push_back(point);
    return choiceId;
}

void KnotEmitter::FileChoiceRule(const Option& option, const std::string& choiceId, const std::optional<Json>& check) {
    // Without a check, credit or label there is nothing to file. Credit outranks the check's
    // attribute, yet kind and checkId still come from the check.
    if (!check && option.credit.empty() && option.label.empty())
        return;
    const auto ofCheck = [&](const char* field) { return check ? check->at(field).get<std::string>() : ""; };
    _output.playerChecks["choices"].push_back({
        {"choiceId", choiceId},
        {"attribute", option.credit.empty() ? ofCheck("attribute") : option.credit},
        {"kind", ofCheck("kind")},
        {"label", option.label},
        {"topic", option.isTopic ? option.text.Wording() : ""},
        {"checkId", ofCheck("checkId")},
        {"credit", !option.credit.empty()},
    });
}

void KnotEmitter::Emit(const If& branch, Draft& draft) {
    Draft own = draft.Inner();
    // The condition is compiled while _where still names this if; the branches change it.
    _diagnostics.Guard(_where, [&] { Evaluate(branch.condition, own); });
    EmitBranches(branch.then, branch.otherwise, own);
    draft.code.push_back(own.Closed());
}

void KnotEmitter::Emit(const Check& check, Draft& draft) {
    Draft own = draft.Inner();
    own.code.push_back("ev");
    _expressions.Emit(Expression::Of(check.kind), own.code);
    _expressions.Emit(check.actor.empty() ? Expression::Named("current_actor") : Expression::Of(check.actor), own.code);
    _diagnostics.Guard(_where, [&] { _expressions.Emit(check.bonus, own.code); });

    const bool isPlayers = !check.attribute.empty();
    // checkId is the path of the call element pushed below, so no element may be added to own
    // between this line and that push.
    const Json rule = {{"checkId", own.NextPath()},
                       {"kind", check.kind},
                       {"attribute", check.attribute},
                       {"actor", check.actor},
                       {"player", isPlayers}};
    _output.playerChecks["checks"].push_back(rule);
    // Only the first player check standing directly in an option's block reaches that option's
    // rule; checks inside branches land in drafts of their own.
    if (isPlayers && !draft.firstPlayerCheck)
        draft.firstPlayerCheck.emplace(rule);

    own.code.push_back({{"f()", dungeon::StoryRewriting::CheckKnot}});
    own.code.push_back("/ev");
    // A suspended check replays its whole step. Were a second check in that step, the first would take its dice.
    own.code.push_back("\n");
    EmitBranches(check.success, check.failure, own);
    draft.code.push_back(own.Closed());
}

void KnotEmitter::Emit(const Action& action, Draft& draft) {
    Draft own = draft.Inner();
    own.code.push_back("#");
    for (const Expression& piece : action.tag.Pieces()) {
        if (piece.IsPlainText())
            own.code.push_back("^" + piece.Wording());
        else
            Evaluate(piece, own, "out");
    }
    own.code.push_back("/#");
    draft.code.push_back(own.Closed());
}

void KnotEmitter::Emit(const Assignment& assignment, Draft& draft) {
    Draft own = draft.Inner();
    _expressions.EmitAssignment(assignment, own.code);
    draft.code.push_back(own.Closed());
}

void KnotEmitter::Emit(const Goto& jump, Draft& draft) {
    Draft own = draft.Inner();
    _expressions.EmitTarget(jump.target, Definition::Kind::Knot, 0, own.code);
    own.code.push_back("goto");
    draft.code.push_back(own.Closed());
}

void KnotEmitter::Emit(const Call& call, Draft& draft) {
    Draft own = draft.Inner();
    for (const Expression& argument : call.arguments)
        Evaluate(argument, own);
    _expressions.EmitTarget(call.target, Definition::Kind::Sub, call.arguments.size(), own.code);
    own.code.push_back("call");
    draft.code.push_back(own.Closed());
}

void KnotEmitter::Emit(const Return& exit, Draft& draft) {
    if (_definition.kind == Definition::Kind::Knot)
        throw Mistake("a knot has nowhere to return to");
    // One test covers both mistakes: a function without a value and a sub-scene with one.
    if (exit.value.has_value() != (_definition.kind == Definition::Kind::Function))
        throw Mistake("a function returns a value, and a sub-scene returns none");
    Draft own = draft.Inner();
    if (exit.value)
        Evaluate(*exit.value, own);
    own.code.push_back("~ret");
    draft.code.push_back(own.Closed());
}

// The game replaces the marker with its screen, and blanks what follows it up to the next "ev".
void KnotEmitter::Emit(const Offer&, Draft& draft) {
    // The path test keeps the offer out of branches, option blocks and the folded container ahead
    // of a pin. It also needs a knot without parameters, since their code would move the body away
    // from index 0.
    if (!dungeon::StoryRewriting::IsCommission(_definition.name) || draft.path != _definition.name + ".0")
        throw Mistake("'offer' belongs directly in a *_COMMISSION knot");
    // The empty ev pair ends the blanking at once, so that the statements after the offer survive.
    // With the marker at K.0.3, the decision path is K.0.7.
    draft.code.insert(draft.code.end(), {dungeon::StoryRewriting::CommissionMarker, "\n", "ev", "/ev"});
    _output.decisionPaths[_definition.name] = draft.NextPath();
    // The game may jump straight to the decision, and a jump forgets them.
    _expressions.temporaries.clear();
}

void KnotEmitter::Emit(const End&, Draft& draft) {
    draft.code.push_back("end");
}

} // namespace storyc
