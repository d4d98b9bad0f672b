/*
 * Writes rectangles, pictures and triangles into 32-bit pixels, row by row. Fill, Copy and
 * Triangle first cut their area to the target, because the row functions check no limits. Blended
 * rows go through EachPixel, which widens four pixels to 16-bit lanes, applies the blend and
 * stores them with full alpha. Image sorts its rows into runs once, so that Copy can skip, replace
 * or blend whole stretches. Triangle asks Edges for the span of each row, then fills it with one
 * colour or blends in a mix of the corners' colours.
 */
#include "engine/backend/Painter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::paint {
namespace {

static_assert(std::endian::native == std::endian::little, "A pixel's bytes are taken as blue, green, red, alpha.");

constexpr std::uint32_t Opaque = 0xFF000000;

// Alpha lands in the top byte and blue in the lowest, which in memory gives the byte order that
// Spread and Alphas count on.
std::uint32_t Pack(Rgba color) {
    return std::uint32_t{color.a} << 24 | std::uint32_t{color.r} << 16 | std::uint32_t{color.g} << 8 | color.b;
}

// Two pixels, a level to a lane, in the order of their bytes; four pixels are two of them.
using Levels = std::uint16_t __attribute__((vector_size(16)));
struct Quad {
    Levels low;
    Levels high;
};
using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Half = std::uint8_t __attribute__((vector_size(8)));

// Each byte gets a 16-bit lane, with room for a product of two levels: 255 * 255 = 65025. Copying
// with memcpy lets the pixels start at any address, not only at a multiple of 16.
Quad Load(const std::uint32_t* pixels) {
    Bytes bytes;
    std::memcpy(&bytes, pixels, sizeof(bytes));
#if defined(__SSE2__)
    const auto whole = reinterpret_cast<__m128i>(bytes);
    // Interleaving with zero bytes widens the levels without changing them.
    return {reinterpret_cast<Levels>(_mm_unpacklo_epi8(whole, _mm_setzero_si128())),
            reinterpret_cast<Levels>(_mm_unpackhi_epi8(whole, _mm_setzero_si128()))};
#else
    return {__builtin_convertvector(__builtin_shufflevector(bytes, bytes, 0, 1, 2, 3, 4, 5, 6, 7), Levels),
            __builtin_convertvector(__builtin_shufflevector(bytes, bytes, 8, 9, 10, 11, 12, 13, 14, 15), Levels)};
#endif
}

// Levels are at most 255 here.
void Store(std::uint32_t* pixels, Quad quad) {
#if defined(__SSE2__)
    // Whatever the blend left in the alpha lanes is overwritten with 255 here. This keeps the
    // target opaque, and the blends need not work out a meaningful alpha.
    const __m128i packed = _mm_packus_epi16(reinterpret_cast<__m128i>(quad.low), reinterpret_cast<__m128i>(quad.high));
    const auto bytes = reinterpret_cast<Bytes>(_mm_or_si128(packed, _mm_set1_epi32(static_cast<int>(Opaque))));
#else
    const auto bytes =
        __builtin_shufflevector(__builtin_convertvector(quad.low, Half), __builtin_convertvector(quad.high, Half), 0, 1,
                                2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15) |
        Bytes{0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
#endif
    std::memcpy(pixels, &bytes, sizeof(bytes));
}

// Products of levels, divided by 255 and rounded to the nearest. No sum below reaches 65536.
Levels Scale(Levels products) {
    // Adding the high byte back turns a division by 256 into one by 255. For 65025: 65153 >> 8 is
    // 254, and (65153 + 254) >> 8 is 255, so full level times full level stays full.
    products += 128;
    return (products + (products >> 8)) >> 8;
}

Levels Spread(Rgba color) {
    return Levels{color.b, color.g, color.r, color.a, color.b, color.g, color.r, color.a};
}

// Each lane takes its pixel's alpha.
Levels Alphas(Levels levels) {
#if defined(__SSE2__)
    constexpr int Fourth = 0xFF; // the fourth lane of each half, four times
    return reinterpret_cast<Levels>(
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(reinterpret_cast<__m128i>(levels), Fourth), Fourth));
#else
    return __builtin_shufflevector(levels, levels, 3, 3, 3, 3, 7, 7, 7, 7);
#endif
}

// The two factors add up to 255, so the sum stays within 65025 and fits its lane. Source 200 at
// alpha 51 over 100 gives (10200 + 20400) / 255 = 120.
Levels Over(Levels under, Levels source, Levels alpha) {
    return Scale(source * alpha + under * (255 - alpha));
}

// Four pixels at a time, and the last few together. The source is read only where there is one.
template <class Blend>
void EachPixel(std::uint32_t* to, const std::uint32_t* from, int count, Blend blend) {
    const auto four = [&blend](std::uint32_t* under, const std::uint32_t* source) {
        const Quad below = Load(under);
        const Quad above = source ? Load(source) : Quad{};
        Store(under, {blend(below.low, above.low), blend(below.high, above.high)});
    };
    int x = 0;
    for (; x + 4 <= count; x += 4)
        four(to + x, from ? from + x : nullptr);
    if (x == count)
        return;
    const auto rest = static_cast<std::size_t>(count - x);
    // The last one to three pixels go through a padded group of four, so nothing is read or
    // written past the row's end. Of ten pixels, eight go in two groups, and only two are copied
    // back from the third.
    std::array<std::uint32_t, 4> under{};
    std::array<std::uint32_t, 4> source{};
    std::copy_n(to + x, rest, under.begin());
    if (from)
        std::copy_n(from + x, rest, source.begin());
    four(under.data(), from ? source.data() : nullptr);
    std::copy_n(under.begin(), rest, to + x);
}

void FillRow(std::uint32_t* to, int count, Rgba color) {
    // The colour's part is the same for each pixel, so it is multiplied once. It is left unrounded
    // and added to the other product before Scale, so that rounding happens once, as in Over.
    const Levels share = Spread(color) * color.a;
    const Levels left = Levels{} + static_cast<std::uint16_t>(255 - color.a);
    EachPixel(to, nullptr, count, [&](Levels under, Levels) { return Scale(share + under * left); });
}

void BlendRow(std::uint32_t* to, const std::uint32_t* from, int count, Rgba tint) {
    if (tint.IsWhite()) {
        EachPixel(to, from, count, [](Levels under, Levels source) { return Over(under, source, Alphas(source)); });
        return;
    }
    const Levels factors = Spread(tint);
    EachPixel(to, from, count, [&](Levels under, Levels source) {
        // The tint scales alpha along with the colours, and the blend must use the scaled alpha: a
        // source alpha of 200 under a tint alpha of 128 covers with 100.
        source = Scale(source * factors);
        return Over(under, source, Alphas(source));
    });
}

// Twice the signed area of the triangle made by the edge and the point: zero on the line, and
// positive on its inner side when the corners are in positive order. From (0, 0) to (4, 0), the
// point (1, 3) gives 12.
float Edge(const Corner& from, const Corner& to, float x, float y) {
    return (to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x);
}

// With the corners in the order that makes the area positive, the inside lies below an edge that runs right and
// to the right of one that runs up: those are the top and left edges.
bool IsTopOrLeft(const Corner& from, const Corner& to) {
    return to.y < from.y || (to.y == from.y && to.x > from.x);
}

// Mixed levels can stray slightly out of range through float rounding; without the clamp, a little
// over 255 could wrap round to a dark level.
std::uint8_t ToLevel(float level) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(level, 0.0f, 255.0f)));
}

