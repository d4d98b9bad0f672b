#pragma once

#include "engine/Geometry.h"
#include "engine/Input.h"
#include "engine/widgets/DrawList.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Backend;

// The frame loop. There is one at a time; when it goes, it takes the scenes and all process state with it.
class Application {
public:
    struct Folders {
        std::filesystem::path resources;
        std::filesystem::path data;
    };

    // Throws when the resources folder or the font is missing.
    Application(Backend& backend, const Folders& folders);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    // False outside an application's life and while it is being torn down.
    static bool IsPlaying();

    // Hooks run in order, before the first scene loads.
    void AddLoadHook(std::function<void()> hook);
    void Start(const std::string& firstScene);

    // One frame: input, starts, pointer events, updates, routines, late updates, destruction, scene load, drawing.
    void Step();
    // Steps at the target frame rate until the application quits.
    void Run();

    // The quit callbacks run at the end of this frame.
    void Quit() { _quitRequested = true; }
    bool HasQuit() const { return _hasQuit; }

    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    Backend& GetBackend() const { return _backend; }

    // Draws the current state even when the backend wants no pictures, as a screenshot needs.
    void Draw();

private:
    void HandleLifecycle(Lifecycle change);
    void FinishQuit();

    Backend& _backend;
    std::vector<std::function<void()>> _loadHooks;
    DrawList _drawList;
    int _targetFrameRate = 30;
    bool _quitRequested = false;
    bool _hasQuit = false;
};

// The display, in pixels from its bottom-left corner.
namespace Screen {

Vec2 Size();
Rect SafeArea();
bool IsFullScreen();
void SetDisplayMode(Vec2i size, bool fullScreen);
bool IsMobile();

} // namespace Screen
} // namespace engine
