/*
 * Checks the painter pixel by pixel against a plain reference blend, and the occlusion arithmetic
 * against areas worked out by hand. The copy and fill tests draw over opaque noise from a fixed
 * seed, keep the untouched picture beside the target and compute from it what a pixel has to
 * become. The triangle tests compare with known colours and geometry instead. The occlusion tests
 * cover what a hole leaves of a rectangle, what later opaque areas leave visible, and which part
 * about an image's middle is opaque.
 */
#include "engine/backend/Painter.h"
#include "engine/backend/Occlusion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace engine;
using namespace engine::paint;

namespace {

// Pixels hold alpha at shift 24, red at 16, green at 8 and blue at 0.
int Level(std::uint32_t pixel, int shift) {
    return static_cast<int>(pixel >> shift & 0xFF);
}

// Halves round away from zero. The tests compare exactly, so cutting the fraction off here would
// make them fail by one level.
int Rounded(double value) {
    return static_cast<int>(std::lround(value));
}

// Source over destination by the book, one pixel at a time, after the tint.
std::uint32_t Expected(std::uint32_t under, std::uint32_t source, Rgba tint) {
    // The tint scales the pixel's own alpha: an opaque pixel under a tint alpha of 128 blends with
    // 128.
    const int alpha = Rounded(Level(source, 24) * tint.a / 255.0);
    // The destination counts as opaque, so the result is opaque too.
    std::uint32_t result = 0xFF000000;
    for (const auto& [shift, factor] : {std::pair{16, tint.r}, {8, tint.g}, {0, tint.b}}) {
        // Tinting rounds once and blending rounds again, and both steps count for an exact match.
        // A level of 100 with factor 90 gives 35.3, so 35; with alpha 128 over 200 that makes (35
        // * 128 + 200 * 127) / 255 = 117.2, so 117.
        const int level = Rounded(Level(source, shift) * factor / 255.0);
        result |= static_cast<std::uint32_t>(Rounded((level * alpha + Level(under, shift) * (255 - alpha)) / 255.0))
                  << shift;
    }
    return result;
}

Bitmap Noise(Vec2i size, std::mt19937& random) {
    Bitmap bitmap = Bitmap::Blank(size);
    // Full alpha is forced because the reference blend takes the picture underneath as opaque.
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel = static_cast<std::uint32_t>(random()) | 0xFF000000;
    return bitmap;
}

// Rows of long clear, opaque and translucent runs, and short ones mixed, so that a copy takes each of its ways.
Bitmap Patchwork(Vec2i size, std::mt19937& random) {
    Bitmap bitmap = Bitmap::Blank(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            // A patch is 20 pixels wide and its kind moves on by one with each row. In row 0, x 0
            // to 19 is clear, 20 to 39 opaque, 40 to 59 of random alpha, and from 60 on each pixel
            // is either clear or opaque.
            const int patch = (x / 20 + y) % 4;
            const std::uint32_t alpha = patch == 0   ? 0
                                        : patch == 1 ? 255
                                        : patch == 2 ? random() % 256
                                                     : random() % 2 * 255;
            // Clear pixels get a random colour as well, so a copy that let it through would be
            // noticed.
            bitmap.Row(y)[x] = alpha << 24 | (static_cast<std::uint32_t>(random()) & 0xFFFFFF);
        }
    return bitmap;
}

TEST(PainterTest, CopiesBlendEachPixelByTheBook) {
    // The fixed seed makes a failure repeat with the same pixels.
    std::mt19937 random(7);
    const Image source(Patchwork({75, 9}, random));
    struct Case {
        Rgba tint;
        PixelRect clip;
        int left;
    };
    // Whole rows, odd widths and clips that leave one to three pixels at a row's end.
    const std::vector<Case> cases{
        {{}, {0, 0, 100, 20}, 3},
        {{255, 255, 255, 128}, {0, 0, 100, 20}, 0},
        {{200, 90, 255, 255}, {5, 2, 41, 7}, 1},
        {{10, 250, 128, 77}, {12, 0, 13, 20}, 2},
        {{255, 255, 255, 255}, {0, 0, 78, 20}, 1},
    };
    for (const Case& test : cases) {
        const Bitmap under = Noise({100, 20}, random);
        Bitmap target = under;
        // The image's top left corner goes to (left, 4), so its 9 rows land on rows 4 to 12.
        Copy(target, source, test.left, 4, test.clip, test.tint, true);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 100; ++x) {
                // Right and bottom edges are exclusive. In the third case the image begins at x 1
                // and the clip runs from (5, 2) to (41, 7), which leaves x 5 to 40 and y 4 to 6;
                // outside that the old pixel has to survive.
                const bool inside = x >= test.clip.left && x < test.clip.right && y >= test.clip.top &&
                                    y < test.clip.bottom && x >= test.left && x < test.left + 75 && y >= 4 && y < 13;
                const std::uint32_t expected =
                    inside ? Expected(under.Row(y)[x], source.Pixels().Row(y - 4)[x - test.left], test.tint)
                           : under.Row(y)[x];
                ASSERT_EQ(target.Row(y)[x], expected) << "at " << x << ", " << y << " with clip to " << test.clip.right;
            }
    }
}