// A triangle with its corners in the order that makes its area positive.
class Edges {
public:
    // Entry i of the inclusive flags belongs to the edge across from corner i, the order that
    // EdgesAt uses too. Only the corners' addresses are kept, so they must outlive this object,
    // and the area must not be zero, as Weights divides by it.
    Edges(const Corner& first, const Corner& second, const Corner& third)
        : _corners{&first, &second, &third},
          _size(Edge(first, second, third.x, third.y)), _inclusive{IsTopOrLeft(second, third),
                                                                   IsTopOrLeft(third, first),
                                                                   IsTopOrLeft(first, second)} {}

    // Each corner's weight at a pixel's centre: the edge across from it, as a share of the whole.
    std::array<float, 3> Weights(int x, int y) const {
        std::array<float, 3> weights = EdgesAt(x, y);
        for (float& weight : weights)
            weight /= _size;
        return weights;
    }

    bool Inside(int x, int y) const {
        const std::array<float, 3> edges = EdgesAt(x, y);
        for (std::size_t i = 0; i < edges.size(); ++i)
            if (edges[i] < 0 || (edges[i] == 0 && !_inclusive[i]))
                return false;
        return true;
    }

    // The pixels of a row inside, within the bounds. Inside a triangle they are one run: it is found by the lines'
    // crossings and settled by the same test as a pixel alone.
    std::pair<int, int> Span(int y, int left, int right) const {
        // Each edge narrows the run from one side: where its value grows with x it limits the left
        // end, where it falls the right end.
        const float centreY = static_cast<float>(y) + 0.5f;
        float from = static_cast<float>(left);
        float to = static_cast<float>(right);
        for (std::size_t i = 0; i < _corners.size(); ++i) {
            const Corner& start = *_corners[(i + 1) % 3];
            const Corner& end = *_corners[(i + 2) % 3];
            const float slope = start.y - end.y; // how the edge's value grows with x
            if (slope == 0) {
                // A level edge has the same value along the whole row, so it either rules the row
                // out or sets no limit. Its crossing would divide by zero.
                if (Edge(start, end, 0, centreY) < 0)
                    return {left, left};
                continue;
            }
            // Half a pixel is taken off because pixel x has its centre at x + 0.5. A left edge
            // crossing at 5.2 gives 4.7 and a first guess of 4; the centre 4.5 lies outside, so
            // the run is then moved to start at 5.
            const float crossing = start.x + (end.x - start.x) * (centreY - start.y) / (end.y - start.y) - 0.5f;
            if (slope > 0)
                from = std::max(from, crossing);
            else
                to = std::min(to, crossing + 1);
        }
        const auto column = [left, right](float x) {
            // Clamped while still a float, since converting a float beyond an int's range is
            // undefined.
            return static_cast<int>(std::clamp(x, static_cast<float>(left), static_cast<float>(right)));
        };
        int first = column(std::floor(from));
        int last = std::max(first, column(std::ceil(to)));
        // The crossings are rounded floats and may be off either way, so each end is first moved
        // outward while pixels pass Inside, then inward while they fail. Using that test for the
        // final say keeps neighbouring triangles from both claiming a pixel on their shared edge.
        // If nothing passes, the ends meet and the run is empty.
        while (first > left && Inside(first - 1, y))
            --first;
        while (first < last && !Inside(first, y))
            ++first;
        while (last < right && Inside(last, y))
            ++last;
        while (last > first && !Inside(last - 1, y))
            --last;
        return {first, last};
    }

private:
    std::array<float, 3> EdgesAt(int x, int y) const {
        const float centreX = static_cast<float>(x) + 0.5f;
        const float centreY = static_cast<float>(y) + 0.5f;
        const auto [first, second, third] = _corners;
        // The edge across from the first corner comes first, so that dividing by the whole area
        // gives that corner's weight.
        return {Edge(*second, *third, centreX, centreY), Edge(*third, *first, centreX, centreY),
                Edge(*first, *second, centreX, centreY)};
    }

