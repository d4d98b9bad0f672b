/*
 * Adds the first configured memory that matches a trigger to an adventurer's timeline, and opens
 * the revenge window if that memory carries a grudge.
 */
#include "core/MemorySystem.h"

#include "core/ConfigDatabase.h"
#include "core/RunStateManager.h"

namespace dungeon {

void MemorySystem::Write(int adventurerId, MemoryTrigger trigger) {
    AdventurerRuntimeData* adventurer = _runState.Run().adventurers.Find(adventurerId);
    if (!adventurer)
        return;
    for (const auto& [id, memory] : _config.Memories) {
        if (memory.trigger != trigger)
            continue;
        adventurer->memoryTimeline.push_back(memory.text);
        if (memory.revengeLevel != RevengeLevel::None) {
            // A lighter memory cannot soften an older grudge: Heavy stays Heavy when Light comes
            // in.
            adventurer->revenge = std::max(adventurer->revenge, memory.revengeLevel);
            adventurer->inRevengeWindow = true;
        }
        return;
    }
}

} // namespace dungeon
