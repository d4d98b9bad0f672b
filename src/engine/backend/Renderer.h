#pragma once

#include "engine/backend/Painter.h"
#include "engine/backend/Sdl.h"
#include "engine/widgets/DrawList.h"

#include <map>
#include <span>
#include <tuple>
#include <vector>

namespace engine {

// Draws lists through an SDL renderer on a GPU, or without one into a screen in memory with loops of its own. Pictures
// and glyphs are kept as textures of exactly their size on screen, glyphs in their colour too. Those that were not
// shown for longest make room for new ones.
//
// Blending costs without a GPU, and most frames change only a little over a busy screen: a toast fades, a line types
// out. So the screen as drawn by the commands under the first one that changed is kept, and a later frame that starts
// with the same commands copies it and draws only the rest. What is kept is opaque, and blending into it gives the
// colours that blending onto the screen does, so the pixels are those of drawing everything.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);
    // Without a GPU: the frames are drawn into memory, for a window's surface or a test to show.
    Renderer();

    void Draw(const DrawList& list, Vec2i screenSize);
    void Present();
    // What the last frame drew, when it was drawn into memory.
    const Bitmap* Screen() const { return _sdl ? nullptr : &_screen; }
    // For when the graphics device has lost them.
    void DropTextures();
    // Draws the next frames whole, as on a new screen: for when the device has lost the kept texture's contents, and
    // for measuring a whole frame.
    void ForgetFrames();
    // How many commands the kept texture holds.
    std::size_t KeptCommands() const { return _kept.commands.size(); }

private:
    // Through SDL, or in memory.
    struct Texture {
        sdl::Owned<SDL_Texture> handle;
        paint::Image image;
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
        Bitmap pixels;
        std::vector<draw::Command> commands;
    };

    std::span<const draw::Command> Visible(const DrawList& list, bool makePictures = true);
    bool CoversScreen(const draw::Command& command, bool makePictures = true);
    std::size_t Keep(std::span<const draw::Command> visible);
    bool DrawIntoKept(std::span<const draw::Command> commands, bool fromScratch);
    void CopyKept();
    void Touch(std::span<const draw::Command> commands);
    double Cost(std::span<const draw::Command> commands);
    void Draw(std::span<const draw::Command> commands);
    // A texture, where its top-left corner goes on the screen, and the colour that it is copied in.
    struct Placed {
        Texture* texture = nullptr;
        Vec2i topLeft;
        Color color;
    };
    void Paint(std::span<const draw::Command> commands);
    Placed PlaceOf(const draw::Command& command);
    paint::PixelRect BoundsOf(const draw::Command& command, const Placed& placed) const;
    paint::PixelRect OpaqueAreaOf(const draw::Command& command, const Placed& placed) const;
    Bitmap& Target() { return _intoKept ? _kept.pixels : _screen; }
    void SetClip(const Rect& clip);
    void Clear();
    void Draw(const draw::Fill& fill, Color color);
    void Draw(const draw::Picture& picture, Color color);
    void Draw(const draw::Glyph& glyph, Color color);
    Placed Place(const draw::Picture& picture, Color color);
    Placed Place(const draw::Glyph& glyph, Color color);
    void Draw(const draw::Triangle& triangle, Color color);
    void Copy(Texture& texture, Vec2i topLeft, Color color);
    PictureKey KeyOf(const draw::Picture& picture) const;
    static GlyphKey KeyOf(const draw::Glyph& glyph, Color color);
    void MakePictures(std::span<const draw::Command> commands);
    Texture& TextureOf(const draw::Picture& picture);
    Texture Upload(Bitmap bitmap);
    template <class Cache>
    void Evict(Cache& cache, std::size_t pixelBudget);
    void EvictTextures();

    sdl::Owned<SDL_Renderer> _sdl;
    // Without SDL: the screen, whether what is kept is drawn into instead, and the clip.
    Bitmap _screen;
    bool _intoKept = false;
    paint::PixelRect _clip;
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
