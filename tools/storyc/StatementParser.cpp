/*
 * Turns the nested lines of a definition into a block of statements. Parse walks through one level
 * of lines; ParseNext takes a line, picks its form by the first word and treats a line without a
 * keyword as prose. Indented blocks go back through Parse, and `if` and `check` may also take the
 * `else` that follows them on the same level. Handy forms such as `shift`, `+=` and costs are
 * rewritten here into plain actions, assignments and conditions. Flags named by `remember` go into
 * a set shared with the caller, which declares them later.
 */
#include "storyc/StatementParser.h"

#include "narrative/SpokenLine.h"
#include "storyc/Vocabulary.h"

#include <utility>

namespace storyc {

namespace {

constexpr const char* ActionPoints = "ap";
constexpr std::string_view Colon = "：";

// Looks at the first byte only, which exists because the outline holds no empty lines. Prose in
// Chinese or with a capital is never taken for an instruction.
bool IsInstruction(const Line& line) {
    return line.text.front() >= 'a' && line.text.front() <= 'z';
}

Expression TrimmedText(LineReader& reader, std::string_view stops) {
    if (reader.AtEnd() || reader.Sees("["))
        throw Mistake("the text is missing");
    auto pieces = reader.Text(stops).Pieces();
    // Text read up to a "[" ends with the blank before it, so "Leave [once]" gives "Leave". If the
    // last piece is all blanks, the search finds nothing and npos + 1 wraps to 0, which leaves it
    // empty. A computed last piece is kept as it is.
    if (Expression& last = pieces.back(); last.IsPlainText())
        last.value = last.value.AsText().substr(0, last.value.AsText().find_last_not_of(' ') + 1);
    return JoinText(pieces);
}

void FindSpeaker(Prose& prose) {
    const auto pieces = prose.text.Pieces();
    if (!pieces.front().IsPlainText()) {
        // When the line opens with an expression, the speaker is not known yet. A colon right
        // after it still shows that there is one, but no actor is set.
        prose.namesSpeaker = pieces.size() > 1 && pieces[1].Wording().starts_with(Colon);
        return;
    }
    const std::string& opening = pieces.front().value.AsText();
    if (const auto spoken = dungeon::SpokenLine::Split(opening)) {
        prose.namesSpeaker = true;
        // A speaker who is no known actor is allowed and leaves `speakingActor` unset.
        if (const Actor* actor = ActorWhoSpeaksAs(spoken->speaker))
            prose.speakingActor = actor->code;
        return;
    }
    // Without a colon, `name` is the whole opening and passes. Only a name made wholly of Latin
    // letters, as in "Bob：hi", is taken for a mistyped speaker; other wording before a colon stays
    // ordinary prose.
    const std::string name = opening.substr(0, opening.find(Colon));
    if (name != opening && !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return std::isalpha(c); }))
        throw Mistake("unknown speaker '{}'", name);
}

Prose ParseProse(LineReader& reader) {
    Prose prose;
    reader.Options([&](std::string word) {
        if (word == "pin") {
            prose.pin = reader.Raw(",]");
            return;
        }
        prose.pose = Pose();
        // In "[FE smile]" the first word is an actor's code: it moves into the pose, and `word`
        // becomes the next name, `smile`. In "[smile]" the pose has no actor of its own.
        if (Has(ActorCodes, word))
            prose.pose->actor = std::exchange(word, reader.Name());
        if (word != "hide")
            RequireOneOf(Poses, word, "pose");
        prose.pose->name = word;
    });
    prose.text = TrimmedText(reader, "");
    FindSpeaker(prose);
    return prose;
}

void CheckWrittenValue(const ActionForm& form, const std::string& key, const Expression& value) {
    // Blanks separate the keys in the finished action text, so a value with a blank would be cut
    // in two.
    if (value.Wording().find(' ') != std::string::npos)
        throw Mistake("the value of '{}' cannot hold blanks", key);
    // A computed value is not known before the story runs, so only plain text can be compared with
    // the form.
    if (value.IsPlainText())
        CheckActionValue(form, key, value.Wording());
}

// Puts the action together as a single text, with the keys in the order they are written: "do
// ending kind=succession actor=FE" becomes "action:ending kind=succession actor=FE". Every action
// may take `actor`, the other keys depend on its form.
Action ParseAction(const std::string& name, LineReader& reader) {
    const ActionForm& form = FormOfAction(name);
    std::vector<Expression> pieces = {Expression::Of("action:" + name)};
    std::map<std::string, std::string> given;
    while (!reader.AtEnd()) {
        const std::string key = reader.Name();
        if (key != "actor" && !form.keys.contains(key))
            throw Mistake("the action '{}' takes no '{}'", name, key);
        reader.Expect("=");
        pieces.push_back(Expression::Of(" " + key + "="));
        pieces.push_back(reader.Text(" "));
        CheckWrittenValue(form, key, pieces.back());
        given[key] = pieces.back().Wording();
    }

    // A copy, because two actions need one more key for a certain value: a day that starts needs
    // its number, and an ending by succession needs its actor.
    Words required = form.required;
    if (name == "day" && given.contains("phase") && given["phase"] == "start")
        required.push_back("number");
    if (name == "ending" && given.contains("kind") && given["kind"] == "succession")
        required.push_back("actor");
    for (const std::string_view key : required)
        if (!given.contains(std::string(key)))
            throw Mistake("the action '{}' needs '{}='", name, key);
    return {JoinText(pieces)};
}

