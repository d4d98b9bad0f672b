#pragma once

#include "core/Enums.h"

#include <string>

// What the player calls the seven attributes of an adventurer.
namespace dungeon::SevenDimensionDisplay {

std::string GetName(SevenDimension stat);

} // namespace dungeon::SevenDimensionDisplay
