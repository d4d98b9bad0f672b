#include "engine/backend/Renderer.h"

#include "engine/backend/Font.h"
#include "engine/backend/Resampling.h"

#include <SDL.h>

#include <optional>
#include <utility>

namespace engine {
namespace {

// Pictures may take this many screens' worth of pixels, glyphs this many.
constexpr std::size_t PictureScreens = 10;
constexpr std::size_t GlyphScreens = 2;

std::size_t Area(Vec2i size) {
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
}

SDL_Color ToSdl(Color color) {
    const auto byte = [](float level) { return static_cast<Uint8>(RoundToEven(Clamp01(level) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// SDL counts rows from the top. Edges are rounded, so that neighbours meet without a gap.
SDL_Rect ToSdl(const Rect& area, int screenHeight) {
    const int left = RoundToEven(area.min.x);
    const int top = RoundToEven(area.max.y);
    return {left, screenHeight - top, RoundToEven(area.max.x) - left, top - RoundToEven(area.min.y)};
}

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

Renderer::Renderer(SDL_Renderer* renderer) : _renderer(renderer) {
    if (!renderer)
        sdl::Fail("Cannot draw");
}

void Renderer::Draw(const DrawList& list, Vec2i screenSize) {
    _screenSize = screenSize;
    ++_drawCount;
    SDL_RenderSetClipRect(_renderer.get(), nullptr);

    std::optional<Rect> clip;
    for (const draw::Command& command : Visible(list)) {
        if (std::exchange(clip, command.clip) != command.clip) {
            const SDL_Rect area = ToSdl(command.clip, _screenSize.y);
            SDL_RenderSetClipRect(_renderer.get(), &area);
        }
        std::visit([&](const auto& shape) { Draw(shape, command.color); }, command.shape);
    }
    SDL_RenderFlush(_renderer.get());

    if (std::exchange(_uploaded, false)) {
        Evict(_pictures, PictureScreens * Area(screenSize));
        Evict(_glyphs, GlyphScreens * Area(screenSize));
    }
}

void Renderer::Present() {
    SDL_RenderPresent(_renderer.get());
}

void Renderer::DropTextures() {
    _pictures.clear();
    _glyphs.clear();
}

// Skips everything under the last command that hides the whole screen. Without one, clears the screen.
std::span<const draw::Command> Renderer::Visible(const DrawList& list) {
    const auto coversScreen = [this](const Rect& area) {
        const SDL_Rect pixels = ToSdl(area, _screenSize.y);
        return pixels.x <= 0 && pixels.y <= 0 && pixels.x + pixels.w >= _screenSize.x &&
               pixels.y + pixels.h >= _screenSize.y;
    };
    for (std::size_t i = list.commands.size(); i-- > 0;) {
        const draw::Command& command = list.commands[i];
        const auto* fill = std::get_if<draw::Fill>(&command.shape);
        const auto* picture = std::get_if<draw::Picture>(&command.shape);
        if ((fill || picture) && command.color.a >= 1 &&
            coversScreen(command.clip.Intersection(fill ? fill->area : picture->area)) &&
            (fill || TextureOf(*picture).opaque))
            return std::span(list.commands).subspan(i);
    }
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer.get());
    return list.commands;
}

void Renderer::Draw(const draw::Fill& fill, Color color) {
    const SDL_Color bytes = ToSdl(color);
    const SDL_Rect area = ToSdl(fill.area, _screenSize.y);
    if (SDL_RectEmpty(&area))
        return;
    SDL_SetRenderDrawBlendMode(_renderer.get(), color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer.get(), bytes.r, bytes.g, bytes.b, bytes.a);
    SDL_RenderFillRect(_renderer.get(), &area);
}

void Renderer::Draw(const draw::Picture& picture, Color color) {
    const SDL_Rect area = ToSdl(picture.area, _screenSize.y);
    Copy(TextureOf(picture), {area.x, area.y}, color);
}

void Renderer::Draw(const draw::Glyph& glyph, Color color) {
    const SDL_Color tint = ToSdl(color);
    const auto [entry, isNew] = _glyphs.try_emplace({glyph.font, glyph.code, glyph.pixelSize, glyph.bold, glyph.italic,
                                                     Uint32{tint.r} << 16 | tint.g << 8 | tint.b});
    Texture& texture = entry->second;
    if (isNew) {
        Font::GlyphImage image = glyph.font->Render(glyph);
        Tint(image.bitmap, tint);
        texture = Upload(image.bitmap);
        texture.topLeft = image.topLeft;
    }
    const Vec2i corner = Vec2i{RoundToEven(glyph.pen.x), RoundToEven(glyph.pen.y)} + texture.topLeft;
    Copy(texture, {corner.x, _screenSize.y - corner.y}, {1, 1, 1, color.a});
}

void Renderer::Draw(const draw::Triangle& triangle, Color color) {
    std::array<SDL_Vertex, 3> corners{};
    std::ranges::transform(triangle.corners, corners.begin(), [&](const Vertex& corner) {
        const SDL_FPoint position{corner.position.x, static_cast<float>(_screenSize.y) - corner.position.y};
        return SDL_Vertex{position, ToSdl(corner.color * color), {}};
    });
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_renderer.get(), nullptr, corners.data(), corners.size(), nullptr, 0);
}

void Renderer::Copy(Texture& texture, Vec2i topLeft, Color color) {
    texture.lastDrawn = _drawCount;
    if (!texture.handle)
        return;
    const SDL_Color bytes = ToSdl(color);
    const SDL_Rect area{topLeft.x, topLeft.y, texture.size.x, texture.size.y};
    SDL_Texture* handle = texture.handle.get();
    SDL_SetTextureBlendMode(handle, texture.opaque && color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(handle, bytes.r, bytes.g, bytes.b);
    SDL_SetTextureAlphaMod(handle, bytes.a);
    SDL_RenderCopy(_renderer.get(), handle, nullptr, &area);
}

Renderer::Texture& Renderer::TextureOf(const draw::Picture& picture) {
    const SDL_Rect area = ToSdl(picture.area, _screenSize.y);
    const Insets& slices = picture.slices;
    const auto [entry, isNew] =
        _pictures.try_emplace({picture.sprite->Id(), area.w, area.h, slices.left, slices.right, slices.top,
                               slices.bottom, picture.sliceScale, picture.material});
    if (isNew && !SDL_RectEmpty(&area))
        entry->second = Upload(RenderPicture(picture, {area.w, area.h}));
    return entry->second;
}

Renderer::Texture Renderer::Upload(const Bitmap& bitmap) {
    if (bitmap.pixels.empty())
        return {};
    _uploaded = true;
    sdl::Owned<SDL_Texture> handle(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                     SDL_TEXTUREACCESS_STATIC, bitmap.size.x, bitmap.size.y));
    SDL_UpdateTexture(handle.get(), nullptr, bitmap.pixels.data(),
                      bitmap.size.x * static_cast<int>(sizeof(std::uint32_t)));
    return {.handle = std::move(handle), .size = bitmap.size, .opaque = IsOpaque(bitmap)};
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

} // namespace engine
