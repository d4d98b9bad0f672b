/*
 * Checks that a renderer which keeps the unchanged beginning of a draw list as a picture shows the
 * same pixels as one that draws everything anew. A sequence of lists goes to two screens; one
 * remembers earlier frames, the other is made to forget before each list. This is done in memory
 * and through SDL, and a last test compares those two with each other. The order of the frames
 * matters, because what is kept depends on the lists shown before.
 */
#include "engine/backend/Renderer.h"
#include "engine/backend/Font.h"
#include "engine/widgets/DrawList.h"
#include "support/EngineTest.h"

#include <SDL.h>

using namespace engine;

namespace {

constexpr Vec2i ScreenSize{320, 180};
// The same area as ScreenSize, so the two have to change together.
constexpr Rect Screen{{0, 0}, {320, 180}};

// SDL's own software renderer over a bitmap: frames drawn as on a GPU, without one.
class SdlScreen {
public:
    void Present(const DrawList& list) { _renderer.Draw(list, ScreenSize); }
    const Bitmap& LastFrame() const { return _screen; }
    void ForgetFrames() { _renderer.ForgetFrames(); }
    std::size_t KeptCommands() const { return _renderer.KeptCommands(); }

private:
    // The order of these members matters: the surface shares the bitmap's pixels and the renderer
    // draws into the surface. They are built from top to bottom and destroyed in reverse, and a
    // finished frame can be read straight from the bitmap.
    Bitmap _screen = Bitmap::Blank(ScreenSize);
    sdl::Owned<SDL_Surface> _surface = sdl::ViewOf(_screen);
    Renderer _renderer{SDL_CreateSoftwareRenderer(_surface.get())};
};

// Pixels that differ in colour between two frames.
std::size_t Differences(const Bitmap& first, const Bitmap& second, int tolerance = 0) {
    // Alpha is left out of the comparison. Levels are made signed before they are subtracted,
    // since an unsigned difference would wrap round when the second is the larger.
    std::size_t count = 0;
    for (std::size_t i = 0; i < first.pixels.size() && i < second.pixels.size(); ++i)
        for (const int shift : {0, 8, 16})
            if (std::abs(static_cast<int>(first.pixels[i] >> shift & 0xFF) -
                         static_cast<int>(second.pixels[i] >> shift & 0xFF)) > tolerance) {
                // A pixel counts once, however many of its channels differ. With a tolerance of 8,
                // levels 100 and 108 pass and 109 counts.
                ++count;
                break;
            }
    // Bitmaps of different size differ by at least one, even where their common pixels agree.
    return count + (first.pixels.size() != second.pixels.size());
}

// The fixture builds draw commands in short form and owns the sprites and both pairs of screens,
// so every test begins with screens that have shown nothing.
class RendererTest : public EngineTest {
protected:
    static draw::Command Fill(Rect area, Color color, Rect clip = Screen) { return {draw::Fill{area}, color, clip}; }

    static draw::Command Picture(const SpritePtr& sprite, Rect area, Color color = {}, Rect clip = Screen) {
        return {draw::Picture{.sprite = sprite, .area = area}, color, clip};
    }

    // The pen moves 40 for each character: four characters from x 30 start at 30, 70, 110 and 150.
    static std::vector<draw::Command> Text(const std::u32string& text, Vec2 pen, Color color, Rect clip = Screen) {
        std::vector<draw::Command> glyphs;
        for (const char32_t code : text) {
            // The command holds a pointer to the font, not the font itself, so the font has to
            // outlive the list.
            glyphs.push_back({draw::Glyph{&Font::Get(Font::BuiltIn), code, 40, false, false, pen}, color, clip});
            pen.x += 40;
        }
        return glyphs;
    }

    static DrawList Join(std::initializer_list<std::vector<draw::Command>> parts) {
        DrawList list;
        for (const std::vector<draw::Command>& part : parts)
            list.commands.insert(list.commands.end(), part.begin(), part.end());
        return list;
    }

    // Draws each list as a window would, one after the other, and by itself on a screen that keeps nothing: in
    // memory, and through SDL.
    void ExpectSamePixels(const std::vector<std::pair<DrawList, std::size_t>>& frames) {
        // The same lists run through both kinds of screen, and both must report the same numbers
        // of kept commands.
        ExpectSamePixels(frames, keeping, drawing);
        ExpectSamePixels(frames, sdlKeeping, sdlDrawing);
    }

    // Inside this template Screen is the type of the screen and hides the rectangle of that name.
    template <class Screen>
    static void ExpectSamePixels(const std::vector<std::pair<DrawList, std::size_t>>& frames, Screen& keeping,
                                 Screen& drawing) {
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            const auto& [list, kept] = frames[frame];
            keeping.Present(list);
            // Forgetting has to come before each Present; otherwise this screen would begin to
            // keep commands too and no longer be a reference.
            drawing.ForgetFrames();
            drawing.Present(list);
            EXPECT_EQ(Differences(keeping.LastFrame(), drawing.LastFrame()), 0) << "frame " << frame;
            // The number tells how many leading commands the kept picture stands for after the
            // frame. It may still be that of an earlier list which this frame could not use.
            EXPECT_EQ(keeping.KeptCommands(), kept) << "frame " << frame;
            EXPECT_EQ(drawing.KeptCommands(), 0) << "frame " << frame;
        }
    }

