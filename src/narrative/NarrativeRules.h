#pragma once

#include "core/Enums.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dungeon {

class ConfigDatabase;

// One visit of the story, and its commission.
struct SceneRule {
    std::string id;
    std::string actor;
    std::string title;
    // Where in the story the commission is decided.
    std::string commissionPath;
    std::string commissionName;
    std::string description;
    std::string objective;
    std::string payment;
    int day = 0;
    int order = 0;
    int targetMonsterId = 0;
    int contractId = 0;
    int reward = 0;
    std::optional<MonsterType> targetMonsterType;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("id", id);
        visit("actor", actor);
        visit("title", title);
        visit("commissionPath", commissionPath);
        visit("commissionName", commissionName);
        visit("description", description);
        visit("objective", objective);
        visit("payment", payment);
        visit("day", day);
        visit("order", order);
        visit("targetMonsterId", targetMonsterId);
        visit("contractId", contractId);
        visit("reward", reward);
        visit("targetMonsterType", targetMonsterType);
    }
};

// A bound that one attribute of a willing successor keeps.
struct SuccessionCondition {
    SevenDimension stat = SevenDimension::Reason;
    int value = 0;
    // At most `value`, rather than at least.
    bool maximum = false;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("stat", stat);
        visit("value", value);
        visit("maximum", maximum);
    }
};

// The resource "Narrative/rules": the numbers and tables that go with the story. Maps are keyed by actor code unless
// noted.
struct NarrativeRules {
    int attributeDelta = 3;
    // Daily uses, by phase.
    std::vector<int> lensUseLimit{2, 2, 4, 4, 4};
    // Whole lines, by their text.
    std::map<std::string, std::string> textOverrides;
    int evolutionDelta = 5;
    std::map<std::string, std::vector<SuccessionCondition>> successionRules;
    int successionNearGap = 20;
    int successionChanceStart = 95;
    int successionChanceStep = 3;
    std::map<std::string, std::string> endingCG;
    // Addresses by pose.
    std::map<std::string, std::map<std::string, std::string>> portraitVariants;
    int blackCrystalPayment = 0;
    std::vector<SceneRule> scenes;
    std::map<std::string, std::vector<int>> initialStats;
    // By the name of a speaker or an adventurer.
    std::map<std::string, std::string> portraits;
    std::map<std::string, std::string> introductions;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("attributeDelta", attributeDelta);
        visit("lensUseLimit", lensUseLimit);
        visit("textOverrides", textOverrides);
        visit("evolutionDelta", evolutionDelta);
        visit("successionRules", successionRules);
        visit("successionNearGap", successionNearGap);
        visit("successionChanceStart", successionChanceStart);
        visit("successionChanceStep", successionChanceStep);
        visit("endingCG", endingCG);
        visit("portraitVariants", portraitVariants);
        visit("blackCrystalPayment", blackCrystalPayment);
        visit("scenes", scenes);
        visit("initialStats", initialStats);
        visit("portraits", portraits);
        visit("introductions", introductions);
    }
};

// The story's visits bring contracts of their own, which replace the table's rows of the same ids.
void ApplySceneContracts(const NarrativeRules& rules, ConfigDatabase& config);

// An entry of "Narrative/portraitCues", which is keyed by a line's source id.
struct PortraitCue {
    // Empty means the current actor.
    std::string actor;
    std::string pose;
    // Without it the pose "hurt" shows as "serious".
    bool injury = false;
    bool hide = false;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("actor", actor);
        visit("pose", pose);
        visit("injury", injury);
        visit("hide", hide);
    }
};

} // namespace dungeon
