#pragma once

#include "storyc/ExpressionEmitter.h"

#include <span>

namespace storyc {

// Compiles one knot, sub-scene or function into its container, and files the rules and cues that name its elements.
//
// Lines and choice points stand directly in their block's container, where the game looks for them. Every other
// statement is a container of its own, and the block of each choice is a named container of the knot.
class KnotEmitter {
public:
    KnotEmitter(const Script& script, const Definition& definition, CompiledStory& output, Diagnostics& diagnostics)
        : _definition(definition), _output(output), _diagnostics(diagnostics),
          _expressions(script, definition, output) {}

    Json Emit();

private:
    // A container being filled.
    struct Draft {
        std::string path;
        Json code = Json::array();
        std::optional<Json> firstPlayerCheck; // the rule, among the statements directly in it

        std::string NextPath() const { return path + "." + std::to_string(code.size()); }
        Draft Inner() const { return {NextPath()}; }
        Json Closed(Json last = nullptr);
    };

    void EmitBody(Draft& knot);
    void EmitStatements(std::span<const Statement> statements, Draft& draft);
    void EmitBlock(const Block& block, Draft& draft);
    void EmitBranches(const Block& then, const Block& otherwise, Draft& draft);
    void Evaluate(const Expression& expression, Draft& draft, const char* then = nullptr);
    void MoveToPin(const std::string& pin, Draft& draft);

    void Emit(const Prose& prose, Draft& draft);
    void Emit(const Menu& menu, Draft& draft);
    void Emit(const If& branch, Draft& draft);
    void Emit(const Check& check, Draft& draft);
    void Emit(const Action& action, Draft& draft);
    void Emit(const Assignment& assignment, Draft& draft);
    void Emit(const Goto& jump, Draft& draft);
    void Emit(const Call& call, Draft& draft);
    void Emit(const Return& exit, Draft& draft);
    void Emit(const Offer& offer, Draft& draft);
    void Emit(const End& end, Draft& draft);

    void FileCue(const Prose& prose, const std::string& lineId);
    std::string EmitChoicePoint(const Option& option, const std::string& target, Draft& draft);
    void FileChoiceRule(const Option& option, const std::string& choiceId, const std::optional<Json>& check);

    const Definition& _definition;
    CompiledStory& _output;
    Diagnostics& _diagnostics;
    ExpressionEmitter _expressions;
    Json _choiceBlocks = Json::object();
    int _choiceCount = 0;
    Location _where;           // of the statement being compiled
    std::optional<Pose> _pose; // the one that lasts
};

} // namespace storyc
