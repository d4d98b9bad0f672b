/*
 * Unpacks a save in two passes, as the narrative record is a text inside the run record; without
 * one, the story keeps its defaults.
 */
#include "saves/SavedGame.h"

#include "engine/storage/Files.h"
#include "engine/storage/Record.h"

using namespace dungeon;
using namespace engine;

SavedGame::SavedGame(const std::string& text) : run(FromJson<RunState>(text)) {
    if (!run.narrativeSave.empty())
        story = FromJson<NarrativeSaveData>(run.narrativeSave);
}

SavedGame SavedGame::In(const std::filesystem::path& folder) {
    return SavedGame(Files::ReadAll(FileIn(folder)));
}
