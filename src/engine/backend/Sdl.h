#pragma once

#include "engine/widgets/Sprite.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

// Ownership of SDL's objects, and the way between its surfaces and our bitmaps.
namespace engine::sdl {

struct Deleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

// Throws with SDL's last message.
[[noreturn]] void Fail(const std::string& what);

// Takes over the surface; none gives an empty bitmap.
Bitmap ToBitmap(SDL_Surface* surface);
// A surface over the bitmap's own pixels.
Owned<SDL_Surface> ViewOf(Bitmap& bitmap);
Bitmap ReadPng(const std::filesystem::path& file);

} // namespace engine::sdl
