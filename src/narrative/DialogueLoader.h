#pragma once

#include "engine/scene/Async.h"
#include "narrative/DialogueData.h"

#include <optional>
#include <string>

namespace dungeon {

// Loads the dialogue file of one visitor and day, for the game without a story.
class DialogueLoader {
public:
    // None, with the reason in the log, when the file is missing or malformed.
    static engine::Async<std::optional<DialogueData>> LoadDialogueData(const std::string& key);
};

} // namespace dungeon
