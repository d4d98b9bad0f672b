/*
 * Looks a name up by the enum's number, and falls back on the engine's name beyond the table.
 */
#include "core/SevenDimensionDisplay.h"

namespace dungeon {

std::string SevenDimensionDisplay::GetName(SevenDimension stat) {
    constexpr std::array Names{"理智", "勇气", "虔诚", "宽容", "仁爱", "坚定", "勤勉"};
    const auto index = static_cast<std::size_t>(stat);
    return index < Names.size() ? Names[index] : engine::NameOf(stat);
}

} // namespace dungeon
