/*
 * Checks a compiled story for the shapes and knots that the game counts on, and reports what
 * breaks them. CheckShape drives it all: it follows the references between knots from the entry
 * points, then tests each definition on its own, then looks for missing knots and pins. The tests
 * of single definitions throw a Mistake at the first fault, so each definition runs under its own
 * Guard call, while the checks across the story report errors directly. Whether flow can run off a
 * block is settled by two AlwaysLeaves functions that call each other down the statement tree.
 */
#include "storyc/StoryShape.h"

#include "narrative/StoryRewriting.h"
#include "storyc/Vocabulary.h"

namespace storyc {

namespace {

const Words RequiredKnots = {StartKnot, "HIDDEN_CANCEL"};
// The game jumps to these, and to the lens knot of each actor.
const Words EntryKnots = {StartKnot, "HIDDEN_CANCEL", "ITEMS", "END_SWALLOWED", "REVENGE_GIFT_RESOLVED"};
// CheckDefinition refuses any knot, sub-scene or function with one of these names.
const Words ReservedNames = {"HIDDEN_BATTLE", dungeon::StoryRewriting::CheckKnot, "seen", "count", "first", "exists"};
// The part before the first dot names the knot. A path is demanded only when the script has that
// knot, so a story may leave the whole knot out.
const Words FixedPaths = {"REVENGE_OPTIONS.0.11", "REVENGE_OPTIONS.0.17", "REVENGE_TRAP_CONFIRM.0.9",
                          "DAY03_END.24",         "DAY07_END.32",         "DAY12_END.32",
                          "DAY19_END.32"};

// Declared ahead because the overload for a statement needs the one for a block, and the reverse.
bool AlwaysLeaves(const Block& block);

// True when no way through the statement reaches the one after it. An 'if' without an else has an
// empty otherwise block, which never leaves, so it gives false.
bool AlwaysLeaves(const Statement& statement) {
    if (const auto* branch = statement.As<If>())
        return AlwaysLeaves(branch->then) && AlwaysLeaves(branch->otherwise);
    if (const auto* check = statement.As<Check>())
        return AlwaysLeaves(check->success) && AlwaysLeaves(check->failure);
    // Each option must leave, and one must be offered without condition or 'once'. Otherwise all
    // options could be hidden at the same time and the flow would pass the menu by.
    if (const auto* menu = statement.As<Menu>())
        return std::ranges::any_of(menu->options, &Option::AlwaysOffered) &&
               std::ranges::all_of(menu->options, [](const Option& option) { return AlwaysLeaves(option.block); });
    return statement.As<Goto>() || statement.As<Return>() || statement.As<End>();
}

// One leaving statement is enough, since nothing after it in the block is reached. An empty block
// gives false.
bool AlwaysLeaves(const Block& block) {
    return std::ranges::any_of(block, [](const Statement& statement) { return AlwaysLeaves(statement); });
}

bool IsPlainMenu(const Statement& statement, size_t size) {
    const auto* menu = statement.As<Menu>();
    return menu && menu->options.size() == size && std::ranges::all_of(menu->options, &Option::AlwaysOffered);
}

// Expressions inside an option's text count as nothing, so a text written as "ab{x}cd" is searched
// as "abcd".
bool OffersText(const Statement& statement, std::string_view text) {
    const auto* menu = statement.As<Menu>();
    return menu && std::ranges::any_of(menu->options, [&](const Option& option) {
               return option.text.Wording().find(text) != std::string::npos;
           });
}

// Looks only at menus directly in the block, not at those nested in branches, checks or options.
bool OffersText(const Block& block, std::string_view text) {
    return std::ranges::any_of(block, [&](const Statement& statement) { return OffersText(statement, text); });
}

// Gives the form test a plain function shape, so that it can be handed to the range algorithms.
template <class Form>
bool Is(const Statement& statement) {
    return statement.As<Form>() != nullptr;
}

// The count must be tested before the menu is read: with no menu in the block, the iterator is the
// end and must not be dereferenced. In the same way, the size test comes before front().
void CheckReception(const Definition& knot) {
    const Block& block = knot.block;
    const auto menu = std::ranges::find_if(block, Is<Menu>);
    if (knot.kind != Definition::Kind::Knot || std::ranges::count_if(block, Is<Menu>) != 1 ||
        std::get<Menu>(menu->form).options.size() != 3 || !std::get<Menu>(menu->form).options.front().AlwaysOffered())
        throw Mistake("a reception is a knot with one menu of three choices: commission (always offered), talk, "
                      "backpack");
}

// A count of one proves that the offer was found, and the test against end() proves that a
// statement follows it. Only then may offer[1] be read.
void CheckCommission(const Definition& knot) {
    const Block& block = knot.block;
    const auto offer = std::ranges::find_if(block, Is<Offer>);
    if (knot.kind != Definition::Kind::Knot || std::ranges::count_if(block, Is<Offer>) != 1 ||
        offer + 1 == block.end() || !IsPlainMenu(offer[1], 2))
        throw Mistake("a commission is a knot with one 'offer', directly followed by two plain choices");
}

// Assignments may come before the menu because they show nothing. The walker jumps here and looks
// for this choice in the first frame it reads.
void CheckItems(const Definition& knot) {
    const auto first = std::ranges::find_if_not(knot.block, Is<Assignment>);
    if (first == knot.block.end() || !OffersText(*first, "醒神药剂"))
        throw Mistake("ITEMS must begin with a menu that offers 醒神药剂");
}

// The texts are searched in the menus at the top level of the knot, and each actor needs the full
// name from the Actors table, not the code. END_SWALLOWED is needed because a failed succession
// jumps there.
void CheckEndSelection(const Script& script, const Definition& knot) {
    if (!OffersText(knot.block, "不再将经营权"))
        throw Mistake("END_SELECTION needs a choice that contains 不再将经营权");
    for (const Actor& actor : Actors)
        if (!OffersText(knot.block, actor.name))
            throw Mistake("END_SELECTION needs a choice that names {}", actor.name);
    if (!script.Find("END_SWALLOWED"))
        throw Mistake("END_SELECTION needs the knot END_SWALLOWED");
}

// The first Mistake ends the checks of this definition, so later faults in it show up only once
// the first is mended. A sub-scene may run off its end; knots and functions may not.
void CheckDefinition(const Script& script, const Definition& definition) {
    const std::string& name = definition.name;
    if (Has(ReservedNames, name))
        throw Mistake("the name {} is reserved", name);
    if (dungeon::StoryRewriting::IsReception(name))
        CheckReception(definition);
    if (dungeon::StoryRewriting::IsCommission(name))
        CheckCommission(definition);
    if (name == "ITEMS")
        CheckItems(definition);
    if (name == "LENS" && !OffersText(definition.block, "返回"))
        throw Mistake("LENS needs the choice 返回");
    if (name == "END_SELECTION")
        CheckEndSelection(script, definition);
    if (definition.kind == Definition::Kind::Knot && !AlwaysLeaves(definition.block))
        throw Mistake("the flow can run off the end of this knot; finish it with goto or end");
    if (definition.kind == Definition::Kind::Function && !AlwaysLeaves(definition.block))
        throw Mistake("the flow can run off the end of this function; finish it with return");
}

// For "LENS_MY" the text after the first underscore is "MY", an actor's code, so it is an entry.
// "LENS" itself is not, and must be reached by a reference.
bool IsEntry(const std::string& name) {
    return Has(EntryKnots, name) || (name.starts_with("LENS_") && Has(ActorCodes, name.substr(name.find('_') + 1)));
}

// Walks the reference graph with a list of names still to visit. A name can be queued several
// times, but its references are followed only when it first enters the reached set, so knots that
// lead back to each other do not loop forever.
void CheckReach(const Script& script, const CompiledStory& compiled, Diagnostics& diagnostics) {
    std::set<std::string> reached;
    std::vector<std::string> pending;
    std::ranges::copy_if(compiled.names, std::back_inserter(pending), IsEntry);
    while (!pending.empty()) {
        const std::string name = std::move(pending.back());
        pending.pop_back();
        const auto references = compiled.references.find(name);
        if (reached.insert(name).second && references != compiled.references.end())
            pending.insert(pending.end(), references->second.begin(), references->second.end());
    }

    // A shared knot is in use when any visit reaches it.
    std::set<Location> settled;
    // Copies of a shared knot have the same location. All reached locations must be collected
    // before the second loop, or a copy for one visit could be reported although another visit's
    // copy is in use.
    for (const auto& [name, definition] : script.definitions)
        if (reached.contains(name))
            settled.insert(definition.where);
    // The insert succeeds only for a location not yet settled, so a shared knot that no visit
    // reaches gives one error, not one for each copy. Functions are exempt.
    for (const auto& [name, definition] : script.definitions)
        if (definition.kind != Definition::Kind::Function && settled.insert(definition.where).second)
            diagnostics.Error(definition.where, "nothing reaches {}", name);
}

} // namespace

// Reachability goes first, while Failed() speaks only of the earlier stages; the checks below add
// errors of their own.
void CheckShape(const Script& script, const CompiledStory& compiled, Diagnostics& diagnostics) {
    // A statement that failed to compile has not noted where it leads.
    if (!diagnostics.Failed())
        CheckReach(script, compiled, diagnostics);

    for (const auto& [name, definition] : script.definitions) {
        // Clang 14 cannot capture a structured binding, only a reference initialised from one.
        diagnostics.Guard(definition.where,
                          [&script, &definition = definition] { CheckDefinition(script, definition); });
        if (IsEntry(name) && definition.kind != Definition::Kind::Knot)
            diagnostics.Error(definition.where, "the game jumps to {}, so it must be a knot", name);
    }
    for (const std::string_view name : RequiredKnots)
        if (!script.Find(std::string(name)))
            diagnostics.Error({"story"}, "the knot {} is missing", name);
    // A visit with the id X needs both the knots X and X_COMMISSION.
    for (const Visit& visit : script.visits)
        for (const std::string& name : {visit.id, visit.CommissionKnot()})
            if (!script.Find(name))
                diagnostics.Error(visit.where, "the visit has no knot {}", name);
    // "REVENGE_OPTIONS.0.11" is cut to "REVENGE_OPTIONS" to find the knot, but the pin is looked
    // up under the whole path.
    for (const std::string_view path : FixedPaths) {
        const Definition* knot = script.Find(std::string(path.substr(0, path.find('.'))));
        if (knot && !compiled.pins.contains(std::string(path)))
            diagnostics.Error(knot->where, "nothing is pinned to {}", path);
    }
}

} // namespace storyc
