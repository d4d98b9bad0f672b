#include "engine/backend/Renderer.h"

#include "engine/backend/Font.h"
#include "engine/backend/Resampling.h"
#include "engine/backend/ScreenGeometry.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <utility>

// The renderer's textures: pictures and glyphs made at their size on screen, kept while there is room.
namespace engine {
namespace {

using namespace screen;

// Pictures may take this many screens' worth of pixels, glyphs this many.
constexpr std::size_t PictureScreens = 10;
constexpr std::size_t GlyphScreens = 2;

// As SDL modulates a texture's colour when it draws it.
void Tint(Bitmap& bitmap, SDL_Color tint) {
    const auto channel = [](std::uint32_t pixel, int shift, Uint8 level) {
        return ((pixel >> shift & 0xFF) * level / 255) << shift;
    };
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel =
            (pixel & 0xFF000000) | channel(pixel, 16, tint.r) | channel(pixel, 8, tint.g) | channel(pixel, 0, tint.b);
}

} // namespace

Renderer::Placed Renderer::Place(const draw::Picture& picture, Color color) {
    const SDL_Rect area = ToSdl(picture.area, _screenSize.y);
    return {&TextureOf(picture), {area.x, area.y}, color};
}

// The glyph's texture is made the first time, in its colour, and only its opacity is left to the copy.
Renderer::Placed Renderer::Place(const draw::Glyph& glyph, Color color) {
    const auto [entry, isNew] = _glyphs.try_emplace(KeyOf(glyph, color));
    Texture& texture = entry->second;
    if (isNew) {
        Font::GlyphImage image = glyph.font->Render(glyph);
        Tint(image.bitmap, ToSdl(color));
        texture = Upload(std::move(image.bitmap));
        texture.topLeft = image.topLeft;
    }
    const Vec2i corner = Vec2i{RoundToEven(glyph.pen.x), RoundToEven(glyph.pen.y)} + texture.topLeft;
    return {&texture, {corner.x, _screenSize.y - corner.y}, {1, 1, 1, color.a}};
}

Renderer::GlyphKey Renderer::KeyOf(const draw::Glyph& glyph, Color color) {
    const SDL_Color tint = ToSdl(color);
    return {glyph.font, glyph.code,   glyph.pixelSize,
            glyph.bold, glyph.italic, Uint32{tint.r} << 16 | tint.g << 8 | tint.b};
}

Renderer::PictureKey Renderer::KeyOf(const draw::Picture& picture) const {
    const SDL_Rect area = ToSdl(picture.area, _screenSize.y);
    const Insets& slices = picture.slices;
    return {picture.sprite->Id(), area.w,          area.h, slices.left, slices.right, slices.top, slices.bottom,
            picture.sliceScale,   picture.material};
}

// Pictures new to a frame are made side by side before it is drawn: decoding and resampling a screen's worth takes
// long on one core, and a new screen brings several.
void Renderer::MakePictures(std::span<const draw::Command> commands) {
    std::vector<std::pair<PictureKey, const draw::Picture*>> wanted;
    for (const draw::Command& command : commands)
        if (const auto* picture = std::get_if<draw::Picture>(&command.shape)) {
            const PictureKey key = KeyOf(*picture);
            const SDL_Rect area = ToSdl(picture->area, _screenSize.y);
            if (!SDL_RectEmpty(&area) && !_pictures.contains(key) &&
                std::ranges::find(wanted, key, &std::pair<PictureKey, const draw::Picture*>::first) == wanted.end())
                wanted.emplace_back(key, picture);
        }
    if (wanted.size() < 2)
        return;
    // Readers of PNG files are set up here, once, rather than by the first of several threads at the same time.
    IMG_Init(IMG_INIT_PNG);

    std::vector<Bitmap> made(wanted.size());
    std::vector<std::exception_ptr> failures(wanted.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < wanted.size();)
            try {
                const SDL_Rect area = ToSdl(wanted[i].second->area, _screenSize.y);
                made[i] = RenderPicture(*wanted[i].second, {area.w, area.h});
            } catch (...) {
                failures[i] = std::current_exception();
            }
    };
    {
        std::vector<std::jthread> workers;
        const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
        try {
            while (workers.size() + 1 < std::min(wanted.size(), cores))
                workers.emplace_back(work);
        } catch (const std::system_error&) {
            // The threads there are will do.
        }
        work();
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (failures[i])
            std::rethrow_exception(failures[i]);
        _pictures.emplace(wanted[i].first, Upload(std::move(made[i])));
    }
}

Renderer::Texture& Renderer::TextureOf(const draw::Picture& picture) {
    const SDL_Rect area = ToSdl(picture.area, _screenSize.y);
    const auto [entry, isNew] = _pictures.try_emplace(KeyOf(picture));
    if (isNew && !SDL_RectEmpty(&area))
        entry->second = Upload(RenderPicture(picture, {area.w, area.h}));
    return entry->second;
}

Renderer::Texture Renderer::Upload(Bitmap bitmap) {
    if (bitmap.pixels.empty())
        return {};
    _uploaded = true;
    const Vec2i size = bitmap.size;
    if (!_sdl) {
        paint::Image image(std::move(bitmap));
        const bool opaque = image.IsOpaque();
        return {.image = std::move(image), .size = size, .opaque = opaque};
    }
    const bool opaque = IsOpaque(bitmap);
    sdl::Owned<SDL_Texture> handle(
        SDL_CreateTexture(_sdl.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    SDL_UpdateTexture(handle.get(), nullptr, bitmap.pixels.data(), size.x * static_cast<int>(sizeof(std::uint32_t)));
    return {.handle = std::move(handle), .size = size, .opaque = opaque};
}

template <class Cache>
void Renderer::Evict(Cache& cache, std::size_t pixelBudget) {
    std::map<std::uint64_t, std::size_t, std::greater<>> pixelsByAge;
    for (const auto& [key, texture] : cache)
        pixelsByAge[texture.lastDrawn] += Area(texture.size);

    std::size_t kept = 0;
    for (const auto& [lastDrawn, pixels] : pixelsByAge) {
        kept += pixels;
        if (kept > pixelBudget && lastDrawn != _drawCount) {
            std::erase_if(cache, [oldest = lastDrawn](const auto& entry) { return entry.second.lastDrawn <= oldest; });
            return;
        }
    }
}

// Marks the textures under the kept commands as shown, so that they are not the first to make room.
void Renderer::Touch(std::span<const draw::Command> commands) {
    for (const draw::Command& command : commands) {
        const auto touch = [this](auto& cache, const auto& key) {
            if (const auto entry = cache.find(key); entry != cache.end())
                entry->second.lastDrawn = _drawCount;
        };
        if (const auto* picture = std::get_if<draw::Picture>(&command.shape))
            touch(_pictures, KeyOf(*picture));
        else if (const auto* glyph = std::get_if<draw::Glyph>(&command.shape))
            touch(_glyphs, KeyOf(*glyph, command.color));
    }
}

void Renderer::EvictTextures() {
    Evict(_pictures, PictureScreens * Area(_screenSize));
    Evict(_glyphs, GlyphScreens * Area(_screenSize));
}

} // namespace engine
