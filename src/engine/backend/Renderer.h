#pragma once

#include "engine/backend/Sdl.h"
#include "engine/widgets/DrawList.h"

#include <map>
#include <span>
#include <tuple>

namespace engine {

// Draws lists through an SDL renderer, with or without a GPU. Pictures and glyphs are kept as textures of exactly
// their size on screen, glyphs in their colour too, since tinting as it draws is slow without a GPU. Those that were
// not shown for longest make room for new ones.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);

    void Draw(const DrawList& list, Vec2i screenSize);
    void Present();
    // For when the graphics device has lost them.
    void DropTextures();

private:
    struct Texture {
        sdl::Owned<SDL_Texture> handle;
        Vec2i size;
        Vec2i topLeft;
        bool opaque = false;
        std::uint64_t lastDrawn = 0;
    };
    using PictureKey = std::tuple<std::uint64_t, int, int, float, float, float, float, float, Material>;
    using GlyphKey = std::tuple<const Font*, char32_t, int, bool, bool, std::uint32_t>;

    std::span<const draw::Command> Visible(const DrawList& list);
    void Draw(const draw::Fill& fill, Color color);
    void Draw(const draw::Picture& picture, Color color);
    void Draw(const draw::Glyph& glyph, Color color);
    void Draw(const draw::Triangle& triangle, Color color);
    void Copy(Texture& texture, Vec2i topLeft, Color color);
    Texture& TextureOf(const draw::Picture& picture);
    Texture Upload(const Bitmap& bitmap);
    template <class Cache>
    void Evict(Cache& cache, std::size_t pixelBudget);

    sdl::Owned<SDL_Renderer> _renderer;
    std::map<PictureKey, Texture> _pictures;
    std::map<GlyphKey, Texture> _glyphs;
    Vec2i _screenSize;
    std::uint64_t _drawCount = 0;
    bool _uploaded = false;
};

} // namespace engine
