/*
 * Runs the engine frame by frame on a backend and sets up and clears the process-wide state around
 * it. The constructor prepares storage, random numbers and the font, Start runs the load hooks and
 * loads the first scene, and Step takes one frame through input, updates, layout and drawing. A
 * requested quit is carried out at the end of a step. The Screen functions ask the current
 * application's backend, so they throw when there is no application.
 */
#include "engine/Application.h"

#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/Random.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Font.h"
#include "engine/scene/Stage.h"
#include "engine/sound/Listener.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Focus.h"
#include "engine/widgets/Pointer.h"

namespace engine {
namespace {

// Kept apart from the process state, which is reset at both ends of an application's life. The two
// fields differ during teardown: playing is already false while application is still set.
struct Running {
    Application* application = nullptr;
    bool playing = false;
};

Running running;

} // namespace

// Both checks come before any change, so a refused second application leaves the first one
// undisturbed.
Application::Application(Backend& backend, const Folders& folders) : _backend(backend) {
    if (running.application)
        throw std::logic_error("There is an application already.");
    if (!std::filesystem::is_directory(folders.resources))
        throw std::runtime_error("The resources folder is missing: " + folders.resources.string());

    // Clears what an earlier application left, and comes first so that it cannot undo the settings
    // below.
    ResetProcessState();
    Resources::SetFolder(folders.resources);
    Files::SetDataFolder(folders.data);
    Random::Seed(backend.RandomSeed());
    Font::Get({}); // a missing font is reported now, once, rather than by every label
    // Set last: if anything above throws, the destructor does not run, and no dead application
    // stays registered.
    running = {this, true};
}

// Nodes are destroyed while Current still answers, so their teardown can use the application. The
// reset must follow, because the stage itself lives in the process state.
Application::~Application() {
    running.playing = false;
    ProcessState<Stage>().DestroyEverything();
    _drawList = {};
    ResetProcessState();
    running = {};
}

Application& Application::Current() {
    if (!running.application)
        throw std::logic_error("There is no application.");
    return *running.application;
}

bool Application::IsPlaying() {
    return running.playing;
}

void Application::AddLoadHook(std::function<void()> hook) {
    _loadHooks.push_back(std::move(hook));
}

void Application::Start(const std::string& firstScene) {
    Time::BeginFrame(_backend.Now());
    for (const auto& hook : _loadHooks)
        Log::Guarded(hook);
    Scenes::Load(firstScene);
    ProcessState<Stage>().EndFrame();
    Canvas::UpdateAll();
}

// Input is taken in before the updates that read it, and layout follows them, so the picture shows
// this frame's changes. After a finished quit it does nothing.
void Application::Step() {
    if (_hasQuit)
        return;
    Stage& stage = ProcessState<Stage>();
    const std::vector<InputEvent> events = _backend.BeginFrame();
    Time::BeginFrame(_backend.Now());
    Input::BeginFrame(events);
    for (const InputEvent& event : events)
        if (const auto* change = std::get_if<Lifecycle>(&event))
            HandleLifecycle(*change);

    Assets::BeginFrame();
    // Before the pointers, so that a new component has started by the time a click can reach it.
    stage.StartComponents();
    Pointers::Dispatch(events);
    Focus::Dispatch();
    stage.Update();
    stage.EndFrame();
    Listener::EndFrame();

    Canvas::UpdateAll();
    Log::Guarded([] { Canvas::BeforeDraw().Raise(); });
    // A backend without pictures skips only the drawing; layout and BeforeDraw still run.
    if (_backend.WantsPictures())
        Log::Guarded([this] { Draw(); });
    // Tested last, so a quit requested during the frame lets that frame finish.
    if (_quitRequested)
        FinishQuit();
}

// The deadline is taken before the step, so the work counts towards the frame: at 60 frames a
// second, 5 ms of work leaves about 11.7 ms to wait. Time lost in a slow step is not made up, as
// the next deadline starts from the new present.
void Application::Run() {
    while (!_hasQuit) {
        const double nextFrame = _backend.Now() + 1.0 / _targetFrameRate;
        Step();
        _backend.WaitUntil(nextFrame);
    }
}

// The list is reused, so without the clearing each frame would add to the last one's commands.
void Application::Draw() {
    _drawList.commands.clear();
    Canvas::DrawAll(_drawList);
    _backend.Present(_drawList);
}

void Application::HandleLifecycle(Lifecycle change) {
    Stage& stage = ProcessState<Stage>();
    switch (change) {
    case Lifecycle::Paused:
        stage.NotifyPause(true);
        // A mobile system may end a paused app without any further notice, so preferences are
        // saved here as well as on quitting.
        Preferences::Save();
        break;
    case Lifecycle::Resumed:
        stage.NotifyPause(false);
        break;
    case Lifecycle::FocusLost:
    case Lifecycle::FocusGained:
        stage.NotifyFocus(change == Lifecycle::FocusGained);
        break;
    case Lifecycle::Quit:
        Quit();
        break;
    }
}

// Components hear of the quit before the preferences are saved, so what they set in response is
// still written. _hasQuit then ends the loop in Run.
void Application::FinishQuit() {
    ProcessState<Stage>().NotifyQuit();
    Preferences::Save();
    _hasQuit = true;
}

Vec2 Screen::Size() {
    return Application::Current().GetBackend().ScreenSize().ToVec2();
}

Rect Screen::SafeArea() {
    return Application::Current().GetBackend().SafeArea();
}

bool Screen::IsFullScreen() {
    return Application::Current().GetBackend().IsFullScreen();
}

void Screen::SetDisplayMode(Vec2i size, bool fullScreen) {
    Application::Current().GetBackend().SetDisplayMode(size, fullScreen);
}

bool Screen::IsMobile() {
    return Application::Current().GetBackend().IsMobile();
}

} // namespace engine
