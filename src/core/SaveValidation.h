#pragma once

#include <string_view>

namespace dungeon {

struct RunState;

// Reads the text of a save file and makes sure that the game could go on from it, story included. Throws otherwise,
// with the message for the player.
RunState ParseValidRun(std::string_view text);

} // namespace dungeon
