#include "engine/backend/Renderer.h"

#include "engine/backend/Occlusion.h"
#include "engine/backend/ScreenGeometry.h"

#include <SDL.h>

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <optional>
#include <utility>

namespace engine {
namespace {

using namespace screen;

// Commands are kept when drawing them costs more pixels than this many screens. Without a GPU, copying a screen costs
// about half of blending one, and a glyph about as much as copying this many pixels.
constexpr double KeepingWorth = 2;
constexpr double GlyphCost = 20000;

Rect Bounds(const draw::Triangle& triangle) {
    Rect bounds{triangle.corners[0].position, triangle.corners[0].position};
    for (const Vertex& corner : triangle.corners) {
        const Vec2 at = corner.position;
        bounds = {{std::min(bounds.min.x, at.x), std::min(bounds.min.y, at.y)},
                  {std::max(bounds.max.x, at.x), std::max(bounds.max.y, at.y)}};
    }
    return bounds;
}

// The threads that make pictures allocate from the process's one heap. Heaps of their own would keep the screens of
// pixels freed in them.
void UseOneHeap() {
#if defined(__GLIBC__)
    static const bool once = mallopt(M_ARENA_MAX, 1) == 1;
    (void)once;
#endif
}

} // namespace

Renderer::Renderer(SDL_Renderer* renderer) : _sdl(renderer), _canKeep(SDL_RenderTargetSupported(renderer)) {
    if (!renderer)
        sdl::Fail("Cannot draw");
    UseOneHeap();
}

Renderer::Renderer() : _canKeep(true) {
    UseOneHeap();
}

void Renderer::Draw(const DrawList& list, Vec2i screenSize) {
    if (screenSize != _screenSize)
        ForgetFrames();
    _screenSize = screenSize;
    if (!_sdl && _screen.size != screenSize)
        _screen = Bitmap::Blank(screenSize);
    ++_drawCount;

    MakePictures(Visible(list, false));
    const std::span<const draw::Command> visible = Visible(list);
    const std::size_t kept = Keep(visible);
    if (kept > 0)
        CopyKept();
    else if (visible.empty() || !CoversScreen(visible.front()))
        Clear();
    Draw(visible.subspan(kept));
    if (_sdl)
        SDL_RenderFlush(_sdl.get());
    _lastVisible.assign(visible.begin(), visible.end());

    if (std::exchange(_uploaded, false))
        EvictTextures();
}

void Renderer::Present() {
    if (_sdl)
        SDL_RenderPresent(_sdl.get());
}

void Renderer::DropTextures() {
    ForgetFrames();
    _pictures.clear();
    _glyphs.clear();
}

void Renderer::ForgetFrames() {
    _kept = {};
    _lastVisible.clear();
}

// Skips everything under the last command that hides the whole screen. Without making pictures, one that is not made
// yet counts as letting what lies under it show.
std::span<const draw::Command> Renderer::Visible(const DrawList& list, bool makePictures) {
    for (std::size_t i = list.commands.size(); i-- > 0;)
        if (CoversScreen(list.commands[i], makePictures))
            return std::span(list.commands).subspan(i);
    return list.commands;
}

bool Renderer::CoversScreen(const draw::Command& command, bool makePictures) {
    const auto* fill = std::get_if<draw::Fill>(&command.shape);
    const auto* picture = std::get_if<draw::Picture>(&command.shape);
    if ((!fill && !picture) || command.color.a < 1)
        return false;
    const SDL_Rect pixels = ToSdl(command.clip.Intersection(fill ? fill->area : picture->area), _screenSize.y);
    if (pixels.x > 0 || pixels.y > 0 || pixels.x + pixels.w < _screenSize.x || pixels.y + pixels.h < _screenSize.y)
        return false;
    if (fill)
        return true;
    if (makePictures)
        return TextureOf(*picture).opaque;
    const auto made = _pictures.find(KeyOf(*picture));
    return made != _pictures.end() && made->second.opaque;
}

// How many of the visible commands the kept texture holds, drawing them into it first where that pays. What lies under
// the first command that differs from the last frame is kept when drawing it costs well over copying a screen, and
// what is kept grows when more stays the same above it. A frame just like the last tells nothing of what will change,
// so it keeps nothing new: a still screen drawn again costs a whole frame.
std::size_t Renderer::Keep(std::span<const draw::Command> visible) {
    const std::span<const draw::Command> held = _kept.commands;
    const bool reused =
        !held.empty() && visible.size() >= held.size() && std::ranges::equal(visible.first(held.size()), held);
    const std::size_t kept = reused ? held.size() : 0;
    Touch(visible.first(kept));

    const std::size_t unchanged =
        static_cast<std::size_t>(std::ranges::mismatch(visible, _lastVisible).in1 - visible.begin());
    if (!_canKeep || unchanged == visible.size() || unchanged <= kept ||
        Cost(visible.subspan(kept, unchanged - kept)) < KeepingWorth * static_cast<double>(Area(_screenSize)))
        return kept;
    if (!DrawIntoKept(visible.subspan(kept, unchanged - kept), kept == 0))
        return 0;
    return unchanged;
}

// Adds the commands to what is kept, or replaces it with them, on opaque black as an empty screen.
bool Renderer::DrawIntoKept(std::span<const draw::Command> commands, bool fromScratch) {
    if (fromScratch)
        _kept.commands.clear();
    if (!_sdl) {
        if (_kept.pixels.size != _screenSize)
            _kept.pixels = Bitmap::Blank(_screenSize);
        _intoKept = true;
    } else {
        if (!_kept.target)
            _kept.target.reset(SDL_CreateTexture(_sdl.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                 _screenSize.x, _screenSize.y));
        if (!_kept.target || SDL_SetRenderTarget(_sdl.get(), _kept.target.get()) != 0) {
            _kept = {};
            return false;
        }
    }
    try {
        if (fromScratch)
            Clear();
        Draw(commands);
    } catch (...) {
        // What is kept would no longer be what its commands draw.
        if (_sdl)
            SDL_SetRenderTarget(_sdl.get(), nullptr);
        _intoKept = false;
        _kept = {};
        throw;
    }
    if (_sdl)
        SDL_SetRenderTarget(_sdl.get(), nullptr);
    _intoKept = false;
    _kept.commands.insert(_kept.commands.end(), commands.begin(), commands.end());
    return true;
}

void Renderer::CopyKept() {
    if (!_sdl) {
        std::ranges::copy(_kept.pixels.pixels, _screen.pixels.begin());
        return;
    }
    SDL_RenderSetClipRect(_sdl.get(), nullptr);
    SDL_Texture* handle = _kept.target.get();
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(_sdl.get(), handle, nullptr, nullptr);
}

// Roughly in pixels: fills, pictures and triangles by their area within their clip, glyphs by a figure each.
double Renderer::Cost(std::span<const draw::Command> commands) {
    double cost = 0;
    for (const draw::Command& command : commands) {
        const auto pixels = [&](const Rect& area) {
            const SDL_Rect clipped = ToSdl(command.clip.Intersection(area), _screenSize.y);
            return SDL_RectEmpty(&clipped) ? 0.0 : static_cast<double>(clipped.w) * clipped.h;
        };
        if (const auto* fill = std::get_if<draw::Fill>(&command.shape))
            cost += pixels(fill->area);
        else if (const auto* picture = std::get_if<draw::Picture>(&command.shape))
            cost += pixels(picture->area);
        else if (const auto* triangle = std::get_if<draw::Triangle>(&command.shape))
            cost += pixels(Bounds(*triangle));
        else
            cost += GlyphCost;
    }
    return cost;
}

void Renderer::Draw(std::span<const draw::Command> commands) {
    if (!_sdl) {
        Paint(commands);
        return;
    }
    SDL_RenderSetClipRect(_sdl.get(), nullptr);
    std::optional<Rect> clip;
    for (const draw::Command& command : commands) {
        if (std::exchange(clip, command.clip) != command.clip)
            SetClip(command.clip);
        std::visit([&](const auto& shape) { Draw(shape, command.color); }, command.shape);
    }
}

// In memory, what the opaque parts of later commands hide is left out: a dialog over a panel over a backdrop would
// otherwise be drawn three times where they overlap. Each picture and glyph is looked up once.
void Renderer::Paint(std::span<const draw::Command> commands) {
    std::vector<Placed> placed;
    std::vector<paint::PixelRect> bounds;
    std::vector<paint::PixelRect> opaque;
    for (const draw::Command& command : commands) {
        const Placed& at = placed.emplace_back(PlaceOf(command));
        const paint::PixelRect clip = ToPixels(ToSdl(command.clip, _screenSize.y));
        bounds.push_back(BoundsOf(command, at).Intersection(clip));
        opaque.push_back(OpaqueAreaOf(command, at).Intersection(clip));
    }
    const paint::Occlusion occlusion(bounds, opaque);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const draw::Command& command = commands[i];
        for (const paint::PixelRect& piece : occlusion.Seen(i)) {
            SetClip(command.clip);
            _clip = _clip.Intersection(piece);
            if (const auto& [texture, topLeft, color] = placed[i]; texture)
                Copy(*texture, topLeft, color);
            else
                std::visit([&](const auto& shape) { Draw(shape, command.color); }, command.shape);
        }
    }
}