TEST(PainterTest, AnImageKnowsItsClearAndOpaqueRuns) {
    Bitmap pixels = Bitmap::Blank({40, 2});
    for (int x = 0; x < 40; ++x) {
        // Row 0 is half clear and half opaque; the clear half yields no run, so its one run begins
        // at 20.
        pixels.Row(0)[x] = x < 20 ? 0 : 0xFF000000;
        // The five opaque pixels before the translucent one are too few for a run of their own and
        // join it as 0 to 6. The 34 after it form an opaque run.
        pixels.Row(1)[x] = x == 5 ? 0x80000000 : 0xFF000000;
    }
    const Image image(pixels);
    EXPECT_FALSE(image.IsOpaque());
    ASSERT_EQ(image.RunsOf(0).size(), 1);
    EXPECT_EQ(image.RunsOf(0)[0].left, 20);
    EXPECT_TRUE(image.RunsOf(0)[0].opaque);
    // A short opaque run is blended with the translucent pixel beside it.
    ASSERT_EQ(image.RunsOf(1).size(), 2);
    EXPECT_FALSE(image.RunsOf(1)[0].opaque);
    EXPECT_EQ(image.RunsOf(1)[0].right, 6);
    EXPECT_TRUE(image.RunsOf(1)[1].opaque);

    EXPECT_TRUE(Image(Bitmap{{1, 1}, {0xFF123456}}).IsOpaque());
}

TEST(PainterTest, FillsBlendByTheBookWithinTheirArea) {
    std::mt19937 random(3);
    const Bitmap under = Noise({9, 5}, random);
    Bitmap target = under;
    const Rgba color{200, 30, 90, 100};
    // The area's bottom edge, 9, lies below the 5 rows of the bitmap, so the fill also has to stop
    // at the bitmap's edge.
    Fill(target, {1, 1, 8, 9}, color);
    // The colour is taken as opaque here and its alpha of 100 is passed as the tint's, which gives
    // the same blend through the reference function.
    const std::uint32_t source = 0xFF000000 | 200u << 16 | 30u << 8 | 90u;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(target.Row(y)[x], x >= 1 && x < 8 && y >= 1
                                            ? Expected(under.Row(y)[x], source, {255, 255, 255, 100})
                                            : under.Row(y)[x]);
}

// Two triangles of a square, half transparent: each pixel inside is blended once, the diagonal too.
TEST(PainterTest, TrianglesThatShareAnEdgeCoverEachPixelOnce) {
    Bitmap target = Bitmap::Blank({20, 20});
    Clear(target);
    const Rgba half{255, 255, 255, 128};
    // The corners lie off the pixel centres: centres from 2.5 to 17.5 across and from 3.5 to 14.5
    // down are inside.
    const Corner a{2.3f, 2.7f, half};
    const Corner b{17.6f, 2.7f, half};
    const Corner c{17.6f, 15.2f, half};
    const Corner d{2.3f, 15.2f, half};
    Triangle(target, {a, b, c}, Bounds(target));
    // The shared diagonal runs from c to a in the first triangle and from a to c in this one.
    Triangle(target, {c, d, a}, Bounds(target));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const float centreX = static_cast<float>(x) + 0.5f;
            const float centreY = static_cast<float>(y) + 0.5f;
            const bool inside = centreX >= 2.3f && centreX < 17.6f && centreY >= 2.7f && centreY < 15.2f;
            // White at 128 over black gives 0x80. A pixel blended twice would reach 0xC0, and one
            // missed by both triangles would stay black.
            ASSERT_EQ(target.Row(y)[x], inside ? 0xFF808080 : 0xFF000000) << "at " << x << ", " << y;
        }
}

TEST(PainterTest, ATriangleMixesItsCornersColoursAndKeepsToItsClip) {
    Bitmap target = Bitmap::Blank({40, 40});
    Clear(target);
    const Corner red{0, 0, {255, 0, 0, 255}};
    const Corner green{40, 0, {0, 255, 0, 255}};
    const Corner blue{0, 40, {0, 0, 255, 255}};
    // These corners run the other way round from those of the square above, so both directions
    // have to be drawn.
    Triangle(target, {red, blue, green}, {0, 0, 40, 20});
    // The limits follow from the pixel centres: at (0.5, 0.5) red weighs 39/40, about 249; at x
    // 38.5 green is about 245; at y 19.5 blue is about 124.
    EXPECT_GT(Level(target.Row(0)[0], 16), 240);
    EXPECT_GT(Level(target.Row(0)[38], 8), 240);
    EXPECT_GT(Level(target.Row(19)[0], 0), 100);
    EXPECT_EQ(target.Row(5)[39], 0xFF000000) << "beyond the long side";
    EXPECT_EQ(target.Row(20)[0], 0xFF000000) << "beyond the clip";

    // Without an area, or without a number: nothing is drawn.
    const Bitmap before = target;
    Triangle(target, {red, red, green}, Bounds(target));
    Triangle(target, {Corner{NAN, 0, {}}, green, blue}, Bounds(target));
    // On paper this triangle covers the rows from 5 down, but 1e30 times 1e30 is beyond the range
    // of a float, and nothing may be drawn.
    Triangle(target, {Corner{-1e30f, 5, {}}, Corner{1e30f, 5, {}}, Corner{0, 1e30f, {}}}, Bounds(target));
    EXPECT_EQ(target.pixels, before.pixels);
    // Far beyond the screen on every side: all of it.
    Triangle(target, {Corner{-1e9f, -1e9f, {}}, Corner{1e9f, -1e9f, {}}, Corner{0, 1e9f, {}}}, Bounds(target));
    EXPECT_EQ(target.pixels, std::vector<std::uint32_t>(target.pixels.size(), 0xFFFFFFFF));
}

} // namespace

