/*
 * Collects the declarations of all source files into one Script and makes the definitions that
 * belong to each visit. Reading has two stages: ReadDeclaration defines what stands alone at once
 * but sets aside visits, parts, shared knots, variables and definitions with a `$`, and Read works
 * through these when every file is known. This lets a shared knot or a list in a later file serve
 * an earlier one. Define then expands the inserted parts and hands the lines to StatementParser,
 * which also fills the set of flags. Mistakes are gathered in the diagnostics, so one run can
 * report many.
 */
#include "storyc/ScriptReader.h"

#include "storyc/StatementParser.h"
#include "storyc/Vocabulary.h"

#include <list>
#include <utility>

namespace storyc {

namespace {

constexpr const char* BuiltInFile = "<built in>";
constexpr int LastDay = 27;

const std::map<std::string, Definition::Kind> DefinitionKinds = {
    {"knot", Definition::Kind::Knot}, {"sub", Definition::Kind::Sub}, {"function", Definition::Kind::Function}};

// ReadFact stores a value through these member pointers, so a new fact needs an entry in one of
// the two tables, and in RequiredFacts if a visit cannot do without it. The title, objective and
// payment may be left out.
const std::map<std::string, std::string Visit::*> TextFacts = {
    {"actor", &Visit::actor},         {"title", &Visit::title},     {"commission", &Visit::commission},
    {"objective", &Visit::objective}, {"payment", &Visit::payment}, {"description", &Visit::description}};
const std::map<std::string, int Visit::*> NumberFacts = {
    {"day", &Visit::day}, {"order", &Visit::order}, {"monster", &Visit::monster}, {"reward", &Visit::reward}};
constexpr const char* RequiredFacts[] = {"actor", "day", "order", "commission", "description", "monster", "reward"};

// A visit with everything that is written under it.
struct VisitSource {
    Visit facts;
    std::map<std::string, Line> parts;
    // MakeVisit compares these names with `parts` to find parts that are written but never used.
    std::set<std::string> insertedParts;
    std::vector<Line> ownDefinitions;
};

class ScriptReader {
public:
    explicit ScriptReader(Diagnostics& diagnostics) : _diagnostics(diagnostics) {}

    Script Read(const std::vector<SourceFile>& files) {
        // The built-in declarations come first, so a story that repeats one of their names gets
        // the mistake at its own line.
        ReadFile({BuiltInFile, BuiltInDeclarations()});
        for (const SourceFile& file : files)
            ReadFile(file);
        for (VisitSource& visit : _visits)
            MakeVisit(visit);
        // The order of the next steps matters. The calendar functions need the visits sorted and
        // their knots defined, and the variables need the items of every list.
        CheckCalendar();
        ReadFile({BuiltInFile, CalendarFunctions()});
        for (const Line& line : _variables)
            _diagnostics.Guard(line.where, [&] { DeclareVariable(line); });
        for (const std::string& flag : _flags)
            _script.variables.emplace(flag, false);
        return std::move(_script);
    }

private:
    void ReadFile(const SourceFile& file) {
        // Without this, a part at the top of a file would be added to the last visit of the file
        // before it.
        _current = nullptr;
        for (const Line& line : ReadOutline(file, _diagnostics))
            _diagnostics.Guard(line.where, [&] { ReadDeclaration(line); });
    }

    void ReadDeclaration(const Line& line) {
        LineReader reader(line.text);
        if (reader.TakeWord("visit"))
            return BeginVisit(reader, line);
        if (reader.TakeWord("part"))
            return AddPart(reader, line);
        if (reader.TakeWord("shared"))
            return AddShared({line.where, reader.Raw(), line.block});
        if (reader.TakeWord("list"))
            return DeclareList(reader);
        if (reader.TakeWord("var"))
            return _variables.push_back(line);
        if (!DefinitionKinds.contains(reader.Raw(" ")))
            throw Mistake("expected visit, part, knot, sub, function, shared, var or list; is the indentation lost?");
        // A `$` in the opening line ties the definition to the visit above, and it waits there
        // until all files are read. Without one it is defined now and has no visit, so its block
        // cannot insert parts.
        if (line.text.find('$') == std::string::npos)
            return Define(line, nullptr, false);
        CurrentVisit().ownDefinitions.push_back(line);
    }

