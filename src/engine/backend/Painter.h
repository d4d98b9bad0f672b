#pragma once

#include "engine/widgets/Sprite.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// Drawing into a bitmap in memory, for screens without a GPU. It blends as SDL's renderer does, source over
// destination by the source's alpha after the tint, rounded to the nearest level, but two pixels at a time in loops of
// its own: SDL's software renderer takes a generic path for every tinted or translucent pixel and costs several times
// as much. Targets are opaque, and stay so.
namespace engine::paint {

// In pixels, from the top-left corner, right and bottom edges excluded.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Empty() const { return right <= left || bottom <= top; }
    PixelRect Intersection(const PixelRect& other) const;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool IsWhite() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

struct Corner {
    float x = 0;
    float y = 0;
    Rgba color;
};

// A picture to copy: its pixels, and the runs of each row that are not clear. A copy skips what is clear, copies what
// is opaque and blends only the rest.
class Image {
public:
    Image() = default;
    explicit Image(Bitmap pixels);

    const Bitmap& Pixels() const { return _pixels; }
    bool IsOpaque() const { return _opaque; }
    // A rectangle about the middle where every pixel is opaque, or an empty one.
    const PixelRect& Interior() const { return _interior; }

    struct Run {
        int left = 0;
        int right = 0;
        bool opaque = false;
    };
    std::span<const Run> RunsOf(int row) const;

private:
    Bitmap _pixels;
    std::vector<Run> _runs;
    std::vector<std::size_t> _rowStarts;
    bool _opaque = false;
    PixelRect _interior;
};

PixelRect Bounds(const Bitmap& bitmap);

void Clear(Bitmap& target);
void Fill(Bitmap& target, PixelRect area, Rgba color);
// The source's top-left corner goes to the point. Each source pixel is tinted by the colour, then blended when asked.
// Without blending the source must be opaque, and replaces what lies under it.
void Copy(Bitmap& target, const Image& source, int left, int top, PixelRect clip, Rgba tint, bool blend);
// Pixels whose centres lie inside, those on an edge only when it is a top or left one, so that triangles sharing an
// edge cover each pixel once. Colours are mixed between the corners.
void Triangle(Bitmap& target, const std::array<Corner, 3>& corners, PixelRect clip);

} // namespace engine::paint
