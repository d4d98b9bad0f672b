#pragma once

#include "engine/backend/Backend.h"
#include "engine/widgets/Sprite.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A resizable window with the real clock, touches, mouse and keys.
class WindowBackend : public Backend {
public:
    // Throws when there is no display.
    explicit WindowBackend(const std::string& title);
    ~WindowBackend() override;

    void SetIcon(const SpritePtr& icon);

    std::vector<InputEvent> BeginFrame() override;
    double Now() const override;
    void WaitUntil(double time) override;
    std::uint64_t RandomSeed() const override;
    Vec2i ScreenSize() const override;
    bool IsFullScreen() const override;
    void SetDisplayMode(Vec2i size, bool fullScreen) override;
    bool IsMobile() const override;
    bool UsesSoundCard() const override { return true; }
    bool WantsPictures() const override;
    void Present(const DrawList& list) override;

private:
    struct Window;
    std::unique_ptr<Window> _window;
};

} // namespace engine
