#pragma once

#include <string>

namespace dungeon {

// How an adventurer stands towards taking the dungeon over, when asked with one attribute of the player.
struct SuccessionAssessment {
    int actorId = 0;
    // The largest shortfall among the adventurer's conditions; 0 when all are met.
    int gap = 0;
    int target = 0;
    int modifier = 0;
    // In percent.
    int chance = 0;
    std::string actor;
    std::string name;
    std::string tendency;
    // One line for each condition.
    std::string progress;
    std::string attribute;
    bool dead = false;

    std::string Annotation() const;
};

} // namespace dungeon
