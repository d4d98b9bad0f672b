#pragma once

// What the board and its screens ask of the story. Each has an answer when there is no story.
namespace dungeon::Preparation {

// The story is in the preparation.
bool IsOn();
// The story is anywhere else. Without a story neither holds, and the board stays open to edits.
bool IsOver();
// A screen that works on the board's monsters is up, so they must stay as they are.
bool IsBoardLocked();
void Save();

} // namespace dungeon::Preparation
