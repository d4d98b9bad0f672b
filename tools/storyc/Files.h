#pragma once

#include "storyc/CompiledStory.h"
#include "storyc/Outline.h"

#include <filesystem>

// Whatever cannot be read or written throws std::runtime_error, with the file's name in the message.
namespace storyc {

using Path = std::filesystem::path;

// Every *.story file below the folders.
std::vector<SourceFile> ReadSources(const std::vector<Path>& folders);
Json ReadJson(const Path& file);
void WriteJson(const Path& file, const Json& json, int indent);

} // namespace storyc
