#pragma once

namespace story {
class Story;
}

namespace dungeon {

struct NarrativeSaveData;
struct RunState;

// A save can be well formed and still contradict itself, and would then leave the player at a screen that leads
// nowhere. This throws for such a save. It expects the current revision, and the story's contracts in the tables.
void RequireConsistentSave(const RunState& run, const NarrativeSaveData& save, const story::Story& story);

} // namespace dungeon
