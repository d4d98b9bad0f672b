/*
 * Implements the operators a story can name as functions over a span of operands, all reached
 * through one table. FindOperator hands out a table entry, and its function is then called with
 * the operands, left one first, and the program, which turns an item's name into the item. The
 * functions index the span without checking its length, so the caller must supply as many operands
 * as the entry's arity.
 */
#include "story/Operators.h"

#include "story/Program.h"
#include "story/StoryError.h"

#include <fmt/core.h>

#include <functional>
#include <utility>

namespace story {

namespace {

using Operands = std::span<const Value>;

// Computes in 64 bits, where no sum, difference or product of two ints can overflow, and checks
// the range afterwards: 2147483647 + 1 becomes 2147483648 and is refused instead of wrapping.
template <class Operation>
Value Arithmetic(Operands operands, const Program&) {
    const int64_t result = Operation{}(int64_t{operands[0].AsInt()}, int64_t{operands[1].AsInt()});
    if (!std::in_range<int>(result))
        throw StoryError("整数溢出");
    return static_cast<int>(result);
}

template <class Operation>
Value Division(Operands operands, const Program& program) {
    // Integer division by zero is undefined in C++, so it must be caught before Operation runs.
    // Quotients round toward zero: -7 / 2 gives -3 and -7 % 2 gives -1.
    if (operands[1].AsInt() == 0)
        throw StoryError("除数为零");
    return Arithmetic<Operation>(operands, program);
}

template <class Comparison>
Value Compare(Operands operands, const Program&) {
    return Comparison{}(operands[0].AsInt(), operands[1].AsInt());
}

// Operands of different types are an error rather than unequal, so != throws for them too.
bool AreEqual(Operands operands) {
    if (!operands[0].HasTypeOf(operands[1]))
        throw StoryError(fmt::format("类型错误：无法比较{}与{}", operands[0].TypeName(), operands[1].TypeName()));
    return operands[0] == operands[1];
}

// Where list items are wanted, a text stands for the item of that name.
std::vector<ListItem> ItemsOf(const Value& value, const Program& program) {
    return value.IsList() ? value.AsList().Items() : std::vector{program.Item(value.AsText())};
}

Value Join(Operands operands, const Program&) {
    std::string text = operands[0].Printed() + operands[1].Printed();
    if (text.size() > MaxTextBytes)
        throw StoryError("文本过长");
    return text;
}

// The left operand picks the meaning: a text joins, so "5" + 3 gives "53", a list takes in items,
// and the rest is arithmetic. Items already in the list keep their place, and new ones go to the
// end.
Value Add(Operands operands, const Program& program) {
    if (operands[0].IsText())
        return Join(operands, program);
    if (!operands[0].IsList())
        return Arithmetic<std::plus<>>(operands, program);
    List list = operands[0].AsList();
    for (const ListItem& item : ItemsOf(operands[1], program))
        list.Add(item);
    return list;
}

Value Subtract(Operands operands, const Program& program) {
    if (!operands[0].IsList())
        return Arithmetic<std::minus<>>(operands, program);
    List list = operands[0].AsList();
    for (const ListItem& item : ItemsOf(operands[1], program))
        list.Remove(item);
    return list;
}

Value IsIn(Operands operands, const Program& program) {
    const List& list = operands[1].AsList();
    // The empty text is what `first` gives for an empty list, and is in no list.
    if (operands[0] == Value(""))
        return false;
    // Every item on the left must be in the list, so an empty list on the left gives true.
    return std::ranges::all_of(ItemsOf(operands[0], program), [&](const auto& item) { return list.Contains(item); });
}

Value First(Operands operands, const Program&) {
    const auto& items = operands[0].AsList().Items();
    return items.empty() ? std::string() : items.front().name;
}

constexpr Operator Operators[] = {
    {"+", 2, Add},
    {"-", 2, Subtract},
    {"*", 2, Arithmetic<std::multiplies<>>},
    {"/", 2, Division<std::divides<>>},
    {"%", 2, Division<std::modulus<>>},
    {"<", 2, Compare<std::less<>>},
    {"<=", 2, Compare<std::less_equal<>>},
    {">", 2, Compare<std::greater<>>},
    {">=", 2, Compare<std::greater_equal<>>},
    {"==", 2, [](Operands operands, const Program&) -> Value { return AreEqual(operands); }},
    {"!=", 2, [](Operands operands, const Program&) -> Value { return !AreEqual(operands); }},
    {"not", 1, [](Operands operands, const Program&) -> Value { return !operands[0].AsBool(); }},
    {"truth", 1, [](Operands operands, const Program&) -> Value { return operands[0].AsBool(); }},
    {"join", 2, Join},
    {"in", 2, IsIn},
    {"first", 1, First},
    {"count", 1, [](Operands operands, const Program&) -> Value { return int(operands[0].AsList().Items().size()); }},
    {"exists", 1,
     [](Operands operands, const Program& program) -> Value { return program.Find(operands[0].AsText()).has_value(); }},
};

} // namespace

// Gives null for an unknown name, which ReadWord turns into its own error. The pointer leads into
// the static table, so an Element can keep it.
const Operator* FindOperator(std::string_view name) {
    const auto found = std::ranges::find(Operators, name, &Operator::name);
    return found == std::end(Operators) ? nullptr : found;
}

} // namespace story