    std::array<const Corner*, 3> _corners;
    float _size;
    std::array<bool, 3> _inclusive;
};

// Without blending, each pixel of an opaque source replaces what lies under it.
void CopyRow(std::uint32_t* to, const std::uint32_t* from, int count, Rgba tint) {
    if (tint.IsWhite()) {
        // Alpha is copied as it is, so only an opaque source keeps the target opaque.
        std::copy_n(from, count, to);
        return;
    }
    const Levels factors = Spread(tint);
    EachPixel(to, from, count, [&](Levels, Levels source) { return Scale(source * factors); });
}

// The opaque run through the middle of the middle row, as many rows up and down as are opaque all along it.
PixelRect FindInterior(const Bitmap& pixels) {
    const auto opaque = [&pixels](int x, int y) { return pixels.Row(y)[x] >> 24 == 255; };
    const Vec2i middle{pixels.size.x / 2, pixels.size.y / 2};
    // An empty bitmap has no middle pixel to read. A picture that is see-through in the middle
    // gets no interior, however opaque it is elsewhere.
    if (pixels.pixels.empty() || !opaque(middle.x, middle.y))
        return {};
    PixelRect interior{middle.x, middle.y, middle.x + 1, middle.y + 1};
    while (interior.left > 0 && opaque(interior.left - 1, middle.y))
        --interior.left;
    while (interior.right < pixels.size.x && opaque(interior.right, middle.y))
        ++interior.right;
    // The width is settled by the middle row and never narrowed, so the first row with a gap in
    // that stretch ends the growth. The result may be smaller than the largest opaque rectangle
    // but holds no see-through pixel, which matters because the renderer leaves out what lies
    // behind it.
    const auto rowOpaque = [&](int y) {
        const std::uint32_t* row = pixels.Row(y);
        return std::all_of(row + interior.left, row + interior.right,
                           [](std::uint32_t pixel) { return pixel >> 24 == 255; });
    };
    while (interior.top > 0 && rowOpaque(interior.top - 1))
        --interior.top;
    while (interior.bottom < pixels.size.y && rowOpaque(interior.bottom))
        ++interior.bottom;
    return interior;
}

} // namespace

