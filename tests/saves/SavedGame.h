#pragma once

#include "core/RunState.h"
#include "narrative/NarrativeSaveData.h"

#include <filesystem>

// A save file taken apart, without the game's help.
struct SavedGame {
    explicit SavedGame(const std::string& text);
    // The automatic save of that data folder.
    static SavedGame In(const std::filesystem::path& folder);
    static std::filesystem::path FileIn(const std::filesystem::path& folder) { return folder / "run_state.json"; }

    dungeon::RunState run;
    dungeon::NarrativeSaveData story;
};
