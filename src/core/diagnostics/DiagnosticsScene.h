#pragma once

#include <filesystem>

// The scene of the self-test, the debug button and the day counter. The player's game never registers it.
namespace dungeon::DiagnosticsScene {

constexpr const char* Name = "Diagnostics";

// The scene keeps its saves in the scratch folder.
void Register(const std::filesystem::path& scratchFolder);

} // namespace dungeon::DiagnosticsScene
