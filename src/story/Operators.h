#pragma once

#include "story/Value.h"

#include <span>
#include <string_view>

namespace story {

class Program;

// A pure computation on the values at the top of the stack. It throws StoryError for operands it cannot take.
struct Operator {
    std::string_view name;
    size_t arity;
    Value (*apply)(std::span<const Value> operands, const Program& program);
};

const Operator* FindOperator(std::string_view name);

} // namespace story
