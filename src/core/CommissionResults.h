#pragma once

#include "core/CommissionEntry.h"

#include <vector>

namespace dungeon {

class ConfigDatabase;
struct RunState;

// What the day's battles do to the run, and how the player is told.
namespace CommissionResults {

// For each entry that is not resolved yet: the injury, an evolved monster's mark, the cues and the result text.
void Commit(std::vector<CommissionEntry>& entries, RunState& run, const ConfigDatabase& config);

// The single-precision product, with halves going to the even neighbour.
int Share(float rate, int amount);

} // namespace CommissionResults

} // namespace dungeon
