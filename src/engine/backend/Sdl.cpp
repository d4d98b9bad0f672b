/*
 * Releases SDL's objects for their owning pointers, and carries pixels between SDL surfaces and
 * bitmaps of 32-bit ARGB. A PNG goes from IMG_Load through ToBitmap, which copies it and frees the
 * surface. ViewOf goes the other way without copying. A file that can't be loaded comes out as an
 * empty bitmap, while Fail is there for errors that should throw.
 */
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
    // Owned from the start, so that each return frees it.
    Owned<SDL_Surface> source(surface);
    // Palette pixels are indexes rather than colours. If the conversion fails, the check below
    // sees null.
    if (source && source->format->palette)
        source.reset(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!source)
        return {};
    Bitmap bitmap = Bitmap::Blank({source->w, source->h});
    // PNG files decode to these two, which SDL converts slowly.
    const Uint32 format = source->format->format;
    if (format == SDL_PIXELFORMAT_RGB24 || format == SDL_PIXELFORMAT_RGBA32) {
        // Both formats have red, green and blue in this byte order in memory. Bytes 10, 20, 30
        // without alpha become 0xFF0A141E.
        const int bytes = format == SDL_PIXELFORMAT_RGB24 ? 3 : 4;
        for (int y = 0; y < source->h; ++y) {
            // Rows may be padded, so each is found by the pitch.
            const auto* in = static_cast<const Uint8*>(source->pixels) + static_cast<std::ptrdiff_t>(y) * source->pitch;
            std::uint32_t* out = bitmap.Row(y);
            for (int x = 0; x < source->w; ++x, in += bytes)
                out[x] = std::uint32_t{bytes == 4 ? in[3] : Uint8{255}} << 24 | std::uint32_t{in[0]} << 16 |
                         std::uint32_t{in[1]} << 8 | in[2];
        }
        return bitmap;
    }
    SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), source->w * BytesPerPixel);
    return bitmap;
}

// The bitmap must outlive the surface and keep its pixels where they are; freeing the surface
// leaves them alone.
Owned<SDL_Surface> ViewOf(Bitmap& bitmap) {
    return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.size.x, bitmap.size.y,
                                                                 8 * BytesPerPixel, bitmap.size.x * BytesPerPixel,
                                                                 SDL_PIXELFORMAT_ARGB8888));
}

Bitmap ReadPng(const std::filesystem::path& file) {
    return ToBitmap(IMG_Load(file.c_str()));
}

} // namespace engine::sdl
