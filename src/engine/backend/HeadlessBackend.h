#pragma once

#include "engine/backend/Backend.h"

#include <filesystem>
#include <memory>

namespace engine {

class Renderer;
struct Bitmap;

// No window: a virtual clock that moves one step a frame, injected input and a fixed seed. It draws only on request.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(Vec2i size = {1920, 1080}, std::uint64_t seed = 1);
    ~HeadlessBackend() override;

    // The event arrives with the next frame.
    void Inject(const InputEvent& event) { _events.push_back(event); }
    void SetFrameSeconds(double seconds) { _frameSeconds = seconds; }
    void Resize(Vec2i size) { _size = size; }

    // Both draw the application's current state first.
    void SaveScreenshot(const std::filesystem::path& png);
    Color PixelAt(Vec2 point);
    // What the last list presented left on the screen, without drawing again.
    const Bitmap& LastFrame() const;
    // The next frames are drawn whole, without what was kept from the frames before: the cost of a whole frame.
    void ForgetFrames();
    // How many commands at the start of the next list can be copied rather than drawn.
    std::size_t KeptCommands() const;

    std::vector<InputEvent> BeginFrame() override;
    double Now() const override { return _now; }
    void WaitUntil(double) override {}
    std::uint64_t RandomSeed() const override { return _seed; }
    Vec2i ScreenSize() const override { return _size; }
    bool IsMobile() const override { return true; }
    bool UsesSoundCard() const override { return false; }
    bool WantsPictures() const override { return false; }
    void Present(const DrawList& list) override;

private:
    Vec2i _size;
    std::uint64_t _seed;
    double _now = 0;
    double _frameSeconds = 1.0 / 60;
    std::vector<InputEvent> _events;
    std::unique_ptr<Renderer> _renderer;
};

} // namespace engine
