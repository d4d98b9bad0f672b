/*
 * Opens an SDL window, turns its events into the engine's input events and shows draw lists in it.
 * BeginFrame empties SDL's queue through Window::Translate, which collects events and tracks the
 * fingers that are down, and hands over the result. Present draws a list only when it differs from
 * the one in shown, so whatever spoils the picture or changes its size has to reset shown.
 * BeginFrame and Present also note the last activity, from which WaitUntil decides whether to
 * rest.
 */
#include "engine/backend/WindowBackend.h"

#include "engine/Log.h"
#include "engine/backend/Renderer.h"

#include <SDL.h>

#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <thread>
#include <utility>

namespace engine {
namespace {

// The window's size where the display has room for it, and the shape it keeps on a smaller one.
constexpr Vec2i FullSize{1920, 1080};
constexpr Vec2i SmallestSize{640, 360};
// A screen that has been still for this long is looked at less often, until it changes or the player does something.
constexpr double SecondsBeforeRest = 1;
// The longest rest in one WaitUntil; an event ends it sooner.
constexpr int RestMilliseconds = 80;

// None for a key the game does not use. Several codes may share a Key: Escape and Android's back
// button both give Key::Back.
std::optional<Key> ToKey(SDL_Keycode code) {
    static const std::map<SDL_Keycode, Key> keys{
        {SDLK_ESCAPE, Key::Back},
        {SDLK_AC_BACK, Key::Back},
        {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::Return},
        {SDLK_SPACE, Key::Space},
        {SDLK_TAB, Key::Tab},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_b, Key::B},
        {SDLK_r, Key::R},
        {SDLK_LSHIFT, Key::LeftShift},
        {SDLK_RSHIFT, Key::RightShift},
    };
    const auto found = keys.find(code);
    return found == keys.end() ? std::nullopt : std::optional(found->second);
}

std::optional<PointerButton> ToButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return PointerButton::Primary;
    case SDL_BUTTON_RIGHT:
        return PointerButton::Secondary;
    case SDL_BUTTON_MIDDLE:
        return PointerButton::Middle;
    default:
        return std::nullopt;
    }
}

// SDL's video system, started on a real display unless the environment asks for another driver by name.
struct Video {
    // The hints come before SDL_Init, so that the video system starts with them.
    Video() {
        // A finger is a finger and the mouse is the mouse; neither is reported a second time as the other.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Android's back button then arrives as the key SDLK_AC_BACK instead of closing the
        // activity.
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        // Otherwise pictures drawn without a GPU reach the window through OpenGL after all.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            sdl::Fail("There is no display to open a window on");
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // Without a display SDL may settle for a driver that shows nothing. That is accepted only
        // when the environment names a driver.
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            // The destructor does not run when the constructor throws, so SDL is shut down here.
            SDL_Quit();
            throw std::runtime_error("There is no display to open a window on.");
        }
        // Nothing is typed in this game, and an input method would swallow the letter keys.
        SDL_StopTextInput();
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

SDL_Window* OpenWindow(const std::string& title) {
    constexpr float ShareOfDisplay = 0.9f;
    SDL_Rect display{0, 0, FullSize.x, FullSize.y};
    // The rectangle starts as FullSize, so a display that reports no bounds still leads to a
    // usable size, 1728 x 972.
    SDL_GetDisplayUsableBounds(0, &display);
    const Vec2 room = Vec2i{display.w, display.h}.ToVec2() * ShareOfDisplay;
    // One factor for both sides keeps the shape, and the 1 stops it from growing. A usable area of
    // 1366 x 768 leaves room for 1229.4 x 691.2; the factors are 0.6403 and 0.64, so the window
    // gets 1228.8 x 691.2 before rounding. On 2560 x 1440 both factors are 1.2 and the size stays
    // 1920 x 1080.
    const Vec2 size = FullSize.ToVec2() * std::min({room.x / FullSize.x, room.y / FullSize.y, 1.0f});

    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToEven(size.x),
                         RoundToEven(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        sdl::Fail("Cannot open a window");
    SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
    return window;
}

// SDL draws on a GPU. Without one the frames are drawn in memory and shown through the window's surface, since SDL's
// own software renderer blends slowly.
Renderer OpenRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_RendererInfo info{};
    if (!renderer || (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0))
        return Renderer(renderer);
    // SDL gives a window either a renderer or a surface. This one has to go before Measure and
    // Show ask for the surface.
    SDL_DestroyRenderer(renderer);
    return {};
}

} // namespace

