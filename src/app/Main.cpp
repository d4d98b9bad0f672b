/*
 * Opens the window, builds the application on it with its resource and data folders, and runs the
 * game. The window is declared first, so it outlives the application that refers to it. A standard
 * exception from any step is printed and becomes a failing exit code.
 */
#include "app/Game.h"
#include "engine/Application.h"
#include "engine/backend/WindowBackend.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

#include <fmt/core.h>

#include <cstdlib>

using namespace engine;

int main() {
    try {
        WindowBackend window("二十七日地牢");
        Application application(window, {.resources = Files::ExecutableFolder() / "resources",
                                         .data = Files::DefaultDataFolder("dungeon27")});
        window.SetIcon(Resources::LoadSprite("Art/UI/WindowIcon"));
        dungeon::LaunchGame(application);
        application.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "dungeon27: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
