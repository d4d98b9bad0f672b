/*
 * Reads one line of story text by recursive descent, consuming a view that shrinks from the front.
 * ReadExpression passes down through or, and, not, comparison, sum and product to single operands,
 * so that each level binds tighter than the one above it. Text and Target return to ReadExpression
 * for the parts in braces, and JoinText merges the pieces. What does not fit throws a Mistake, and
 * nothing already read is put back. The view owns no text, so the line must outlive the reader.
 */
#include "storyc/LineReader.h"

#include <charconv>
#include <utility>

namespace storyc {

namespace {

using Kind = Expression::Kind;

// Reading an expression recurses at each level of nesting, so a line that nests without end is refused before it can
// exhaust the stack. A pair of brackets takes three levels.
constexpr int MaxNesting = 300;

// Counts one level for as long as it lives, and gives it back also when an exception unwinds.
class Nested {
public:
    explicit Nested(int& nesting) : _nesting(nesting) {
        // Throwing before the increment keeps the count right, since no destructor runs for an
        // object whose constructor failed. Counted from zero, 99 nested pairs of brackets pass:
        // the innermost value needs 3 levels and each pair 3 more, which makes 300.
        if (_nesting == MaxNesting)
            throw Mistake("this expression nests too deeply");
        ++_nesting;
    }
    Nested(const Nested&) = delete;
    ~Nested() { --_nesting; }

private:
    int& _nesting;
};

bool IsDigit(char character) {
    // The cast is needed because std::isdigit is undefined for negative values, which bytes of
    // UTF-8 text can have.
    return std::isdigit(static_cast<unsigned char>(character));
}

bool IsNameCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_' || character == '$';
}

} // namespace

// The pieces "a", "", "b" and x become two, "ab" and x. A lone computed piece stays wrapped as
// Text, so that it is not mistaken for the bare value.
Expression JoinText(const std::vector<Expression>& pieces) {
    std::vector<Expression> joined;
    for (const Expression& text : pieces) {
        for (Expression& piece : text.Pieces()) {
            if (piece.IsPlainText() && piece.value.AsText().empty())
                continue;
            if (piece.IsPlainText() && !joined.empty() && joined.back().IsPlainText())
                joined.back().value = joined.back().value.AsText() + piece.value.AsText();
            else
                joined.push_back(std::move(piece));
        }
    }
    if (joined.empty())
        return Expression::Of("");
    if (joined.size() == 1 && joined.front().IsPlainText())
        return joined.front();
    return {.kind = Kind::Text, .operands = std::move(joined)};
}

void LineReader::SkipBlanks() {
    while (_rest.starts_with(' '))
        _rest.remove_prefix(1);
}

// Throws on both paths, so callers need no return after it.
void LineReader::Unexpected(std::string_view wanted) const {
    if (_rest.empty())
        throw Mistake("expected {} at the end of the line", wanted);
    throw Mistake("expected {} before '{}'", wanted, _rest);
}

bool LineReader::AtEnd() {
    SkipBlanks();
    return _rest.empty();
}

void LineReader::ExpectEnd() {
    if (!AtEnd())
        Unexpected("the end of the line");
}

bool LineReader::Sees(std::string_view symbol) {
    SkipBlanks();
    return _rest.starts_with(symbol);
}

bool LineReader::Take(std::string_view symbol) {
    if (!Sees(symbol))
        return false;
    _rest.remove_prefix(symbol.size());
    return true;
}

void LineReader::Expect(std::string_view symbol) {
    if (!Take(symbol))
        Unexpected(fmt::format("'{}'", symbol));
}

bool LineReader::TakeWord(std::string_view word) {
    // The character after the word must not continue a name: "order" does not yield "or". Sees
    // comes first because it drops the blanks that would shift the index.
    return Sees(word) && (_rest.size() == word.size() || !IsNameCharacter(_rest[word.size()])) && Take(word);
}

std::optional<std::string> LineReader::TakeAny(std::initializer_list<std::string_view> symbols) {
    for (const std::string_view symbol : symbols)
        if (Take(symbol))
            return std::string(symbol);
    return std::nullopt;
}