struct WindowBackend::Window {
    // Measure runs in the body, when the renderer member exists, because the way to count pixels
    // depends on it.
    explicit Window(const std::string& title) : handle(OpenWindow(title), &SDL_DestroyWindow) { Measure(); }

    // Points are the unit of the mouse and of window sizes, pixels that of the pictures. Both are
    // needed to place the mouse.
    void Measure() {
        SDL_GetWindowSize(handle.get(), &points.x, &points.y);
        if (SDL_Renderer* drawing = SDL_GetRenderer(handle.get()))
            SDL_GetRendererOutputSize(drawing, &pixels.x, &pixels.y);
        else if (const SDL_Surface* surface = SDL_GetWindowSurface(handle.get()))
            pixels = {surface->w, surface->h}; // frames drawn in memory are shown at its size
        else
            SDL_GetWindowSizeInPixels(handle.get(), &pixels.x, &pixels.y);
        // A side is at least 1, so ScreenSize never reports an empty screen.
        pixels = {std::max(pixels.x, 1), std::max(pixels.y, 1)};
    }

    // From shares of the window, counted from its top-left corner.
    Vec2 ToScreen(float x, float y) const { return Vec2{x, 1 - y} * pixels.ToVec2(); }

    // The mouse reports points, which are larger than pixels on a high-DPI screen.
    Vec2 MouseAt(int x, int y) const {
        // The half aims at the middle of the point. In a window of 1280 x 720 points and 2560 x
        // 1440 pixels, the mouse at (0, 0) becomes (1, 1439), since y counts upwards on the
        // screen.
        const Vec2 point = Vec2i{x, y}.ToVec2() + Vec2{0.5f, 0.5f};
        return ToScreen(point.x / points.ToVec2().x, point.y / points.ToVec2().y);
    }

    void Show(const Bitmap& frame);
    void Translate(const SDL_Event& event);
    void TranslateWindow(const SDL_WindowEvent& event);
    void TranslateFinger(const SDL_TouchFingerEvent& event);
    void TranslateMouseButton(const SDL_MouseButtonEvent& event);
    void AddTouch(int finger, TouchPhase phase, Vec2 position, PointerButton button = PointerButton::Primary);
    void CancelTouches();
    void SetInBackground(bool background);

    // The order of these three matters: the window needs the video system and the renderer needs
    // the window. They are destroyed in reverse.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> handle;
    Renderer renderer = OpenRenderer(handle.get());
    Vec2i points;
    Vec2i pixels;
    // What the window shows now. When empty, the next Present draws whatever list it gets.
    std::optional<DrawList> shown;
    std::vector<InputEvent> events;
    // The last position of each finger that is down, the mouse included while its button is held.
    // CancelTouches reports these positions.
    std::map<int, Vec2> fingersDown;
    Vec2 mouse;
    // The button that last put the mouse down. It goes along with the mouse's moves.
    PointerButton mouseButton = PointerButton::Primary;
    bool inBackground = false;
    // Keeps the warning in Show to one for each run of failures.
    bool surfaceMissing = false;
    double lastActive = 0;
};