// The texture of a picture or glyph and where it goes; nothing for other commands.
Renderer::Placed Renderer::PlaceOf(const draw::Command& command) {
    if (const auto* picture = std::get_if<draw::Picture>(&command.shape))
        return Place(*picture, command.color);
    if (const auto* glyph = std::get_if<draw::Glyph>(&command.shape))
        return Place(*glyph, command.color);
    return {};
}

// The pixels that a command may touch, a little more for a triangle's rounding.
paint::PixelRect Renderer::BoundsOf(const draw::Command& command, const Placed& placed) const {
    if (const Texture* texture = placed.texture) {
        const Vec2i at = placed.topLeft;
        return {at.x, at.y, at.x + texture->size.x, at.y + texture->size.y};
    }
    if (const auto* fill = std::get_if<draw::Fill>(&command.shape))
        return ToPixels(ToSdl(fill->area, _screenSize.y));
    const SDL_Rect area = ToSdl(Bounds(std::get<draw::Triangle>(command.shape)), _screenSize.y);
    return {area.x - 1, area.y - 1, area.x + area.w + 1, area.y + area.h + 1};
}

// Where a command hides what lies under it: all of an opaque fill, the opaque middle of a picture drawn in full.
paint::PixelRect Renderer::OpaqueAreaOf(const draw::Command& command, const Placed& placed) const {
    if (command.color.a < 1)
        return {};
    if (const auto* fill = std::get_if<draw::Fill>(&command.shape))
        return ToPixels(ToSdl(fill->area, _screenSize.y));
    if (!placed.texture || !std::holds_alternative<draw::Picture>(command.shape))
        return {};
    const paint::PixelRect& interior = placed.texture->image.Interior();
    const Vec2i at = placed.topLeft;
    return {interior.left + at.x, interior.top + at.y, interior.right + at.x, interior.bottom + at.y};
}

