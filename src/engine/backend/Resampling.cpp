/*
 * Makes a picture's pixels at the exact size it takes on screen. RenderPicture decodes the sprite,
 * resamples it if its size or slices ask for it, and then applies the material. Resampling works
 * on each axis by itself: AxisTaps lists, for every target column or row, the source pixels that
 * feed it and their weights. Resample then blends rows first and columns second, with colours
 * weighted by alpha in between.
 */
#include "engine/backend/Resampling.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr std::uint32_t AlphaMask = 0xFF000000;

// Blue, green, red and alpha from 0 to 255. The colours are weighted by alpha, or invisible pixels would tint edges.
using Channels = float __attribute__((vector_size(16)));
using WholeChannels = std::uint32_t __attribute__((vector_size(16)));
using SignedChannels = std::int32_t __attribute__((vector_size(16)));

Channels Unpack(std::uint32_t pixel) {
    const WholeChannels bytes = WholeChannels{pixel, pixel >> 8, pixel >> 16, pixel >> 24} & 0xFF;
    const auto plain = __builtin_convertvector(reinterpret_cast<SignedChannels>(bytes), Channels);
    const float weight = plain[3] * (1.0f / 255);
    return plain * Channels{weight, weight, weight, 1};
}

// Undoes the weighting: a colour of 100 under alpha 127.5 gets factor 2 and becomes 200. Alpha
// below 0.5 would round to 0 anyway, so the factor 0 avoids dividing by zero and leaves the pixel
// fully clear. Adding 0.5 makes the truncating conversion round to nearest.
std::uint32_t Pack(Channels weighted) {
    const float factor = weighted[3] < 0.5f ? 0 : 255 / weighted[3];
    const Channels plain = weighted * Channels{factor, factor, factor, 1} + 0.5f;
    const auto bytes = reinterpret_cast<WholeChannels>(__builtin_convertvector(plain, SignedChannels));
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

// The run of source pixels that makes one target pixel.
struct Taps {
    int first = 0;
    // They sum to one, as each is its share of the box's width.
    std::vector<float> weights;
};

// A box at least one source pixel wide: an area average when shrinking, a linear blend when growing.
void AppendTaps(std::vector<Taps>& taps, int sourceStart, int sourceLength, int targetLength) {
    // Shrinking 4 to 2 gives step 2 and boxes 0 to 2 and 2 to 4, two weights of 0.5 each. Growing
    // 2 to 4 gives step 0.5, and the second pixel's box from 0.25 to 1.25 weighs its two sources
    // 0.75 and 0.25.
    const float step = static_cast<float>(sourceLength) / static_cast<float>(targetLength);
    const float radius = std::max(step, 1.0f) / 2;
    for (int i = 0; i < targetLength; ++i) {
        const float centre = (static_cast<float>(i) + 0.5f) * step;
        // Cut off at the section's ends, so that a border never blends with the middle.
        const float from = std::max(centre - radius, 0.0f);
        const float to = std::min(centre + radius, static_cast<float>(sourceLength));
        Taps& pixel = taps.emplace_back(Taps{sourceStart + static_cast<int>(from), {}});
        for (float edge = std::floor(from); edge < to; edge += 1)
            pixel.weights.push_back((std::min(edge + 1, to) - std::max(edge, from)) / (to - from));
    }
}

// One axis of a sliced picture: two borders that keep their scale as far as they fit, and the middle.
std::vector<Taps> AxisTaps(int source, int target, float startBorder, float endBorder, float borderScale) {
    // At least one source pixel is left for the middle: of 10 pixels with borders 8 and 5, the
    // borders become 8 and 1.
    const int start = std::min(RoundToEven(startBorder), source - 1);
    const int end = std::min(RoundToEven(endBorder), source - 1 - start);
    // Borders of 10 and 10 on a target of 10 shrink to 5 each, and the middle gets nothing.
    const float scale =
        std::min(borderScale, static_cast<float>(target) / static_cast<float>(std::max(start + end, 1)));
    const int targetStart = RoundToEven(static_cast<float>(start) * scale);
    // Both borders may round up, as when 3.5 and 3.5 must fit in 7, so the end takes only what the
    // start leaves.
    const int targetEnd = std::min(RoundToEven(static_cast<float>(end) * scale), target - targetStart);

    std::vector<Taps> taps;
    AppendTaps(taps, 0, start, targetStart);
    AppendTaps(taps, start, source - start - end, target - targetStart - targetEnd);
    AppendTaps(taps, source - end, end, targetEnd);
    return taps;
}

// The source's rows as channels. Neighbouring target rows share at most the row between them when shrinking, and
// two rows when growing, so two rows unpacked are enough for each to be unpacked once.
class UnpackedRows {
public:
    explicit UnpackedRows(const Bitmap& source) : _source(source), _slots(2, {-1, {}}) {}

    // The result holds its row only until later calls reuse the slot.
    const std::vector<Channels>& Row(int y) {
        for (const auto& [index, row] : _slots)
            if (index == y)
                return row;
        auto& [index, row] = _slots[_next++ % _slots.size()];
        index = y;
        row.resize(static_cast<std::size_t>(_source.size.x));
        std::transform(_source.Row(y), _source.Row(y) + _source.size.x, row.begin(), Unpack);
        return row;
    }

private:
    const Bitmap& _source;
    // Index -1 matches no row, so both slots start out empty.
    std::vector<std::pair<int, std::vector<Channels>>> _slots;
    std::size_t _next = 0;
};

Bitmap Resample(const Bitmap& source, const std::vector<Taps>& columns, const std::vector<Taps>& rows) {
    Bitmap target = Bitmap::Blank({static_cast<int>(columns.size()), static_cast<int>(rows.size())});
    std::vector<Channels> blended(static_cast<std::size_t>(source.size.x));
    UnpackedRows unpacked(source);
    std::uint32_t* out = target.pixels.data();
    for (const Taps& row : rows) {
        // Rows are blended across the whole source width once, and every target column then reads
        // from that result.
        std::ranges::fill(blended, Channels{});
        for (std::size_t tap = 0; tap < row.weights.size(); ++tap) {
            const float weight = row.weights[tap];
            const std::vector<Channels>& in = unpacked.Row(row.first + static_cast<int>(tap));
            for (std::size_t x = 0; x < blended.size(); ++x)
                blended[x] += in[x] * weight;
        }

        for (const Taps& column : columns) {
            Channels sum{};
            const Channels* next = blended.data() + column.first;
            for (const float weight : column.weights)
                sum += *next++ * weight;
            *out++ = Pack(sum);
        }
    }
    return target;
}

std::uint32_t ToGrey(std::uint32_t pixel) {
    // The factors add up to 256, so white stays 255 after the shift.
    const std::uint32_t level = (77 * (pixel >> 16 & 0xFF) + 150 * (pixel >> 8 & 0xFF) + 29 * (pixel & 0xFF)) >> 8;
    return (pixel & AlphaMask) | level * 0x010101;
}

} // namespace

Bitmap RenderPicture(const draw::Picture& picture, Vec2i size) {
    Bitmap bitmap = picture.sprite->Decode();
    // Nothing was decoded, and AxisTaps needs at least one source pixel.
    if (bitmap.pixels.empty())
        return bitmap;
    const Insets& slices = picture.slices;
    // Slices matter even at the same size, since the slice scale can still move the borders.
    if (bitmap.size != size || slices != Insets{})
        bitmap = Resample(bitmap, AxisTaps(bitmap.size.x, size.x, slices.left, slices.right, picture.sliceScale),
                          AxisTaps(bitmap.size.y, size.y, slices.top, slices.bottom, picture.sliceScale));
    // Materials other than Normal and Grey turn every pixel white and keep its alpha.
    if (picture.material != Material::Normal)
        for (std::uint32_t& pixel : bitmap.pixels)
            pixel = picture.material == Material::Grey ? ToGrey(pixel) : pixel | ~AlphaMask;
    return bitmap;
}

bool IsOpaque(const Bitmap& bitmap) {
    // Alpha is the top byte, so only pixels with alpha 255 reach the mask's value.
    return std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >= AlphaMask; });
}

} // namespace engine
