#pragma once

#include "storyc/Syntax.h"

namespace storyc {

// Reads the words, texts and expressions of one source line from left to right. Throws Mistake.
class LineReader {
public:
    // Inside a visit, `$` stands for its id and `visit.*` for its facts.
    explicit LineReader(std::string_view text, const Visit* visit = nullptr) : _rest(text), _visit(visit) {}

    bool AtEnd();
    void ExpectEnd();
    bool Sees(std::string_view symbol);
    bool Take(std::string_view symbol);
    void Expect(std::string_view symbol);
    bool TakeWord(std::string_view word);

    std::string Name();
    int Number();
    // The characters up to one of the stops or the line's end, trimmed.
    std::string Raw(std::string_view stops = "");
    // Likewise, but with escapes and {expressions}, and untrimmed.
    Expression Text(std::string_view stops = "");
    // A knot's name, in which parts may be computed.
    Expression Target();
    Expression ReadExpression();
    // Expressions between commas, up to and including the closing bracket.
    std::vector<Expression> ListUntil(std::string_view close);

    // Reads "[option, option]" when it comes next. `readOne` gets each option's first word and reads the rest.
    template <class ReadOne>
    void Options(ReadOne readOne) {
        if (!Take("["))
            return;
        do
            readOne(Name());
        while (Take(","));
        Expect("]");
    }

private:
    void SkipBlanks();
    std::string NameCharacters();
    [[noreturn]] void Unexpected(std::string_view wanted) const;

    Expression Disjunction();
    Expression Conjunction();
    Expression Negation();
    Expression Comparison();
    Expression Sum();
    Expression Product();
    Expression Operand();
    Expression NamedOperand();
    Expression VisitFact();
    std::optional<std::string> TakeAny(std::initializer_list<std::string_view> symbols);

    std::string_view _rest;
    const Visit* _visit;
    int _nesting = 0; // of the expressions being read
};

// Makes one text of the pieces, joining neighbouring plain ones.
Expression JoinText(const std::vector<Expression>& pieces);

} // namespace storyc