// Skips no blanks and may return an empty name, which Target relies on. With the visit id v7,
// "$_done" becomes "v7_done".
std::string LineReader::NameCharacters() {
    std::string name;
    for (; !_rest.empty() && IsNameCharacter(_rest.front()); _rest.remove_prefix(1)) {
        if (_rest.front() != '$')
            name += _rest.front();
        else if (_visit)
            name += _visit->id;
        else
            throw Mistake("'$' has a meaning only in a visit or a shared knot");
    }
    return name;
}

std::string LineReader::Name() {
    if (AtEnd() || !IsNameCharacter(_rest.front()) || IsDigit(_rest.front()))
        Unexpected("a name");
    return NameCharacters();
}

int LineReader::Number() {
    SkipBlanks();
    int number = 0;
    // from_chars accepts a minus but no plus, and reports a value beyond int as an error. It stops
    // at the first other character, so "7x" gives 7 and leaves "x" to the caller.
    const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
    if (error != std::errc())
        Unexpected("a number");
    _rest.remove_prefix(end - _rest.data());
    return number;
}

std::string LineReader::Raw(std::string_view stops) {
    SkipBlanks();
    const std::string_view raw = _rest.substr(0, _rest.find_first_of(stops));
    _rest.remove_prefix(raw.size());
    // When nothing is left, find_last_not_of gives npos, and adding 1 wraps it to 0, so the result
    // is empty.
    return std::string(raw.substr(0, raw.find_last_not_of(' ') + 1));
}

Expression LineReader::Text(std::string_view stops) {
    std::vector<Expression> pieces;
    std::string plain;
    // Blanks are kept, and the stop character is left for the caller. Stops inside braces or after
    // a backslash do not count, so "a{"b"}c" is read as one text.
    while (!_rest.empty() && stops.find(_rest.front()) == stops.npos) {
        const char character = _rest.front();
        _rest.remove_prefix(1);
        if (character == '{') {
            pieces.push_back(Expression::Of(std::exchange(plain, "")));
            pieces.push_back(ReadExpression());
            Expect("}");
        } else if (character == '}') {
            throw Mistake("'}}' closes nothing; write '\\}}' for the character itself");
        } else if (character == '\\' && !_rest.empty()) {
            plain += _rest.front();
            _rest.remove_prefix(1);
        } else {
            plain += character;
        }
    }
    pieces.push_back(Expression::Of(plain));
    return JoinText(pieces);
}

Expression LineReader::Target() {
    if (AtEnd() || !(IsNameCharacter(_rest.front()) || _rest.starts_with('{')))
        Unexpected("a knot's name");
    // Blanks may stand only before the target: "A_{x}_B" is read whole, whereas "A {x}" ends after
    // A.
    std::vector<Expression> pieces = {Expression::Of(NameCharacters())};
    while (_rest.starts_with('{')) {
        Expect("{");
        pieces.push_back(ReadExpression());
        Expect("}");
        pieces.push_back(Expression::Of(NameCharacters()));
    }
    return JoinText(pieces);
}

std::vector<Expression> LineReader::ListUntil(std::string_view close) {
    std::vector<Expression> list;
    if (Take(close))
        return list;
    // A comma demands another value, so a trailing one, as in "[1, ]", is refused.
    do
        list.push_back(ReadExpression());
    while (Take(","));
    Expect(close);
    return list;
}

Expression LineReader::ReadExpression() {
    const Nested nested(_nesting);
    Expression condition = Disjunction();
    if (!Take("?"))
        return condition;
    // Both results are read by full recursion, so a ? b : c ? d : e groups as a ? b : (c ? d : e).
    Expression then = ReadExpression();
    Expect(":");
    return Expression::Either(std::move(condition), std::move(then), ReadExpression());
}

// `or` and `and` become conditionals, so that their right side runs only when it is needed.
Expression LineReader::Disjunction() {
    // a or b becomes a ? true : truth(b), and each further "or" takes the whole result so far as
    // its condition.
    Expression left = Conjunction();
    while (TakeWord("or"))
        left = Expression::Either(std::move(left), Expression::Of(true), Expression::Apply("truth", {Conjunction()}));
    return left;
}