    VisitSource& CurrentVisit() {
        if (!_current)
            throw Mistake("there is no visit above this line");
        return *_current;
    }

    void AddShared(Line line) {
        // Every visit gets its own copy of a shared knot, and without the `$` all copies would
        // bear the same name.
        if (line.text.find('$') == std::string::npos)
            throw Mistake("the name of a shared knot must contain '$'");
        // A second copy has to be caught here, because Define silently skips a shared knot whose
        // name is taken.
        if (std::ranges::count(_shared, line.text, &Line::text) > 0)
            throw Mistake("the shared {} is written twice", line.text);
        _shared.push_back(std::move(line));
    }

    void BeginVisit(LineReader& reader, const Line& line) {
        // The new visit becomes current before its name is read. If the name is wrong, the parts
        // below still go to this visit and not to the one before.
        _current = &_visits.emplace_back();
        Visit& visit = _current->facts;
        visit.where = line.where;
        visit.id = reader.Name();
        reader.ExpectEnd();

        std::set<std::string> given;
        for (const Line& fact : line.block)
            _diagnostics.Guard(fact.where, [&] { ReadFact(fact, visit, given); });
        for (const char* fact : RequiredFacts)
            if (!given.contains(fact))
                _diagnostics.Error(line.where, "the visit {} has no '{}'", visit.id, fact);
    }

    static void ReadFact(const Line& line, Visit& visit, std::set<std::string>& given) {
        LineReader reader(line.text);
        const std::string name = reader.Name();
        // The name counts as given before its value is checked, so "day 40" is reported for its
        // range and not also as missing.
        if (!given.insert(name).second)
            throw Mistake("'{}' is given twice", name);
        if (reader.AtEnd() || !line.block.empty())
            throw Mistake("'{}' needs its value on the same line", name);
        if (TextFacts.contains(name))
            visit.*TextFacts.at(name) = reader.Raw();
        else if (NumberFacts.contains(name))
            visit.*NumberFacts.at(name) = reader.Number();
        else
            throw Mistake("unknown fact '{}'", name);
        reader.ExpectEnd();

        if (name == "actor")
            RequireOneOf(ActorCodes, visit.actor, "actor");
        if (name == "day" && (visit.day < 1 || visit.day > LastDay))
            throw Mistake("the day must be 1 to {}", LastDay);
        if (name == "order" && (visit.order < 1 || visit.order > Visit::MaxPerDay))
            throw Mistake("the order must be 1 to {}", Visit::MaxPerDay);
        if (name == "reward" && visit.reward < 0)
            throw Mistake("the reward cannot be negative");
    }

    void AddPart(LineReader& reader, const Line& line) {
        const std::string name = reader.Name();
        reader.ExpectEnd();
        if (!CurrentVisit().parts.emplace(name, line).second)
            throw Mistake("the visit {} already has a part '{}'", _current->facts.id, name);
    }

    void DeclareList(LineReader& reader) {
        const std::string origin = reader.Name();
        reader.Expect("=");
        do {
            const std::string item = reader.Name();
            // An item name belongs to one list only, because expressions use the bare name and its
            // list is looked up from it.
            if (!_script.itemOrigins.emplace(item, origin).second)
                throw Mistake("'{}' is already an item of {}", item, _script.itemOrigins[item]);
        } while (reader.Take(","));
        reader.ExpectEnd();
    }

    void DeclareVariable(const Line& line) {
        LineReader reader(line.text);
        // The line was stored whole, so the keyword has to be passed over again.
        reader.TakeWord("var");
        const std::string name = reader.Name();
        reader.Expect("=");
        const story::Value value = Constant(reader.ReadExpression());
        reader.ExpectEnd();
        // Items and variables share one set of names, as a bare name in an expression could
        // otherwise mean either.
        if (_script.itemOrigins.contains(name) || !_script.variables.emplace(name, value).second)
            throw Mistake("'{}' is already declared", name);
    }

