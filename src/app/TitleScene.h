#pragma once

namespace dungeon {

// The menu, and the two services that last from here on: toasts and sound.
void BuildTitleScene();

} // namespace dungeon
