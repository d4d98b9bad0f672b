#pragma once

#include "storyc/CompiledStory.h"

namespace storyc {

// Compiles the expressions of one definition into stack code, and knows which names can be seen there. Throws Mistake.
// The code never holds a "^" text, so the game's rewriting neither announces nor hides any of it.
class ExpressionEmitter {
public:
    ExpressionEmitter(const Script& script, const Definition& definition, CompiledStory& output)
        : temporaries(definition.parameters), _script(script), _definition(definition), _output(output) {}

    void Emit(const Expression& expression, Json& code);
    // Pushes the name of a knot or sub-scene, and notes every definition that it may stand for.
    void EmitTarget(const Expression& target, Definition::Kind kind, size_t arguments, Json& code);
    void EmitAssignment(const Assignment& assignment, Json& code);

    std::vector<std::string> temporaries; // in scope now

private:
    bool IsTemporary(const std::string& name) const;
    void EmitName(const std::string& name, Json& code) const;
    void EmitCall(const Expression& call, Json& code);
    void EmitConditional(const Expression& conditional, Json& code);
    const Definition& Require(const std::string& name) const;

    const Script& _script;
    const Definition& _definition;
    CompiledStory& _output;
};

} // namespace storyc
