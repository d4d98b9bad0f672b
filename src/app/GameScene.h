#pragma once

namespace dungeon {

// A run: the systems' bootstrap, the board, and the panel manager with its layers and the list of screens.
void BuildGameScene();

} // namespace dungeon
