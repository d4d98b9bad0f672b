/*
 * Saves a small bitmap as PNG through SDL_image, once with alpha and once without, and checks that
 * sdl::ReadPng returns the same packed ARGB pixels.
 */
#include "engine/backend/Sdl.h"
#include "engine/storage/ScratchFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

// PNG files with and without alpha decode to the same pixels as those written.
TEST(PngTest, ReadsThePixelsOfEitherKindOfFile) {
    const ScratchFolder folder{std::filesystem::temp_directory_path()};
    // Three RGB24 pixels take 9 bytes, which SDL pads to 12 a row, so code that ignored the pitch
    // would shift the second row.
    const std::vector<std::uint32_t> pixels{0xFF102030, 0x80405060, 0x00708090, 0xFFA0B0C0, 0x7F000000, 0xFFFFFFFF};
    for (const bool alpha : {true, false}) {
        Bitmap written{{3, 2}, pixels};
        // A file without alpha reads back as opaque.
        if (!alpha)
            for (std::uint32_t& pixel : written.pixels)
                pixel |= 0xFF000000;
        const auto file = folder.Path() / (alpha ? "alpha.png" : "plain.png");
        sdl::Owned<SDL_Surface> view = sdl::ViewOf(written);
        sdl::Owned<SDL_Surface> surface(
            SDL_ConvertSurfaceFormat(view.get(), alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0));
        ASSERT_EQ(IMG_SavePNG(surface.get(), file.c_str()), 0);
        EXPECT_EQ(sdl::ReadPng(file).pixels, written.pixels) << file;
    }
}

} // namespace