Image::Image(Bitmap pixels) : _pixels(std::move(pixels)), _opaque(true) {
    // Runs shorter than this are blended with their neighbours rather than taken apart from them.
    constexpr int ShortestRun = 16;
    // 0 is clear, 2 is opaque and 1 is anything between.
    const auto kindOf = [](std::uint32_t pixel) { return pixel >> 24 == 0 ? 0 : pixel >> 24 == 255 ? 2 : 1; };
    // One more entry than there are rows: the last closes the final row, so RunsOf can take the
    // difference of two neighbours for each row.
    _rowStarts.reserve(static_cast<std::size_t>(_pixels.size.y) + 1);
    for (int y = 0; y < _pixels.size.y; ++y) {
        _rowStarts.push_back(_runs.size());
        const std::uint32_t* const row = _pixels.Row(y);
        const std::size_t first = _runs.size();
        for (int x = 0; x < _pixels.size.x;) {
            const int kind = kindOf(row[x]);
            int end = x + 1;
            while (end < _pixels.size.x && kindOf(row[end]) == kind)
                ++end;
            _opaque = _opaque && kind == 2;
            // A run that fills its row has no neighbours to join, so it stands alone even in a
            // picture narrower than the shortest run.
            const bool alone = end - x >= ShortestRun || (x == 0 && end == _pixels.size.x);
            // A long clear stretch is not recorded at all, and Copy passes over it.
            if (kind == 0 && alone) {
                x = end;
                continue;
            }
            const bool opaque = kind == 2 && alone;
            // Short stretches join the blended run they touch, but not one from the row before or
            // one beyond a skipped clear stretch. A row of 20 clear, 3 translucent, 30 opaque, 4
            // translucent and 5 clear pixels gives a blended run 20-23, an opaque one 23-53 and a
            // blended one 53-62.
            if (_runs.size() > first && !opaque && !_runs.back().opaque && _runs.back().right == x)
                _runs.back().right = end;
            else
                _runs.push_back({x, end, opaque});
            x = end;
        }
    }
    _rowStarts.push_back(_runs.size());
    _interior = _opaque ? Bounds(_pixels) : FindInterior(_pixels);
}

// The row must lie within the picture; a row that is clear throughout gives an empty span.
std::span<const Image::Run> Image::RunsOf(int row) const {
    const auto at = static_cast<std::size_t>(row);
    return std::span(_runs).subspan(_rowStarts[at], _rowStarts[at + 1] - _rowStarts[at]);
}

// Rectangles that lie apart give edges in the wrong order, which Empty reports. Further
// intersections only move the edges inward, so an empty result stays empty.
PixelRect PixelRect::Intersection(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

PixelRect Bounds(const Bitmap& bitmap) {
    return {0, 0, bitmap.size.x, bitmap.size.y};
}

void Clear(Bitmap& target) {
    std::ranges::fill(target.pixels, Opaque);
}

void Fill(Bitmap& target, PixelRect area, Rgba color) {
    // Cutting to the target comes before any row is touched, as the row pointers and counts below
    // rely on it.
    area = area.Intersection(Bounds(target));
    if (area.Empty() || color.a == 0)
        return;
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint32_t* const row = target.Row(y) + area.left;
        if (color.a == 255)
            std::fill(row, row + (area.right - area.left), Pack(color));
        else
            FillRow(row, area.right - area.left, color);
    }
}

