#pragma once

namespace engine {
class Application;
}

namespace dungeon {

// Tells a fresh application everything about this game and starts it at the title screen. The game itself, the tests
// and the tools all begin here, each with its own backend.
void LaunchGame(engine::Application& application);

} // namespace dungeon