    // Accepts only what is known without running the story. After "list tools = rope, lamp", the
    // single name `rope` starts a variable as the item's name, while a list keeps each item
    // together with its origin, here `tools`. A sum or the name of another variable is refused.
    story::Value Constant(const Expression& expression) const {
        if (expression.kind == Expression::Kind::Literal)
            return expression.value;
        if (expression.kind == Expression::Kind::Name && _script.itemOrigins.contains(expression.name))
            return expression.name;
        if (expression.kind != Expression::Kind::List)
            throw Mistake("a variable starts as a plain number, truth value, text or list");
        story::List list;
        for (const Expression& item : expression.operands) {
            if (item.kind != Expression::Kind::Name || !_script.itemOrigins.contains(item.name))
                throw Mistake("unknown list item '{}'", item.name);
            list.Add({_script.itemOrigins.at(item.name), item.name});
        }
        return list;
    }

    void MakeVisit(VisitSource& visit) {
        // A second visit with the same id is left out entirely, since each of its `$` names would
        // clash with the first visit's.
        if (std::ranges::count(_script.visits, visit.facts.id, &Visit::id) > 0)
            return _diagnostics.Error(visit.facts.where, "there is already a visit {}", visit.facts.id);
        _script.visits.push_back(visit.facts);
        // The visit's own definitions must come before the shared ones, so that a visit can
        // replace a shared knot by writing one of the same name.
        for (const Line& line : visit.ownDefinitions)
            _diagnostics.Guard(line.where, [&] { Define(line, &visit, false); });
        for (const Line& line : _shared)
            _diagnostics.Guard(line.where, [&] { Define(line, &visit, true); });
        // Only definitions that were really made count. A part that is inserted just by a shared
        // knot which the visit replaced is reported here.
        for (const auto& [name, part] : visit.parts)
            if (!visit.insertedParts.contains(name))
                _diagnostics.Error(part.where, "nothing inserts the part '{}'", name);
    }

    void Define(const Line& line, VisitSource* visit, bool mayBeReplaced) {
        const Visit* facts = visit ? &visit->facts : nullptr;
        // With the visit's facts the reader puts the id for `$`, so "knot $_after" in the visit
        // `baker` defines `baker_after`.
        LineReader reader(line.text, facts);
        const std::string keyword = reader.Name();
        if (!DefinitionKinds.contains(keyword))
            throw Mistake("expected knot, sub or function");
        Definition definition{line.where, DefinitionKinds.at(keyword), reader.Name()};
        // A knot takes no parameters, so a bracket after its name fails at ExpectEnd. For the
        // others, "()" means the same as no brackets.
        if (definition.kind != Definition::Kind::Knot && reader.Take("(") && !reader.Take(")")) {
            do
                definition.parameters.push_back(reader.Name());
            while (reader.Take(","));
            reader.Expect(")");
        }
        reader.ExpectEnd();

        if (const Definition* earlier = _script.Find(definition.name)) {
            if (mayBeReplaced)
                return;
            throw Mistake("{} is already defined at {}", definition.name, earlier->where.Printed());
        }
        definition.visitor = facts ? facts->actor : "";
        // Holds the parts being expanded at the moment, from the outermost to the innermost, and
        // starts empty for each definition.
        std::set<std::string> inserting;
        definition.block = StatementParser(facts, _flags, _diagnostics).Parse(WithParts(line.block, visit, inserting));
        _script.definitions.emplace(definition.name, std::move(definition));
    }

    // Copies the lines at every depth and puts the lines of the part in place of each `insert`, at
    // the same level as the `insert` itself. Copied lines keep their location, so later mistakes
    // point to where the text was written.
    std::vector<Line> WithParts(const std::vector<Line>& lines, VisitSource* visit, std::set<std::string>& inserting) {
        std::vector<Line> result;
        for (const Line& line : lines) {
            LineReader reader(line.text);
            if (!reader.TakeWord("insert")) {
                result.push_back({line.where, line.text, WithParts(line.block, visit, inserting)});
                continue;
            }
            _diagnostics.Guard(line.where, [&] {
                if (!visit)
                    throw Mistake("'insert' has a meaning only in a visit or a shared knot");
                std::ranges::move(Inserted(reader, line, *visit, inserting), std::back_inserter(result));
            });
        }
        return result;
    }