Expression LineReader::Conjunction() {
    Expression left = Negation();
    while (TakeWord("and"))
        left = Expression::Either(std::move(left), Expression::Apply("truth", {Negation()}), Expression::Of(false));
    return left;
}

Expression LineReader::Negation() {
    const Nested nested(_nesting);
    // Negation stands above comparison, so not a == b negates the whole comparison.
    return TakeWord("not") ? Expression::Apply("not", {Negation()}) : Comparison();
}

Expression LineReader::Comparison() {
    Expression left = Sum();
    // Longer symbols come first, or "<=" would be taken as "<" and leave "=". Comparisons do not
    // chain: a < b < c leaves "< c" for the caller.
    if (const auto symbol = TakeAny({"==", "!=", "<=", ">=", "<", ">"}))
        return Expression::Apply(*symbol, {std::move(left), Sum()});
    if (TakeWord("in"))
        return Expression::Apply("in", {std::move(left), Sum()});
    if (!TakeWord("not"))
        return left;
    if (!TakeWord("in"))
        Unexpected("'in'");
    return Expression::Apply("not", {Expression::Apply("in", {std::move(left), Sum()})});
}

Expression LineReader::Sum() {
    Expression left = Product();
    // The loop groups to the left: 7 - 2 - 1 is (7 - 2) - 1, which is 4. A minus after a value is
    // taken here before Operand could read it as a sign, so 7 -2 is a subtraction.
    while (const auto symbol = TakeAny({"+", "-"}))
        left = Expression::Apply(*symbol, {std::move(left), Product()});
    return left;
}

Expression LineReader::Product() {
    Expression left = Operand();
    while (const auto symbol = TakeAny({"*", "/", "%"}))
        left = Expression::Apply(*symbol, {std::move(left), Operand()});
    return left;
}

Expression LineReader::Operand() {
    const Nested nested(_nesting);
    if (AtEnd())
        Unexpected("a value");
    // A minus directly before a digit belongs to the number. Any other becomes 0 minus the operand
    // and binds tighter than a product: -x * y is (0 - x) * y.
    if (IsDigit(_rest.front()) || (_rest.size() > 1 && _rest.front() == '-' && IsDigit(_rest[1])))
        return Expression::Of(Number());
    if (Take("-"))
        return Expression::Apply("-", {Expression::Of(0), Operand()});
    if (Take("@"))
        return {.kind = Kind::KnotName, .name = Name()};
    if (Take("["))
        return {.kind = Kind::List, .operands = ListUntil("]")};
    if (Take("\"")) {
        Expression text = Text("\"");
        Expect("\"");
        return text;
    }
    if (Take("(")) {
        Expression inner = ReadExpression();
        Expect(")");
        return inner;
    }
    return NamedOperand();
}

Expression LineReader::NamedOperand() {
    std::string name = Name();
    if (name == "true" || name == "false")
        return Expression::Of(name == "true");
    // Without a dot behind it, visit is an ordinary name.
    if (name == "visit" && Take("."))
        return VisitFact();
    if (Take("("))
        return {.kind = Kind::Call, .name = std::move(name), .operands = ListUntil(")")};
    return Expression::Named(std::move(name));
}

Expression LineReader::VisitFact() {
    if (!_visit)
        throw Mistake("'visit.' has a meaning only in a visit or a shared knot");
    // The facts are known while compiling, so visit.day enters the code as a constant and not as a
    // lookup.
    const std::map<std::string, story::Value> facts = {
        {"id", _visit->id},       {"actor", _visit->actor},           {"day", _visit->day},
        {"order", _visit->order}, {"commission", _visit->commission}, {"reward", _visit->reward},
    };
    const std::string name = Name();
    if (!facts.contains(name))
        throw Mistake("unknown fact 'visit.{}'", name);
    return Expression::Of(facts.at(name));
}

} // namespace storyc
