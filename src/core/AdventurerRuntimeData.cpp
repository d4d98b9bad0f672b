/*
 * Names an adventurer for display and shifts single attributes within their limits.
 */
#include "core/AdventurerRuntimeData.h"

#include "core/Saturate.h"

namespace dungeon {

std::string AdventurerRuntimeData::Name() const {
    return Config ? Config->name : std::to_string(configId);
}

void AdventurerRuntimeData::ShiftStat(SevenDimension stat, int delta) {
    int& value = currentSevenStats[stat];
    // The sum saturates first, so a huge delta cannot wrap round to the opposite limit.
    value = std::clamp(SaturatingAdd(value, delta), 0, MaxStat);
}

} // namespace dungeon
