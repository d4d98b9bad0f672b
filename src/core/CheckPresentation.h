#pragma once

#include "core/CheckResult.h"

#include <memory>
#include <string>

namespace dungeon {

// A check as the dice screen shows it. It waits in the run record until the player confirms it, so that quitting and
// continuing reveals the same throw.
struct CheckPresentation {
    static constexpr int Sides = 100;
    // The contexts, which tell who resumes after the check.
    static constexpr const char* NarrativeContext = "narrative";
    static constexpr const char* SettlementContext = "settlement";

    std::string key;
    std::string title;
    std::string context;
    std::string details;
    std::string playerKind; // empty when the player character is not involved
    std::string playerAttribute;
    std::string checkId;
    std::string annotation;
    std::string storyText;
    std::string storySpeaker;
    int playerDay = 0;
    int playerThought = 0;
    int playerLevel = 0;
    int target = 0;
    int modifier = 0;
    int roll = 0;
    int rawRoll = 0; // before the charm
    int sides = 0;   // anything but `Sides` marks a record of the old twenty-sided die
    bool audioPresented = false;
    bool rerolled = false;
    bool charmUsed = false;
    bool confirmed = false;
    bool criticalRules = true;
    bool guaranteedSuccess = false;
    bool trainingEligible = false;
    std::string trainingReception;
    bool guaranteedFailure = false;

    bool FixedOutcome() const { return guaranteedSuccess || guaranteedFailure; }
    // Converts a record of the twenty-sided die.
    void Normalize();
    // Normalizes first.
    CheckResult Result();

    template <class Visit>
    void Fields(Visit& visit) {
        visit.NullWhenEmpty("key", key);
        visit.NullWhenEmpty("title", title);
        visit.NullWhenEmpty("context", context);
        visit.NullWhenEmpty("details", details);
        visit.NullWhenEmpty("playerKind", playerKind);
        visit.NullWhenEmpty("playerAttribute", playerAttribute);
        visit.NullWhenEmpty("checkId", checkId);
        visit.NullWhenEmpty("annotation", annotation);
        visit.NullWhenEmpty("storyText", storyText);
        visit.NullWhenEmpty("storySpeaker", storySpeaker);
        visit("playerDay", playerDay);
        visit("playerThought", playerThought);
        visit("playerLevel", playerLevel);
        visit("target", target);
        visit("modifier", modifier);
        visit("roll", roll);
        visit("rawRoll", rawRoll);
        visit("sides", sides);
        visit("audioPresented", audioPresented);
        visit("rerolled", rerolled);
        visit("charmUsed", charmUsed);
        visit("confirmed", confirmed);
        visit("criticalRules", criticalRules);
        visit("guaranteedSuccess", guaranteedSuccess);
        visit("trainingEligible", trainingEligible);
        visit.NullWhenEmpty("trainingReception", trainingReception);
        visit("guaranteedFailure", guaranteedFailure);
        visit.Computed("FixedOutcome", FixedOutcome());
    }
};

// The run record, the dice screen and whoever asked for the check all hold the same record.
using CheckPresentationPtr = std::shared_ptr<CheckPresentation>;

} // namespace dungeon
