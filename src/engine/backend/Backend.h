#pragma once

#include "engine/Geometry.h"
#include "engine/Input.h"

#include <cstdint>
#include <vector>

namespace engine {

struct DrawList;

// Where time, input and chance come from, and where pictures go.
class Backend {
public:
    virtual ~Backend() = default;

    // What happened since the last frame.
    virtual std::vector<InputEvent> BeginFrame() = 0;
    // Seconds on a clock that never goes back.
    virtual double Now() const = 0;
    virtual void WaitUntil(double time) = 0;
    virtual std::uint64_t RandomSeed() const = 0;

    virtual Vec2i ScreenSize() const = 0;
    virtual Rect SafeArea() const { return {{}, ScreenSize().ToVec2()}; }
    virtual bool IsFullScreen() const { return false; }
    virtual void SetDisplayMode(Vec2i /*size*/, bool /*fullScreen*/) {}
    virtual bool IsMobile() const { return false; }

    virtual bool UsesSoundCard() const = 0;
    virtual bool WantsPictures() const = 0;
    // Shows the list, unless the screen shows just that already.
    virtual void Present(const DrawList& list) = 0;
};

} // namespace engine
