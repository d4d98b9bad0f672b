#pragma once

#include "core/ConfigRecords.h"

#include <memory>

namespace dungeon {

// What changes about one adventurer during a run.
struct AdventurerRuntimeData {
    static constexpr int MaxStat = 100;

    int configId = 0;
    int trust = 50;
    std::shared_ptr<const AdventurerConfig> Config; // not saved; none when the table lacks the row
    bool isDead = false;
    HealthState health = HealthState::Normal;
    EquipmentState equipment = EquipmentState::Normal;
    RelationshipState relationship = RelationshipState::Neutral;
    RevengeLevel revenge = RevengeLevel::None;
    bool inRevengeWindow = false;
    int formalTalkCount = 0;
    int investigationCount = 0;
    std::vector<std::string> memoryTimeline;
    std::vector<std::string> historyDialogue;
    std::vector<std::string> validInfo;
    std::vector<std::string> investigationArchive;
    bool isSeverelyInjured = false;
    int severeInjuryDelay = 0; // visits until the severe injury heals
    SevenStats currentSevenStats;

    // The configured name, or the id when there is no row.
    std::string Name() const;
    // Keeps the attribute within 0 and MaxStat; a missing one counts as 0.
    void ShiftStat(SevenDimension stat, int delta);

    template <class Visit>
    void Fields(Visit& visit) {
        visit("configId", configId);
        visit("trust", trust);
        visit("isDead", isDead);
        visit("health", health);
        visit("equipment", equipment);
        visit("relationship", relationship);
        visit("revenge", revenge);
        visit("inRevengeWindow", inRevengeWindow);
        visit("formalTalkCount", formalTalkCount);
        visit("investigationCount", investigationCount);
        visit("memoryTimeline", memoryTimeline);
        visit("historyDialogue", historyDialogue);
        visit("validInfo", validInfo);
        visit("investigationArchive", investigationArchive);
        visit("isSeverelyInjured", isSeverelyInjured);
        visit("severeInjuryDelay", severeInjuryDelay);
        visit("currentSevenStats", currentSevenStats);
    }
};

} // namespace dungeon
