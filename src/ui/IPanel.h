#pragma once

#include <any>

namespace dungeon {

// What the panel manager asks of a screen. The data is empty, a std::function<void()>, a std::string or a record by
// value; each screen says what it accepts.
class IPanel {
public:
    virtual bool IsOpen() const = 0;
    // The blocker lies under a modal screen, and the back key goes no further than it.
    virtual bool IsModal() const = 0;

    // One-time wiring.
    virtual void OnInit() = 0;
    virtual void OnOpen(const std::any& data) = 0;
    virtual void OnClose() = 0;
    // New data for a screen that is open and visible.
    virtual void OnRefresh(const std::any& data) = 0;
    virtual void OnDestroy() = 0;
    // True when the screen used the back key.
    virtual bool OnEscapePressed() = 0;

protected:
    ~IPanel() = default;
};

} // namespace dungeon
