/*
 * Gives an application a screen in memory to draw on and lets callers read the result. Present
 * makes the renderer the first time a list arrives, and LastFrame hands out that renderer's own
 * bitmap. SaveScreenshot and PixelAt therefore ask the application to draw before they read it,
 * while the frame clock moves only in BeginFrame.
 */
#include "engine/backend/HeadlessBackend.h"

#include "engine/Application.h"
#include "engine/backend/Renderer.h"

#include <SDL_image.h>

#include <utility>

namespace engine {

HeadlessBackend::HeadlessBackend(Vec2i size, std::uint64_t seed) : _size(size), _seed(seed) {}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::SaveScreenshot(const std::filesystem::path& png) {
    Application::Current().Draw();
    Bitmap screen = LastFrame();
    if (IMG_SavePNG(sdl::ViewOf(screen).get(), png.c_str()) != 0)
        sdl::Fail("Cannot write " + png.string());
}

Color HeadlessBackend::PixelAt(Vec2 point) {
    Application::Current().Draw();
    // Points count upward from the bottom, rows downward from the top: at a height of 1080, y =
    // 0.5 reads row 1079. A point off the screen reads the nearest edge.
    const int row = std::clamp(_size.y - 1 - static_cast<int>(point.y), 0, _size.y - 1);
    const std::uint32_t pixel = LastFrame().Row(row)[std::clamp(static_cast<int>(point.x), 0, _size.x - 1)];
    const auto level = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xFF) / 255; };
    return {level(16), level(8), level(0)};
}

const Bitmap& HeadlessBackend::LastFrame() const {
    static const Bitmap Nothing;
    return _renderer ? *_renderer->Screen() : Nothing;
}

void HeadlessBackend::ForgetFrames() {
    if (_renderer)
        _renderer->ForgetFrames();
}

std::size_t HeadlessBackend::KeptCommands() const {
    return _renderer ? _renderer->KeptCommands() : 0;
}

std::vector<InputEvent> HeadlessBackend::BeginFrame() {
    _now += _frameSeconds;
    // Handing over the queue also empties it, so an event arrives once.
    return std::exchange(_events, {});
}

void HeadlessBackend::Present(const DrawList& list) {
    if (!_renderer)
        _renderer = std::make_unique<Renderer>();
    _renderer->Draw(list, _size);
}

} // namespace engine