// "shift courage +4 actor=FE" is spelt out as the attribute action that it stands for.
Action ParseShift(LineReader& reader, const Visit* visit) {
    const std::string stat = reader.Name();
    const std::string rest = reader.Raw();
    if (!rest.starts_with('+') && !rest.starts_with('-'))
        throw Mistake("expected '+' or '-' after the attribute");
    // The amount may be missing. "+4 actor=FE" gives "direction=up amount=4 actor=FE", while "+
    // actor=FE" gives "direction=up actor=FE".
    const bool hasAmount = rest.size() > 1 && rest[1] != ' ';
    const std::string spelt = fmt::format("stat={} direction={}{}{}", stat, rest.front() == '+' ? "up" : "down",
                                          hasAmount ? " amount=" : "", rest.substr(1));
    // Reading the spelt-out text again puts a shift through the same checks as a written action.
    // The reader only views `spelt`, which must therefore outlive it.
    LineReader action(spelt, visit);
    return ParseAction("attribute", action);
}

Assignment ParseSet(LineReader& reader) {
    const std::string name = reader.Name();
    // Turns "set x += 2" into the assignment of x + 2 to x, so later stages know a single kind of
    // assignment.
    for (const std::string sign : {"+", "-"})
        if (reader.Take(sign + "="))
            return {name, Expression::Apply(sign, {Expression::Named(name), reader.ReadExpression()})};
    reader.Expect("=");
    return {name, reader.ReadExpression()};
}

// With a cost of 2, the option needs ap >= 2 and its block begins by setting ap to ap - 2. An
// existing condition is kept and asked only if the points suffice; otherwise the result is false.
// The payment goes in front so that it is made even if the block leaves by a `goto`.
void ChargeActionPoints(Option& option, int cost) {
    const std::vector operands = {Expression::Named(ActionPoints), Expression::Of(cost)};
    const Expression affordable = Expression::Apply(">=", operands);
    option.condition =
        option.condition ? Expression::Either(affordable, *option.condition, Expression::Of(false)) : affordable;
    option.block.insert(option.block.begin(),
                        {option.where, Assignment{ActionPoints, Expression::Apply("-", operands)}});
}

} // namespace

Block StatementParser::Parse(std::span<const Line> lines) {
    Block block;
    // The loop ends because ParseNext takes a line off before it can fail on it. A mistake thus
    // costs one statement and not the rest of the block.
    while (!lines.empty())
        _diagnostics.Guard(lines.front().where, [&] { ParseNext(lines, block); });
    return block;
}

void StatementParser::ParseNext(std::span<const Line>& lines, Block& block) {
    const Line& line = lines.front();
    lines = lines.subspan(1);
    LineReader reader(line.text, _visit);
    const std::string keyword = IsInstruction(line) ? reader.Name() : "";

    if (keyword == "if")
        return block.push_back({line.where, ParseIf(reader, line, lines)});
    if (keyword == "check")
        return block.push_back({line.where, ParseCheck(reader, line, lines)});
    if (keyword == "choice" || keyword == "topic") {
        // The option is read before a menu is made, so a faulty one leaves no empty menu behind.
        // Neighbouring choices and topics share a menu, and any other statement between them
        // starts a new one.
        Option option = ParseOption(reader, line, keyword == "topic");
        if (block.empty() || !block.back().As<Menu>())
            block.push_back({line.where, Menu()});
        return std::get<Menu>(block.back().form).options.push_back(std::move(option));
    }

    Statement statement = keyword.empty() ? Statement{.form = ParseProse(reader)} : ParseSimple(keyword, reader);
    reader.ExpectEnd();
    statement.where = line.where;
    block.push_back(std::move(statement));
    // The statement itself is kept and the block under it is reported at its first line.
    if (!line.block.empty())
        _diagnostics.Error(line.block.front().where, "this line is indented under one that takes no block");
}