    std::vector<Line> Inserted(LineReader& reader, const Line& line, VisitSource& visit,
                               std::set<std::string>& inserting) {
        const std::string name = reader.Name();
        // A block under the `insert` is the default for visits that lack the part, which makes the
        // part optional without the option. If the part exists, the default is dropped.
        bool optional = !line.block.empty();
        reader.Options([&](const std::string& word) {
            RequireOneOf({"optional"}, word, "option");
            optional = true;
        });
        reader.ExpectEnd();

        const auto part = visit.parts.find(name);
        if (part == visit.parts.end()) {
            // The error is placed at the visit, not at the `insert`, because a shared knot has one
            // such line for all visits.
            if (!optional)
                _diagnostics.Error(visit.facts.where, "the visit {} has no part '{}'", visit.facts.id, name);
            return WithParts(line.block, &visit, inserting);
        }
        // If part `a` inserts `b` and `b` inserts `a`, the second `a` is still in the set and the
        // recursion stops here. The name is erased afterwards, so a part may be inserted twice
        // side by side.
        if (!inserting.insert(name).second)
            throw Mistake("the part '{}' inserts itself", name);
        visit.insertedParts.insert(name);
        auto lines = WithParts(part->second.block, &visit, inserting);
        inserting.erase(name);
        return lines;
    }

    void CheckCalendar() {
        // The sorted order stays in the script: CalendarFunctions and the table of daily visitors
        // both depend on it.
        std::ranges::stable_sort(_script.visits, {}, [](const Visit& v) { return std::pair(v.day, v.order); });
        std::map<int, std::set<std::string>> visitorsByDay;
        std::map<int, int> lastOrderByDay;
        for (const Visit& visit : _script.visits) {
            // A day or order below 1 has already been reported when the facts were read.
            if (visit.day < 1 || visit.order < 1)
                continue;
            // The exchange stores this order and returns the one before, 0 for the first of the
            // day. Orders 1, 3 and 4 give a single error, at the 3, because 4 is then compared
            // with 3.
            const int expected = std::exchange(lastOrderByDay[visit.day], visit.order) + 1;
            if (visit.order != expected)
                _diagnostics.Error(visit.where, "day {} needs order {} next, not {}", visit.day, expected, visit.order);
            if (!visitorsByDay[visit.day].insert(visit.actor).second)
                _diagnostics.Error(visit.where, "{} already visits on day {}", visit.actor, visit.day);
        }
    }

    // The story learns the calendar from the visits' own facts.
    std::string CalendarFunctions() const {
        std::string visitAt = "function visit_at(day, order)\n";
        std::string nextVisit = "function next_visit(actor, day)\n";
        for (const Visit& visit : _script.visits) {
            // A visit that no definition is named after, or whose actor is unknown, would put a
            // mistake into the generated text, so it is left out.
            if (!_script.Find(visit.id) || !Has(ActorCodes, visit.actor))
                continue;
            visitAt += fmt::format(" if day == {} and order == {}\n  return @{}\n", visit.day, visit.order, visit.id);
            // The function returns at the first line that fits, and the visits are sorted, so the
            // answer is the nearest later day. For an actor with visits on days 3 and 9, day 3
            // gives 9 and day 9 gives 0.
            nextVisit += fmt::format(" if actor == {0} and day < {1}\n  return {1}\n", visit.actor, visit.day);
        }
        return visitAt + " return \"\"\n" + nextVisit + " return 0\n";
    }

    Diagnostics& _diagnostics;
    Script _script;
    std::list<VisitSource> _visits;
    VisitSource* _current = nullptr; // the last visit above the line being read
    std::vector<Line> _shared;
    std::vector<Line> _variables; // declared last, once all list items are known
    std::set<std::string> _flags;
};

} // namespace

Script ReadScript(const std::vector<SourceFile>& files, Diagnostics& diagnostics) {
    return ScriptReader(diagnostics).Read(files);
}

} // namespace storyc
