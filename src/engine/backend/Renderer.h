#pragma once

#include "engine/backend/Sdl.h"
#include "engine/widgets/DrawList.h"

#include <map>
#include <span>
#include <tuple>
#include <vector>

namespace engine {

// Draws lists through an SDL renderer, with or without a GPU. Pictures and glyphs are kept as textures of exactly
// their size on screen, glyphs in their colour too, since tinting as it draws is slow without a GPU. Those that were
// not shown for longest make room for new ones.
//
// Blending is slow without a GPU too, and most frames change only a little over a busy screen: a toast fades, a line
// types out. So the screen as drawn by the commands under the first one that changed is kept in a texture, and a
// later frame that starts with the same commands copies it and draws only the rest. The texture is opaque, and blending
// into it gives the colours that blending onto the screen does, so the pixels are those of drawing everything.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);

    void Draw(const DrawList& list, Vec2i screenSize);
    void Present();
    // For when the graphics device has lost them.
    void DropTextures();
    // Draws the next frames whole, as on a new screen: for when the device has lost the kept texture's contents, and
    // for measuring a whole frame.
    void ForgetFrames();
    // How many commands the kept texture holds.
    std::size_t KeptCommands() const { return _kept.commands.size(); }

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

    // The screen as drawn by the first few commands of a frame.
    struct Kept {
        sdl::Owned<SDL_Texture> target;
        std::vector<draw::Command> commands;
    };

    std::span<const draw::Command> Visible(const DrawList& list);
    bool CoversScreen(const draw::Command& command);
    std::size_t Keep(std::span<const draw::Command> visible);
    bool DrawIntoKept(std::span<const draw::Command> commands, bool fromScratch);
    void CopyKept();
    void Touch(std::span<const draw::Command> commands);
    double Cost(std::span<const draw::Command> commands);
    void Draw(std::span<const draw::Command> commands);
    void Clear();
    void Draw(const draw::Fill& fill, Color color);
    void Draw(const draw::Picture& picture, Color color);
    void Draw(const draw::Glyph& glyph, Color color);
    void Draw(const draw::Triangle& triangle, Color color);
    void Copy(Texture& texture, Vec2i topLeft, Color color);
    PictureKey KeyOf(const draw::Picture& picture) const;
    static GlyphKey KeyOf(const draw::Glyph& glyph, Color color);
    Texture& TextureOf(const draw::Picture& picture);
    Texture Upload(const Bitmap& bitmap);
    template <class Cache>
    void Evict(Cache& cache, std::size_t pixelBudget);

    sdl::Owned<SDL_Renderer> _renderer;
    std::map<PictureKey, Texture> _pictures;
    std::map<GlyphKey, Texture> _glyphs;
    Kept _kept;
    std::vector<draw::Command> _lastVisible;
    Vec2i _screenSize;
    std::uint64_t _drawCount = 0;
    bool _uploaded = false;
    bool _canKeep = false;
};

} // namespace engine
