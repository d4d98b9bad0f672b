#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The words that the game understands, against which a story is checked.
namespace storyc {

using Words = std::vector<std::string_view>;

inline bool Has(const Words& words, std::string_view word) {
    return std::ranges::find(words, word) != words.end();
}

// Throws a Mistake that lists the allowed words when the word is not among them.
void RequireOneOf(const Words& words, std::string_view word, std::string_view what);

struct Actor {
    int id;
    std::string code;
    std::string name;
    Words otherSpeakers; // who else speaks under this actor's portrait
};

extern const std::vector<Actor> Actors;
extern const Words ActorCodes;
extern const Words PlayerAttributes;
extern const Words CheckKinds;
extern const Words Poses;

const Actor& ActorWithCode(std::string_view code);
const Actor* ActorWhoSpeaksAs(std::string_view speaker);

// The keys that an action takes besides "actor", each with its allowed values; any value where there are none.
struct ActionForm {
    std::map<std::string_view, Words> keys;
    Words required;
    Words numeric;
};

// Both throw Mistake.
const ActionForm& FormOfAction(std::string_view name);
void CheckActionValue(const ActionForm& form, std::string_view key, std::string_view value);

// The lists and variables that the game shares with every story, in the story's own language.
std::string BuiltInDeclarations();

} // namespace storyc