void Renderer::SetClip(const Rect& clip) {
    const SDL_Rect area = ToSdl(clip, _screenSize.y);
    if (_sdl)
        SDL_RenderSetClipRect(_sdl.get(), &area);
    else
        _clip = ToPixels(area);
}

void Renderer::Clear() {
    if (!_sdl) {
        paint::Clear(Target());
        return;
    }
    SDL_SetRenderDrawColor(_sdl.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_sdl.get());
}

void Renderer::Draw(const draw::Fill& fill, Color color) {
    const SDL_Color bytes = ToSdl(color);
    const SDL_Rect area = ToSdl(fill.area, _screenSize.y);
    if (SDL_RectEmpty(&area))
        return;
    if (!_sdl) {
        paint::Fill(Target(), ToPixels(area).Intersection(_clip), ToRgba(bytes));
        return;
    }
    SDL_SetRenderDrawBlendMode(_sdl.get(), color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_sdl.get(), bytes.r, bytes.g, bytes.b, bytes.a);
    SDL_RenderFillRect(_sdl.get(), &area);
}

void Renderer::Draw(const draw::Picture& picture, Color color) {
    const Placed placed = Place(picture, color);
    Copy(*placed.texture, placed.topLeft, placed.color);
}

void Renderer::Draw(const draw::Glyph& glyph, Color color) {
    const Placed placed = Place(glyph, color);
    Copy(*placed.texture, placed.topLeft, placed.color);
}

void Renderer::Draw(const draw::Triangle& triangle, Color color) {
    std::array<SDL_Vertex, 3> corners{};
    std::ranges::transform(triangle.corners, corners.begin(), [&](const Vertex& corner) {
        const SDL_FPoint position{corner.position.x, static_cast<float>(_screenSize.y) - corner.position.y};
        return SDL_Vertex{position, ToSdl(corner.color * color), {}};
    });
    if (!_sdl) {
        std::array<paint::Corner, 3> painted;
        std::ranges::transform(corners, painted.begin(), [](const SDL_Vertex& corner) {
            return paint::Corner{corner.position.x, corner.position.y, ToRgba(corner.color)};
        });
        paint::Triangle(Target(), painted, _clip);
        return;
    }
    SDL_SetRenderDrawBlendMode(_sdl.get(), SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_sdl.get(), nullptr, corners.data(), corners.size(), nullptr, 0);
}

void Renderer::Copy(Texture& texture, Vec2i topLeft, Color color) {
    texture.lastDrawn = _drawCount;
    const SDL_Color bytes = ToSdl(color);
    const bool blend = !texture.opaque || color.a < 1;
    if (!_sdl) {
        paint::Copy(Target(), texture.image, topLeft.x, topLeft.y, _clip, ToRgba(bytes), blend);
        return;
    }
    if (!texture.handle)
        return;
    const SDL_Rect area{topLeft.x, topLeft.y, texture.size.x, texture.size.y};
    SDL_Texture* handle = texture.handle.get();
    SDL_SetTextureBlendMode(handle, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(handle, bytes.r, bytes.g, bytes.b);
    SDL_SetTextureAlphaMod(handle, bytes.a);
    SDL_RenderCopy(_sdl.get(), handle, nullptr, &area);
}

} // namespace engine
