#pragma once

#include <string>
#include <vector>

namespace dungeon {

// What a story choice means for the player character.
struct PlayerChoiceRule {
    std::string choiceId;
    std::string attribute;
    std::string kind;
    // Replaces the option's text.
    std::string label;
    std::string topic;
    // The check that follows the choice.
    std::string checkId;
    bool credit = false;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("choiceId", choiceId);
        visit("attribute", attribute);
        visit("kind", kind);
        visit("label", label);
        visit("topic", topic);
        visit("checkId", checkId);
        visit("credit", credit);
    }
};

// How one check of the story is rolled.
struct PlayerCheckRule {
    std::string checkId;
    std::string kind;
    std::string attribute;
    // Replaces the actor that the story names.
    std::string actor;
    // The check uses and trains the player character.
    bool player = false;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("checkId", checkId);
        visit("kind", kind);
        visit("attribute", attribute);
        visit("actor", actor);
        visit("player", player);
    }
};

// The resource "Narrative/playerChecks". Choices and checks are known by their paths in the story.
struct PlayerNodeConfig {
    std::vector<PlayerChoiceRule> choices;
    std::vector<PlayerCheckRule> checks;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("choices", choices);
        visit("checks", checks);
    }
};

// The odds of one check, as they are now.
struct PlayerCheckContext {
    std::string kind;
    std::string attribute;
    std::string thoughtNote;
    int target = 0;
    // The whole modifier, of which the two bonuses are parts.
    int modifier = 0;
    int attributeBonus = 0;
    int thoughtBonus = 0;
    int thought = -1;
    bool critical = true;
    bool player = false;
    bool hadSwitchOpportunity = false;
};

} // namespace dungeon