    // A sprite here is two by two pixels, its colours given as alpha, red, green and blue from the
    // highest byte down.
    static SpritePtr Sprite(std::string name, std::vector<std::uint32_t> pixels) {
        return Sprite::FromPixels(std::move(name), {{2, 2}, std::move(pixels)});
    }

    SpritePtr wall = Sprite("Wall", {0xFF204060, 0xFF806040, 0xFF10A030, 0xFFC0C0C0});
    SpritePtr otherWall = Sprite("OtherWall", {0xFF602040, 0xFF408060, 0xFF3010A0, 0xFF303030});
    // Four different degrees of translucency, none of them opaque, so whatever lies beneath shows
    // through and a wrong background is noticed.
    SpritePtr glass = Sprite("Glass", {0x80FF0000, 0x4000FF00, 0xC00000FF, 0x20FFFFFF});
    // Clear at its edges, opaque within.
    SpritePtr panel = Sprite::FromPixels("Panel", [] {
        Bitmap pixels = Bitmap::Blank({8, 8});
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                pixels.Row(y)[x] = x > 0 && x < 7 && y > 0 && y < 7 ? 0xFF3070A0 : 0x00000000;
        return pixels;
    }());
    HeadlessBackend keeping{ScreenSize};
    HeadlessBackend drawing{ScreenSize};
    SdlScreen sdlKeeping;
    SdlScreen sdlDrawing;
};

TEST_F(RendererTest, KeptCommandsGiveTheSamePixelsAsDrawingThem) {
    const Rect left{{0, 0}, {200, 180}};
    // Over two screens of blending, drawn in the clip it starts from and off the edge.
    const std::vector<draw::Command> room{
        Picture(wall, Screen),
        Fill(Screen, {0.1f, 0.2f, 0.3f, 0.5f}),
        Picture(glass, {{-60, -40}, {260, 150}}, {1, 0.8f, 0.6f, 0.7f}, left),
        Fill({{20.4f, 10.6f}, {300.5f, 170.5f}}, {0.9f, 0.5f, 0.1f, 0.3f}, left),
        {draw::Triangle{{Vertex{{10, 10}, {1, 0, 0, 0.5f}}, Vertex{{300, 20}, {0, 1, 0, 1}},
                         Vertex{{150, 170}, {0, 0, 1, 0.25f}}}},
         {1, 1, 1, 0.8f},
         Screen},
    };
    std::vector<draw::Command> otherRoom = room;
    // Just the first command differs. The rest is equal, but it was blended over another wall, so
    // a kept picture of the old room must not be used.
    otherRoom.front() = Picture(otherWall, Screen);
    const std::vector<draw::Command> panel{
        Fill(Screen, {0, 0, 0, 0.6f}),
        Picture(glass, {{40, 20}, {280, 160}}, {1, 1, 1, 0.9f}, {{50, 30}, {270, 150}}),
        Fill(Screen, {0.3f, 0.3f, 0.1f, 0.4f}),
    };
    // The clip ends at x 150, which is where the pen of the fourth character stands.
    const auto words = [](Color color) { return Text(U"地牢七日", {30, 60}, color, {{0, 0}, {150, 180}}); };
    const auto toast = [](float alpha) {
        return std::vector{Fill({{100, 140}, {220, 170}}, {1, 1, 1, alpha}, {{90, 130}, {200, 180}})};
    };
    const std::size_t under = room.size();
    const std::size_t underPanel = room.size() + panel.size();

    // The room has 5 commands and the panel 3. The first frame has nothing to compare with; the
    // second shares the 5 of the room, and the fifth the 8 of room and panel. When the other room
    // comes in, the number stays at 8 although the beginning has changed. The bare room leaves it
    // at 8 too, and the frame after that, which shares the room with it, brings it to 5.
    ExpectSamePixels({
        {Join({room, toast(0.2f)}), 0},
        {Join({room, toast(0.4f)}), under},
        {Join({room, words({1, 1, 0, 0.8f}), toast(0.6f)}), under},
        {Join({room, panel, toast(0.6f)}), under},
        {Join({room, panel, toast(0.8f)}), underPanel},
        {Join({room, panel, words({1, 1, 1, 1}), toast(0.8f)}), underPanel},
        {Join({otherRoom, panel, toast(0.8f)}), underPanel},
        {Join({otherRoom, panel, toast(0.9f)}), underPanel},
        {Join({otherRoom, panel, toast(0.9f)}), underPanel},
        {Join({room}), underPanel},
        {Join({room, toast(1)}), under},
        {Join({room, toast(0.5f)}), under},
        {Join({room}), under},
    });
}

