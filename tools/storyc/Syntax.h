#pragma once

#include "story/Value.h"
#include "storyc/Diagnostics.h"

#include <map>
#include <optional>
#include <variant>

// A story as it was written, with the shared knots already made for each visit.
namespace storyc {

struct Expression {
    enum class Kind {
        Literal,     // value
        Name,        // name: a temporary, a variable or a list item
        KnotName,    // @name
        Text,        // operands, printed one after another
        List,        // operands
        Operator,    // name, operands
        Call,        // name, operands
        Conditional, // operands: the condition, then both results
    };

    Kind kind = Kind::Literal;
    std::string name;
    story::Value value;
    std::vector<Expression> operands;

    static Expression Of(story::Value value) { return {.value = std::move(value)}; }
    static Expression Named(std::string name) { return {.kind = Kind::Name, .name = std::move(name)}; }
    static Expression Apply(std::string operation, std::vector<Expression> operands) {
        return {.kind = Kind::Operator, .name = std::move(operation), .operands = std::move(operands)};
    }
    static Expression Either(Expression condition, Expression then, Expression otherwise) {
        return {.kind = Kind::Conditional, .operands = {std::move(condition), std::move(then), std::move(otherwise)}};
    }

    bool IsPlainText() const { return kind == Kind::Literal && value.IsText(); }
    // A text's pieces: plain texts and the expressions between them.
    std::vector<Expression> Pieces() const { return kind == Kind::Text ? operands : std::vector{*this}; }
    // A text with every expression in it replaced by the filler.
    std::string Wording(std::string_view filler = "") const {
        std::string wording;
        for (const Expression& piece : Pieces())
            wording += piece.IsPlainText() ? std::string_view(piece.value.AsText()) : filler;
        return wording;
    }
};

struct Statement;
using Block = std::vector<Statement>;

struct Pose {
    std::string name;  // one of Poses, or "hide"
    std::string actor; // empty when the line names none
};

struct Prose {
    Expression text;
    bool namesSpeaker = false;
    std::string speakingActor; // the code, when an adventurer speaks
    std::optional<Pose> pose;
    std::string pin;
};

struct Option {
    Location where;
    Expression text;
    std::optional<Expression> condition;
    bool once = false;
    bool isTopic = false;
    std::string credit;
    std::string label;
    std::string pin;
    Block block;

    bool AlwaysOffered() const { return !condition && !once; }
};

struct Menu {
    std::vector<Option> options;
};

struct If {
    Expression condition;
    Block then;
    Block otherwise;
};

struct Check {
    std::string kind;
    std::string attribute; // empty for the adventurer's own check
    std::string actor;
    Expression bonus = Expression::Of(0);
    Block success;
    Block failure;
};

struct Action {
    Expression tag;
};

struct Assignment {
    std::string name;
    Expression value;
    bool declares = false;
};

struct Goto {
    Expression target;
};

struct Call {
    Expression target;
    std::vector<Expression> arguments;
};

struct Return {
    std::optional<Expression> value;
};

struct Offer {};
struct End {};

struct Statement {
    Location where;
    std::variant<Prose, Menu, If, Check, Action, Assignment, Goto, Call, Return, Offer, End> form;

    template <class Form>
    const Form* As() const {
        return std::get_if<Form>(&form);
    }
};

struct Visit {
    Location where;
    std::string id;
    std::string actor;
    std::string title;
    std::string commission;
    std::string description;
    std::string objective;
    std::string payment;
    int day = 0;
    int order = 0;
    int monster = 0;
    int reward = 0;

    static constexpr int MaxPerDay = 10;
    // Saves hold contract ids, so a visit keeps its id when others are added.
    int ContractId() const { return (day - 1) * MaxPerDay + order; }
    std::string CommissionKnot() const { return id + "_COMMISSION"; }
};

struct Definition {
    enum class Kind { Knot, Sub, Function };

    Location where;
    Kind kind = Kind::Knot;
    std::string name;
    std::vector<std::string> parameters;
    std::string visitor; // the actor code, in a visit's knots
    Block block;
};

struct Script {
    std::map<std::string, Definition> definitions;
    std::vector<Visit> visits; // by day and order
    std::map<std::string, story::Value> variables;
    std::map<std::string, std::string> itemOrigins; // list item to the list that defines it

    const Definition* Find(const std::string& name) const {
        const auto found = definitions.find(name);
        return found == definitions.end() ? nullptr : &found->second;
    }
};

} // namespace storyc