void Copy(Bitmap& target, const Image& source, int left, int top, PixelRect clip, Rgba tint, bool blend) {
    const Bitmap& pixels = source.Pixels();
    // Being inside the source's rectangle as well keeps both the target's and the source's row
    // numbers in range, even where the picture starts above or left of the target.
    const PixelRect area =
        clip.Intersection(Bounds(target)).Intersection({left, top, left + pixels.size.x, top + pixels.size.y});
    if (area.Empty() || (blend && tint.a == 0))
        return;
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint32_t* const from = pixels.Row(y - top);
        std::uint32_t* const to = target.Row(y);
        if (!blend) {
            CopyRow(to + area.left, from + (area.left - left), area.right - area.left, tint);
            continue;
        }
        for (const Image::Run& run : source.RunsOf(y - top)) {
            // Runs are in the source's columns and are shifted to the target's. With left at -10,
            // a run 4-20 lands on -6 to 10, is cut to 0-10 and reads from source column 10.
            const int start = std::max(run.left + left, area.left);
            const int end = std::min(run.right + left, area.right);
            if (start >= end)
                continue;
            // At full alpha, blending would give the source itself, so the run is copied without
            // reading the target. A coloured tint does not change that; a translucent one does.
            if (run.opaque && tint.a == 255)
                CopyRow(to + start, from + (start - left), end - start, tint);
            else
                BlendRow(to + start, from + (start - left), end - start, tint);
        }
    }
}

void Triangle(Bitmap& target, const std::array<Corner, 3>& corners, PixelRect clip) {
    const float area = Edge(corners[0], corners[1], corners[2].x, corners[2].y);
    // Corners on one line enclose no pixels and would make the weights divide by zero. Corners
    // that are infinite or not numbers are dropped here too.
    if (area == 0 || !std::isfinite(area))
        return;
    const Corner& first = corners[0];
    // Swapping two corners turns a negative area positive, the order that Edges needs, so callers
    // may give the corners either way round.
    const Corner& second = area > 0 ? corners[1] : corners[2];
    const Corner& third = area > 0 ? corners[2] : corners[1];
    const Edges edges(first, second, third);

    const PixelRect within = clip.Intersection(Bounds(target));
    if (within.Empty())
        return;
    // Corners may lie far off the screen, so they are clamped as floats before becoming ints.
    const auto pixel = [](float at, int low, int high) {
        return static_cast<int>(std::clamp(at, static_cast<float>(low), static_cast<float>(high)));
    };
    const auto [left, right] = std::minmax({first.x, second.x, third.x});
    const auto [top, bottom] = std::minmax({first.y, second.y, third.y});
    const PixelRect bounds = within.Intersection(
        {pixel(std::floor(left), within.left, within.right), pixel(std::floor(top), within.top, within.bottom),
         pixel(std::ceil(right), within.left, within.right), pixel(std::ceil(bottom), within.top, within.bottom)});
    if (bounds.Empty())
        return;
    // All four channels are compared at once. With one colour throughout, Fill can take the row
    // without working out weights for each pixel.
    const bool flat = std::ranges::all_of(corners, [&](const Corner& corner) {
        return std::bit_cast<std::uint32_t>(corner.color) == std::bit_cast<std::uint32_t>(first.color);
    });
    std::vector<std::uint32_t> colors;
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        const auto [from, to] = edges.Span(y, bounds.left, bounds.right);
        if (from >= to)
            continue;
        std::uint32_t* const row = target.Row(y);
        if (flat) {
            Fill(target, {from, y, to, y + 1}, first.color);
            continue;
        }
        // The buffer is shared by the rows, so its memory is reused.
        colors.resize(static_cast<std::size_t>(to - from));
        for (int x = from; x < to; ++x) {
            const std::array<float, 3> weights = edges.Weights(x, y);
            const auto mix = [&](std::uint8_t Rgba::*channel) {
                // The weights add up to about 1 and each is 1 at its own corner, so the colour
                // runs evenly from corner to corner. Alpha is mixed in the same way.
                return ToLevel(static_cast<float>(first.color.*channel) * weights[0] +
                               static_cast<float>(second.color.*channel) * weights[1] +
                               static_cast<float>(third.color.*channel) * weights[2]);
            };
            colors[static_cast<std::size_t>(x - from)] =
                Pack({mix(&Rgba::r), mix(&Rgba::g), mix(&Rgba::b), mix(&Rgba::a)});
        }
        // The empty tint is plain white, so the mixed colours are blended by their own alpha
        // alone.
        BlendRow(row + from, colors.data(), to - from, {});
    }
}

} // namespace engine::paint
