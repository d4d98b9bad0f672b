#pragma once

#include "engine/scene/Async.h"
#include "engine/widgets/Sprite.h"

#include <string>

// Sprites by address, each loaded once until it is released. An address that begins with "Art/" is there at once; any
// other arrives on a later frame. A load that found nothing is remembered too.
namespace dungeon::SpriteLoader {

engine::Async<engine::SpritePtr> LoadAsync(const std::string& address);
void Release(const std::string& address);
void ReleaseAll();

} // namespace dungeon::SpriteLoader