namespace {

// An overlap counts twice in this sum, and could hide a gap of the same size; that is why the
// pieces are also compared in pairs.
long long AreaOf(const std::vector<PixelRect>& pieces) {
    long long area = 0;
    for (const PixelRect& piece : pieces)
        area += static_cast<long long>(piece.right - piece.left) * (piece.bottom - piece.top);
    return area;
}

TEST(OcclusionTest, AHoleLeavesTheRestInBandsThatDoNotOverlap) {
    const PixelRect from{0, 0, 100, 50};
    struct Case {
        PixelRect hole;
        std::size_t pieces;
        long long area;
    };
    // The areas are 5000 less what the hole covers: the middle one takes 20 * 10 = 200 and leaves
    // a piece on each of its four sides, the one over the corner takes 10 * 10 = 100 and leaves
    // two.
    const std::vector<Case> cases{
        {{200, 0, 300, 50}, 1, 5000},  // beside it
        {{-10, -10, 110, 60}, 0, 0},   // over all of it
        {{40, 20, 60, 30}, 4, 4800},   // in the middle
        {{-10, -10, 50, 60}, 1, 2500}, // over its left half
        {{90, 40, 120, 70}, 2, 4900},  // over a corner
    };
    for (const Case& test : cases) {
        const std::vector<PixelRect> pieces = Subtract(from, test.hole);
        EXPECT_EQ(pieces.size(), test.pieces) << test.hole.left;
        EXPECT_EQ(AreaOf(pieces), test.area) << test.hole.left;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_TRUE(pieces[i].Intersection(test.hole).Empty());
            for (std::size_t j = i + 1; j < pieces.size(); ++j)
                EXPECT_TRUE(pieces[i].Intersection(pieces[j]).Empty());
        }
    }
}

TEST(OcclusionTest, OnlyLaterOpaqueAreasHide) {
    const PixelRect whole{0, 0, 100, 100};
    const PixelRect right{60, 10, 70, 20};
    const PixelRect left{10, 10, 20, 20};
    const PixelRect half{0, 0, 50, 100};
    // An entry's index is its place in the drawing order. An empty opaque area, as for entries 1
    // and 3, hides nothing beneath it.
    const std::vector<PixelRect> bounds{whole, whole, right, left, half};
    const std::vector<PixelRect> opaque{whole, {}, right, {}, half};
    const Occlusion occlusion(bounds, opaque);
    // Entries 2 and 4 take 100 and 5000 away. They do not overlap, so both can be subtracted in
    // full.
    EXPECT_EQ(AreaOf(occlusion.Seen(0)), 10000 - 100 - 5000);
    EXPECT_EQ(AreaOf(occlusion.Seen(1)), 10000 - 100 - 5000);
    EXPECT_EQ(occlusion.Seen(2), std::vector{right}) << "nothing later lies over it";
    EXPECT_TRUE(occlusion.Seen(3).empty()) << "under the half";
    EXPECT_EQ(occlusion.Seen(4), std::vector{half}) << "nothing comes after the last";
}

TEST(OcclusionTest, AnImagesInteriorIsOpaqueAndLiesAboutItsMiddle) {
    Bitmap framed = Bitmap::Blank({30, 20});
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            framed.Row(y)[x] = x >= 3 && x < 27 && y >= 2 && y < 18 ? 0xFF804020 : 0x80804020;
    EXPECT_EQ(Image(framed).Interior(), (PixelRect{3, 2, 27, 18}));
    // This is the middle pixel of the 30 by 20 image. The opaque area has to enclose it, so
    // clearing this one pixel leaves no interior, however much around it is opaque.
    framed.Row(10)[15] = 0x00000000;
    EXPECT_TRUE(Image(framed).Interior().Empty()) << "a clear middle";
    EXPECT_EQ(Image(Bitmap{{2, 1}, {0xFF000000, 0xFF000000}}).Interior(), (PixelRect{0, 0, 2, 1}));
}

} // namespace