Statement StatementParser::ParseSimple(const std::string& keyword, LineReader& reader) {
    if (keyword == "do")
        return {.form = ParseAction(reader.Name(), reader)};
    if (keyword == "shift")
        return {.form = ParseShift(reader, _visit)};
    if (keyword == "set")
        return {.form = ParseSet(reader)};
    if (keyword == "let") {
        const std::string name = reader.Name();
        reader.Expect("=");
        return {.form = Assignment{name, reader.ReadExpression(), true}};
    }
    // The caller declares the flags gathered here as false, so a story can ask for a flag before
    // it is set.
    if (keyword == "remember")
        return {.form = Assignment{*_flags.insert(reader.Name()).first, Expression::Of(true)}};
    if (keyword == "goto")
        return {.form = Goto{reader.Target()}};
    // The braces matter: they make the target be read before the arguments, an order that a
    // function call would not promise.
    if (keyword == "call")
        return {.form = Call{reader.Target(), reader.Take("(") ? reader.ListUntil(")") : std::vector<Expression>()}};
    if (keyword == "return")
        return {.form = reader.AtEnd() ? Return() : Return{reader.ReadExpression()}};
    if (keyword == "offer")
        return {.form = Offer()};
    if (keyword == "end")
        return {.form = End()};
    // ParseElse takes an `else` or `elif` that directly follows its `if`. One that gets this far
    // stands alone, after another statement or after a final `else`.
    if (keyword == "else" || keyword == "elif")
        throw Mistake("'{}' follows no 'if'", keyword);
    throw Mistake("unknown instruction '{}'; prose that begins with a small letter needs a '\\' before it", keyword);
}

// The blocks are read before the line itself, so that a mistake in it does not orphan its `else`.
If StatementParser::ParseIf(LineReader& reader, const Line& line, std::span<const Line>& following) {
    If branch{.then = Parse(line.block), .otherwise = ParseElse(following, true)};
    branch.condition = reader.ReadExpression();
    reader.ExpectEnd();
    return branch;
}

// Takes the next line only if it continues the branch and otherwise leaves it to the caller. An
// `elif` becomes an `if` inside the returned block and takes the rest of the chain itself, so "if
// a, elif b, else c" turns into "if a, else (if b, else c)".
Block StatementParser::ParseElse(std::span<const Line>& following, bool allowElif) {
    if (following.empty())
        return {};
    const Line& line = following.front();
    LineReader reader(line.text, _visit);
    Block block;
    if (reader.TakeWord("else")) {
        following = following.subspan(1);
        // The block is read before the rest of the line is checked, so stray words after `else` do
        // not lose it.
        block = Parse(line.block);
        _diagnostics.Guard(line.where, [&] { reader.ExpectEnd(); });
    } else if (allowElif && reader.TakeWord("elif")) {
        following = following.subspan(1);
        _diagnostics.Guard(line.where, [&] { block.push_back({line.where, ParseIf(reader, line, following)}); });
    }
    return block;
}

Check StatementParser::ParseCheck(LineReader& reader, const Line& line, std::span<const Line>& following) {
    // A check has just two outcomes, so an `elif` after it is not taken here and ends up as a
    // mistake in ParseSimple.
    Check check{.success = Parse(line.block), .failure = ParseElse(following, false)};
    check.kind = reader.Name();
    RequireOneOf(CheckKinds, check.kind, "kind of check");
    if (!reader.AtEnd() && !reader.Sees("[")) {
        check.attribute = reader.Name();
        RequireOneOf(PlayerAttributes, check.attribute, "player attribute");
    }
    reader.Options([&](const std::string& word) {
        RequireOneOf({"bonus", "actor"}, word, "option");
        if (word == "bonus")
            check.bonus = reader.ReadExpression();
        else
            check.actor = ActorWithCode(reader.Name()).code;
    });
    reader.ExpectEnd();

    // Whether an attribute may stand here depends on the kind: two kinds demand one, a succession
    // check forbids it, and any other kind works with or without.
    if (check.attribute.empty() && (check.kind == "information" || check.kind == "influence"))
        throw Mistake("this check has no rule: '{}' needs a player attribute", check.kind);
    if (!check.attribute.empty() && check.kind == "succession")
        throw Mistake("the player picks the attribute of a succession check");
    return check;
}

Option StatementParser::ParseOption(LineReader& reader, const Line& line, bool isTopic) {
    // A topic can be picked once and costs 1 action point unless "cost 0" makes it free. A plain
    // choice is free and can be repeated unless its options say otherwise.
    Option option{.where = line.where, .once = isTopic, .isTopic = isTopic, .block = Parse(line.block)};
    option.text = TrimmedText(reader, "[");
    int cost = isTopic ? 1 : 0;
    reader.Options([&](const std::string& word) {
        RequireOneOf({"if", "once", "cost", "credit", "label", "pin"}, word, "option");
        if (word == "if")
            option.condition = reader.ReadExpression();
        else if (word == "once")
            option.once = true;
        else if (word == "cost")
            cost = reader.Number();
        else if (word == "credit")
            RequireOneOf(PlayerAttributes, option.credit = reader.Name(), "player attribute");
        else
            (word == "label" ? option.label : option.pin) = reader.Raw(",]");
    });
    reader.ExpectEnd();
    if (cost < 0)
        throw Mistake("a cost cannot be negative");
    // The charge has to wait until all options are read. Otherwise an `if` written after `cost`
    // would overwrite the condition that the points suffice.
    if (cost > 0)
        ChargeActionPoints(option, cost);
    return option;
}

} // namespace storyc