TEST_F(RendererTest, WhatIsKeptWithoutACoverLiesOnBlack) {
    const std::vector<draw::Command> room{Picture(wall, Screen), Fill(Screen, {0, 0, 0, 0.5f}),
                                          Fill(Screen, {1, 1, 1, 0.5f})};
    // The first fill covers just the left 160 of 320 columns, so on the right the translucent
    // commands have nothing opaque beneath them. They must blend with black there, not with what
    // is left of the room.
    const std::vector<draw::Command> scene{
        Fill({{0, 0}, {160, 180}}, {0.2f, 0.6f, 0.4f, 1}),
        Picture(glass, Screen, {1, 1, 1, 1}),
        Fill(Screen, {0.5f, 0.1f, 0.7f, 0.5f}),
        Picture(glass, {{-100, -100}, {420, 280}}, {1, 1, 1, 0.5f}, {{10, 10}, {310, 170}}),
    };
    const auto words = [](Color color) { return Text(U"二十七", {40, 100}, color); };

    // The first frame of the scene still reports the room's 3 commands, though it shares none with
    // it. The second finds the scene's 4 commands unchanged and keeps those.
    ExpectSamePixels({
        {Join({room, words({1, 0, 0, 1})}), 0},
        {Join({room, words({0, 1, 0, 1})}), room.size()},
        {Join({scene, words({1, 0, 0, 1})}), room.size()},
        {Join({scene, words({0, 1, 0, 0.5f})}), scene.size()},
        {Join({scene, words({0, 0, 1, 0.7f})}), scene.size()},
    });
    // The same list once more: with no difference at all, the kept picture has to stay.
    keeping.Present(Join({scene, words({0, 0, 1, 0.7f})}));
    EXPECT_EQ(keeping.KeptCommands(), scene.size()) << "An unchanged frame drops nothing.";
}

TEST_F(RendererTest, AStillScreenKeepsNothing) {
    // There is enough blending here to be worth keeping, but nothing that changes after it, so a
    // kept picture would bring no gain.
    const DrawList list = Join({{Picture(wall, Screen), Fill(Screen, {0, 0, 0, 0.5f}), Fill(Screen, {1, 1, 1, 0.5f}),
                                 Fill(Screen, {1, 0, 0, 0.5f})}});
    ExpectSamePixels({{list, 0}, {list, 0}, {list, 0}});
}

TEST_F(RendererTest, LittleIsNotWorthKeeping) {
    // The fill blends 100 * 100 = 10000 of the screen's 57600 pixels, about a sixth. Though it
    // repeats in the second frame, it is cheaper to draw again.
    const std::vector<draw::Command> room{Picture(wall, Screen), Fill({{0, 0}, {100, 100}}, {0, 0, 0, 0.5f})};
    ExpectSamePixels({
        {Join({room, {Fill({{0, 0}, {10, 10}}, {1, 1, 1, 0.5f})}}), 0},
        {Join({room, {Fill({{0, 0}, {10, 10}}, {1, 1, 1, 0.6f})}}), 0},
    });
}

} // namespace

namespace {

// Drawing in memory blends as SDL does. SDL cuts each product short where memory rounds it, so after a few layers
// of tints, fades and blends a level may differ by a few steps, and never by more. What an opaque picture hides is
// left out in memory and drawn by SDL.
TEST_F(RendererTest, MemoryDrawsAsSdlDoes) {
    const Rect left{{0, 0}, {200, 180}};
    // The order brings the cases together: blends in several layers, clipped glyphs, then a panel
    // whose opaque middle hides part of them, and a last glyph on top of that panel.
    const DrawList list = Join({
        {Picture(wall, Screen),
         Fill({{20.4f, 10.6f}, {300.5f, 170.5f}}, {0.9f, 0.5f, 0.1f, 0.3f}, left),
         Picture(glass, {{-60, -40}, {260, 150}}, {1, 0.8f, 0.6f, 0.7f}, left),
         Picture(glass, {{100, 20}, {300, 120}}, {0.5f, 1, 1, 1}),
         Fill({{250, 0}, {320, 40}}, {0.2f, 0.4f, 0.6f, 1}),
         {draw::Triangle{{Vertex{{10, 10}, {1, 0, 0, 0.5f}}, Vertex{{300, 20}, {0, 1, 0, 1}},
                          Vertex{{150, 170}, {0, 0, 1, 0.25f}}}},
          {1, 1, 1, 0.8f},
          Screen}},
        Text(U"地牢七日", {30, 60}, {1, 1, 0, 0.8f}),
        Text(U"二十", {200, 140}, {0.2f, 0.9f, 1, 1}, left),
        // Opaque in its middle, over part of what came before, and under what comes after.
        {Picture(panel, {{110, 50}, {290, 170}}), Fill({{0, 0}, {60, 180}}, {0.5f, 0.5f, 0.5f, 1})},
        Text(U"七", {150, 100}, {1, 1, 1, 1}),
    });
    // Both screens are new, so nothing kept takes part in the comparison.
    drawing.Present(list);
    sdlDrawing.Present(list);
    // A difference of up to 8 levels in a channel passes; one pixel with 9 fails the test.
    EXPECT_EQ(Differences(drawing.LastFrame(), sdlDrawing.LastFrame(), 8), 0);
}

} // namespace
