#pragma once

#include "narrative/NarrativeRuntime.h"
#include "storyc/CompiledStory.h"

#include <ostream>
#include <random>

namespace storyc {

// Plays a compiled story through the game's own adapter, choosing at random, while standing in for the rest of the
// game: dice, routes, injuries, fees and the backpack. It moves the story in the ways that the game does.
class Walker {
public:
    explicit Walker(const CompiledStory& compiled);

    // Plays from the start to an ending, and returns that ending. Throws what would go wrong in the game.
    std::string Walk(unsigned seed, std::ostream& transcript);

    // The source lines that no walk so far has shown.
    std::set<Location> UnseenLines() const;

private:
    using Arguments = std::map<std::string, std::string>;

    // What the game would know about one playthrough.
    struct Run {
        int day = 0;
        bool commissionDue = false;
        bool returningFromLens = false;
        bool successionFailed = false;
        bool wrongRoute = false;
        std::string ending;
        std::map<std::string, bool> routedWrong; // today's commissions, by actor
        std::map<std::string, int> returnStates;
        std::set<std::string> dead, severelyInjured, fullBackgrounds;
    };

    void Play(const dungeon::DialogueNode& frame);
    void DecideCommission();
    void ChooseInReception(const std::vector<dungeon::DialogueOption>& options);
    void UseBackpack();
    void Choose(const dungeon::DialogueOption& option);
    void ChooseText(const std::vector<dungeon::DialogueOption>& options, std::string_view text);

    void Act(const std::string& tag);
    void StartDay(const std::string& number);
    void SettleDay();
    void SyncLists();
    bool Roll(const std::string& kind, const std::string& actor);

    bool Chance(int percent) { return Below(100) < static_cast<size_t>(percent); }
    size_t Below(size_t limit) { return _random() % limit; }
    std::string CurrentActor() const { return _runtime.Get("current_actor").AsText(); }

    const CompiledStory& _compiled;
    dungeon::NarrativeRuntime _runtime;
    std::string _freshState;
    std::set<std::string> _seenLines;
    std::mt19937 _random;
    std::ostream* _transcript = nullptr;
    Run _run;
};

} // namespace storyc
