#pragma once

namespace story {
class Story;
}

namespace dungeon {

class ConfigDatabase;
struct NarrativeRules;
struct NarrativeSaveData;
struct RunState;

// A save can be well formed and still contradict itself, and would then leave the player at a screen that leads
// nowhere. This throws for such a save, with the message for the player. It expects the current revision, the saved
// story state loaded into `story`, and tables that hold the story's contracts.
void RequireConsistentSave(const RunState& run, const NarrativeSaveData& save, const story::Story& story,
                           const ConfigDatabase& tables, const NarrativeRules& rules);

} // namespace dungeon