// A frame drawn in memory, through the window's surface. Without one the frame is drawn again later.
void WindowBackend::Window::Show(const Bitmap& frame) {
    SDL_Surface* surface = SDL_GetWindowSurface(handle.get());
    if (!surface) {
        if (!std::exchange(surfaceMissing, true))
            Log::Warning("The window has no surface to show its pictures on: {}", SDL_GetError());
        // Present has already stored the list as shown; clearing it makes the next Present try
        // again.
        shown.reset();
        return;
    }
    surfaceMissing = false;
    if (SDL_MUSTLOCK(surface))
        SDL_LockSurface(surface);
    // Only the area both have is copied, as the surface may have another size than the frame. A
    // row of the frame takes four bytes a pixel, so 1280 pixels make 5120 bytes.
    SDL_ConvertPixels(std::min(surface->w, frame.size.x), std::min(surface->h, frame.size.y), SDL_PIXELFORMAT_ARGB8888,
                      frame.pixels.data(), frame.size.x * static_cast<int>(sizeof(std::uint32_t)),
                      surface->format->format, surface->pixels, surface->pitch);
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(handle.get());
}

void WindowBackend::Window::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: // also SIGTERM and SIGINT
        events.emplace_back(Lifecycle::Quit);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        SetInBackground(event.type == SDL_APP_WILLENTERBACKGROUND);
        break;
    case SDL_WINDOWEVENT:
        TranslateWindow(event.window);
        break;
    case SDL_RENDER_DEVICE_RESET:
        // A reset device has lost its textures, while a reset of the targets below loses only what
        // was drawn into them.
        renderer.DropTextures();
        shown.reset();
        break;
    case SDL_RENDER_TARGETS_RESET:
        renderer.ForgetFrames();
        shown.reset();
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats are dropped, so a held key gives one press and one release.
        if (const std::optional<Key> key = ToKey(event.key.keysym.sym); key && !event.key.repeat)
            events.emplace_back(KeyChange{*key, event.type == SDL_KEYDOWN});
        break;
    case SDL_MOUSEMOTION:
        mouse = MouseAt(event.motion.x, event.motion.y);
        // The mouse moves as a touch while its button is down and merely hovers otherwise.
        AddTouch(Touch::MouseFinger, fingersDown.contains(Touch::MouseFinger) ? TouchPhase::Moved : TouchPhase::Hovered,
                 mouse, mouseButton);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        mouse = MouseAt(event.button.x, event.button.y);
        TranslateMouseButton(event.button);
        break;
    case SDL_MOUSEWHEEL:
        events.emplace_back(WheelTurn{mouse, event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        TranslateFinger(event.tfinger);
        break;
    default:
        break;
    }
}

void WindowBackend::Window::TranslateWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        // Measured before the next Present, which draws at the new size.
        Measure();
        shown.reset();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        SetInBackground(true);
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        SetInBackground(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Cancelled first, so that the touches are over when FocusLost is read.
        CancelTouches();
        events.emplace_back(Lifecycle::FocusLost);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        events.emplace_back(Lifecycle::FocusGained);
        break;
    default:
        break;
    }
}

void WindowBackend::Window::TranslateFinger(const SDL_TouchFingerEvent& event) {
    // A trackpad's fingers do not point at the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // SDL's finger ids have 64 bits. The mask keeps the low 31, which fit an int and are never
    // negative.
    AddTouch(static_cast<int>(event.fingerId & SDL_MAX_SINT32), phase, ToScreen(event.x, event.y));
}

// The mouse is one finger. The button that put it down is the one that lifts it; the others count only while no
// button is down, so that a second button never cuts a drag short.
void WindowBackend::Window::TranslateMouseButton(const SDL_MouseButtonEvent& event) {
    const std::optional<PointerButton> button = ToButton(event.button);
    const bool held = fingersDown.contains(Touch::MouseFinger);
    if (!button)
        return;
    // Left down, right down, right up, left up gives one Began and one Ended, both for the left
    // button. A release that comes after CancelTouches finds nothing held and is ignored.
    if (event.state == SDL_PRESSED && !held) {
        mouseButton = *button;
        AddTouch(Touch::MouseFinger, TouchPhase::Began, mouse, *button);
    } else if (event.state == SDL_RELEASED && held && *button == mouseButton) {
        AddTouch(Touch::MouseFinger, TouchPhase::Ended, mouse, *button);
    }
}

