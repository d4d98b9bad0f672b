#pragma once

#include "storyc/CompiledStory.h"

namespace storyc {

// Documents by their file's path below the resources folder.
using Resources = std::map<std::string, Json>;

// The story with its checks and cues, the rules with the visits added as scenes, and the tables that follow from them.
Resources StoryResources(const CompiledStory& compiled, Json rules);

// For the game without a story: a short dialogue for each visit, in which its commission can be taken or refused.
// The paths begin with "Narrative/".
Resources StandInDialogues(const CompiledStory& compiled, const Json& rules);

} // namespace storyc
