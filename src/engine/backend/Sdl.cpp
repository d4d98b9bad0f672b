#include "engine/backend/Sdl.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace engine::sdl {

constexpr int BytesPerPixel = 4;

void Deleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void Deleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void Deleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

Bitmap ToBitmap(SDL_Surface* surface) {
    Owned<SDL_Surface> source(surface);
    if (source && source->format->palette)
        source.reset(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!source)
        return {};
    Bitmap bitmap = Bitmap::Blank({source->w, source->h});
    SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), source->w * BytesPerPixel);
    return bitmap;
}

Owned<SDL_Surface> ViewOf(Bitmap& bitmap) {
    return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.size.x, bitmap.size.y,
                                                                 8 * BytesPerPixel, bitmap.size.x * BytesPerPixel,
                                                                 SDL_PIXELFORMAT_ARGB8888));
}

Bitmap ReadPng(const std::filesystem::path& file) {
    return ToBitmap(IMG_Load(file.c_str()));
}

} // namespace engine::sdl
