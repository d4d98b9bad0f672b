/*
 * Holds the tables of actors, attributes, checks, poses and actions that a story may use, and
 * tests words against them. Lookups by code or action name throw a Mistake for an unknown word,
 * while a speaker who is no actor is a normal case and gives null. An action is checked in two
 * steps: FormOfAction finds its form, then CheckActionValue tests one key and value against it.
 * The actor codes also feed the declarations that each story shares.
 */
#include "storyc/Vocabulary.h"

#include "storyc/Diagnostics.h"

#include <fmt/format.h>

namespace storyc {

const std::vector<Actor> Actors = {
    {1, "MY", "Myth"},   {2, "FE", "Ferdia"}, {3, "DW", "Clot·Lach·Atros", {"Clot", "Lach", "Atros"}},
    {4, "SA", "Sarah"},  {5, "AU", "Audrey"}, {6, "DA", "Da"},
    {7, "UN", "Nobody"},
};

// Must stay below Actors in this file, since globals are initialised in the order they are
// written. The codes are views into the strings of Actors, which therefore must not change.
const Words ActorCodes = [] {
    Words codes;
    for (const Actor& actor : Actors)
        codes.push_back(actor.code);
    return codes;
}();

const Words PlayerAttributes = {"perception", "knowledge", "willpower"};
const Words CheckKinds = {"information", "influence", "cooperate", "personal", "revenge", "revenge_gift", "succession"};
const Words Poses = {"neutral", "serious", "hurt"};

namespace {

const Words Stats = {"lucidity", "courage", "reverence", "tolerance", "benevolence", "resolve", "diligence"};

// Each form lists its keys with their allowed values, then the required keys, then the numeric
// ones. So "attribute" must have a stat, may have an amount that is a number, and may have a
// direction, up or down.
const std::map<std::string_view, ActionForm> ActionForms = {
    {"ap", {}},
    {"attribute", {{{"stat", Stats}, {"amount", {}}, {"direction", {"up", "down"}}}, {"stat"}, {"amount"}}},
    {"background", {{{"level", {"partial", "full"}}}, {"level"}}},
    {"check", {{{"kind", {"bonus"}}, {"correct", {"true", "false"}}}, {"kind", "correct"}}},
    {"cooperate", {}},
    {"day", {{{"phase", {"start", "end"}}, {"number", {}}}, {"phase"}, {"number"}}},
    {"ending", {{{"kind", {}}}, {"kind"}}},
    {"fee", {{{"phase", {"1", "2", "3", "4", "5"}}}, {"phase"}}},
    {"guide", {{{"route", {"runtime"}}}, {"route"}}},
    {"info", {{{"key", {}}, {"id", {}}}, {"key"}}},
    {"item", {{{"kind", {"lens", "stimulant", "apology_gift", "bone_trap"}}}, {"kind"}}},
    {"personal",
     {{{"event", {"appraise", "black_crystal"}}, {"profit", {}}, {"choice", {}}}, {"event"}, {"profit", "choice"}}},
    {"quest", {{{"mode", {"accept", "refuse"}}}, {"mode"}}},
    {"return", {}},
    {"revenge",
     {{{"result", {}}, {"expected_day", {}}, {"residue_gain", {}}}, {"result"}, {"expected_day", "residue_gain"}}},
    {"scene", {{{"id", {}}}}},
};

} // namespace

void RequireOneOf(const Words& words, std::string_view word, std::string_view what) {
    if (!Has(words, word))
        throw Mistake("unknown {} '{}'; expected one of: {}", what, word, fmt::join(words, ", "));
}

// The check throws for an unknown code, so the search below always finds an actor to dereference.
const Actor& ActorWithCode(std::string_view code) {
    RequireOneOf(ActorCodes, code, "actor");
    return *std::ranges::find(Actors, code, &Actor::code);
}

// The match is exact. "Lach" and "Clot·Lach·Atros" both give the actor DW.
const Actor* ActorWhoSpeaksAs(std::string_view speaker) {
    for (const Actor& actor : Actors)
        if (actor.name == speaker || Has(actor.otherSpeakers, speaker))
            return &actor;
    return nullptr;
}

const ActionForm& FormOfAction(std::string_view name) {
    const auto found = ActionForms.find(name);
    if (found == ActionForms.end())
        throw Mistake("unknown action '{}'", name);
    return found->second;
}

// The key must be "actor" or one of the form's keys, because at() throws std::out_of_range for
// others.
void CheckActionValue(const ActionForm& form, std::string_view key, std::string_view value) {
    if (value.empty())
        throw Mistake("'{}=' has no value", key);
    const Words& allowed = key == "actor" ? ActorCodes : form.keys.at(key);
    if (!allowed.empty())
        RequireOneOf(allowed, value, key);
    // Looks at the characters only: "-3" passes and "3x" does not. The tripled braces print one
    // literal pair around the value, as in {3x}.
    if (Has(form.numeric, key) && value.find_first_not_of("-0123456789") != value.npos)
        throw Mistake("'{}' needs a number; write {{{}}} for an expression", key, value);
}

// The separator carries the end of one name and the start of the next: MY and FE become "B_MY3,
// B_FE3". The walker sets several of these variables by name, so a renamed one must change there
// too.
std::string BuiltInDeclarations() {
    return fmt::format(R"(
list PEOPLE = {}
list BACKGROUNDS = B_{}3
var ap = 5
var current_actor = "MY"
var current_scene = ""
var story_correct = 0
var revenge_severity = "light"
var accepted = []
var pending_revenge = []
var dead = []
var injuries = []
var wrong_routes = []
var preview_wrong_route = false
var preview_return_state = 0
var fee_failed = false
var bg_full = []
var bg_partial = []
)",
                       fmt::join(ActorCodes, ", "), fmt::join(ActorCodes, "3, B_"));
}

} // namespace storyc
