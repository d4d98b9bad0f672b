#pragma once

#include "engine/widgets/Sprite.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Node;

// The read-only resources, by path without extension ("Config/items", "Art/UI/Frame"), at once.
namespace Resources {

void SetFolder(std::filesystem::path folder);
// The file of a resource, when it exists. A path that would leave the folder finds nothing.
std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension);

// A ".json" or ".txt" file.
std::optional<std::string> LoadText(std::string_view path);
// A ".png" file, or none. The same sprite is returned for as long as somebody holds it.
SpritePtr LoadSprite(std::string_view path);

// A screen template builds its tree under the parent, or as a root when there is none, and returns its top node.
using Template = std::function<Node&(Node* parent)>;
void RegisterTemplate(const std::string& path, Template build);
// An empty function when there is none.
Template LoadTemplate(const std::string& path);

} // namespace Resources
} // namespace engine