// Keeps fingersDown in step with the events. Hovering leaves it alone, as no finger is down.
void WindowBackend::Window::AddTouch(int finger, TouchPhase phase, Vec2 position, PointerButton button) {
    if (phase == TouchPhase::Ended)
        fingersDown.erase(finger);
    else if (phase != TouchPhase::Hovered)
        fingersDown[finger] = position;
    events.emplace_back(Touch{finger, phase, position, button});
}

// Their releases will go to whoever took the screen.
void WindowBackend::Window::CancelTouches() {
    for (const auto& [finger, position] : std::exchange(fingersDown, {}))
        events.emplace_back(Touch{finger, TouchPhase::Cancelled, position});
}

// SDL may report the same change more than once, such as minimized and then hidden; only a real
// change sends Paused or Resumed. The picture is forgotten in any case and drawn anew.
void WindowBackend::Window::SetInBackground(bool background) {
    shown.reset();
    if (background)
        CancelTouches();
    if (std::exchange(inBackground, background) != background)
        events.emplace_back(background ? Lifecycle::Paused : Lifecycle::Resumed);
}

WindowBackend::WindowBackend(const std::string& title) : _window(std::make_unique<Window>(title)) {}

WindowBackend::~WindowBackend() = default;

void WindowBackend::SetIcon(const SpritePtr& icon) {
    Bitmap bitmap = icon ? icon->Decode() : Bitmap{};
    // Without an icon, or with one that has no pixels, the window keeps the icon it has.
    if (!bitmap.pixels.empty())
        SDL_SetWindowIcon(_window->handle.get(), sdl::ViewOf(bitmap).get());
}

std::vector<InputEvent> WindowBackend::BeginFrame() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        _window->Translate(event);
    // A finger held still sends no events but keeps the screen from resting.
    if (!_window->events.empty() || !_window->fingersDown.empty())
        _window->lastActive = Now();
    return std::exchange(_window->events, {});
}

// Seconds on a clock that never runs backwards. Its zero point is arbitrary, so only differences
// mean anything.
double WindowBackend::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void WindowBackend::WaitUntil(double time) {
    // A time that has passed gives a negative duration, which does not sleep.
    std::this_thread::sleep_for(std::chrono::duration<double>(time - Now()));
    // With no event to fill, SDL leaves the one that ended the wait in the queue for BeginFrame.
    if (Now() - _window->lastActive > SecondsBeforeRest)
        SDL_WaitEventTimeout(nullptr, RestMilliseconds);
}

std::uint64_t WindowBackend::RandomSeed() const {
    std::random_device entropy;
    // Two draws of 32 bits make the upper and the lower half.
    return std::uint64_t{entropy()} << 32 | entropy();
}

Vec2i WindowBackend::ScreenSize() const {
    return _window->pixels;
}

bool WindowBackend::IsFullScreen() const {
    // SDL's desktop full screen contains this bit too, so both kinds count.
    return (SDL_GetWindowFlags(_window->handle.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

// Full screen takes the desktop's resolution and ignores the size. ScreenSize follows once
// BeginFrame has read the size change.
void WindowBackend::SetDisplayMode(Vec2i size, bool fullScreen) {
    SDL_SetWindowFullscreen(_window->handle.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen)
        SDL_SetWindowSize(_window->handle.get(), size.x, size.y);
}

bool WindowBackend::IsMobile() const {
    const std::string_view platform = SDL_GetPlatform();
    return platform == "Android" || platform == "iOS";
}

bool WindowBackend::WantsPictures() const {
    return !_window->inBackground;
}

void WindowBackend::Present(const DrawList& list) {
    // An empty shown equals no list, so a reset always leads to a drawing.
    if (_window->shown == list)
        return;
    _window->renderer.Draw(list, _window->pixels);
    // Stored before Show, which clears it again when there is no surface.
    _window->shown = list;
    if (const Bitmap* frame = _window->renderer.Screen())
        _window->Show(*frame);
    else
        _window->renderer.Present();
    // A changed picture counts as activity, so an animation keeps its full rate.
    _window->lastActive = Now();
}

} // namespace engine
