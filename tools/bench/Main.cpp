// Measures the real game, optimised and drawn in software: start-up, memory, frames, the steps of a late day with
// their saves, continuing a late save, and a whole run. Run it with --benchmark_repetitions=5 for medians.
#include "app/Game.h"
#include "bench/Gauges.h"
#include "core/SaveAndLoadManager.h"
#include "engine/Application.h"
#include "engine/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/widgets/Canvas.h"
#include "playtest/Playthrough.h"
#include "playtest/Sight.h"
#include "ui/StartGame.h"
#include "ui/ToastManager.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <span>

namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace bench;

constexpr double Milli = 1e3;
constexpr int FramesPerSecond = 30;
constexpr int MostFramesToContinue = 600;

// The day whose steps are measured, and whose screens are drawn.
int lateDay = 27;

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void RequirePassed(const playtest::Report& report) {
    if (!report.Passed())
        throw std::runtime_error(fmt::format("The player failed on day {}: {}", report.day, report.stuckAt));
}

// The automatic save in the late day's preparation, left by a careful player. It is made once, on first use.
const fs::path& LateSave() {
    static const ScratchFolder folder;
    static std::once_flag made;
    std::call_once(
        made, [] { RequirePassed(playtest::Playthrough({.untilDay = lateDay, .dataDir = folder.Path()}).Play()); });
    return folder.Path();
}

// A fresh game at its title screen, as the player launches it.
struct Game {
    explicit Game(const fs::path& data) : application(backend, {Files::ExecutableFolder() / "resources", data}) {
        dungeon::LaunchGame(application);
    }

    HeadlessBackend backend;
    Application application;
};

void Launch(benchmark::State& state) {
    const ScratchFolder data;
    std::optional<Game> game;
    for (auto _ : state) {
        state.PauseTiming();
        ResetPeakMemory();
        state.ResumeTiming();
        game.emplace(data.Path());
        game->application.Step();
        game->application.Draw();
        state.PauseTiming();
        state.counters["title_MiB"] = MebibytesOf("VmRSS");
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(Launch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// A window draws again only when the picture changes, so a still frame is the update and the list of what to draw,
// compared with the last one. The sound card is not measured here.
void StillScreen(benchmark::State& state) {
    const ScratchFolder data;
    Game game(data.Path());
    game.backend.SetFrameSeconds(1.0 / FramesPerSecond);
    DrawList shown;
    int redrawn = 0;
    const auto frame = [&] {
        game.application.Step();
        DrawList list;
        Canvas::DrawAll(list);
        if (list != shown) {
            game.backend.Present(list);
            shown = std::move(list);
            ++redrawn;
        }
    };
    for (int settling = 0; settling < 3 * FramesPerSecond; ++settling)
        frame();
    redrawn = 0;
    const double start = ThreadSeconds();
    for (auto _ : state)
        frame();
    const double perFrame = (ThreadSeconds() - start) / static_cast<double>(state.iterations());
    state.counters["core_percent"] = perFrame * FramesPerSecond * 100;
    state.counters["redrawn"] = redrawn;
}
BENCHMARK(StillScreen)->Unit(benchmark::kMicrosecond);

void Continue(benchmark::State& state) {
    std::optional<ScratchFolder> data;
    std::optional<Game> game;
    for (auto _ : state) {
        state.PauseTiming();
        game.reset();
        CopyFolder(LateSave(), data.emplace().Path());
        state.ResumeTiming();
        game.emplace(data->Path());
        for (int frame = 0; !playtest::Sight::InGameScene(); ++frame) {
            if (frame == MostFramesToContinue)
                return state.SkipWithError("The save did not continue.");
            game->application.Step();
            if (auto* title = dungeon::StartGame::Instance())
                title->ContinueGame();
        }
        game->application.Draw();
    }
    game.reset();
}
BENCHMARK(Continue)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The careful player on the late day, from its preparation on, with its saves on the disk.
struct LateDay {
    LateDay() {
        CopyFolder(LateSave(), folder.Path());
        playthrough.emplace(playtest::Options{.untilDay = lateDay + 1, .dataDir = folder.Path()});
        while (playthrough->Result().day < lateDay || !playtest::Player::IsPreparing())
            if (!playthrough->Move()) {
                RequirePassed(playthrough->Result());
                throw std::runtime_error(fmt::format("The run ended before day {}.", lateDay));
            }
    }

    const ScratchFolder folder{fs::temp_directory_path()};
    std::optional<playtest::Playthrough> playthrough;
};

std::optional<LateDay> lateDayPlay;

// From now on the renderer draws whole frames, as on a new screen, until some part of one changes.
void ForgetFrames() {
    dynamic_cast<HeadlessBackend&>(Application::Current().GetBackend()).ForgetFrames();
}

// The median CPU of drawing the current screen a few times, since the machine may be busy. Each time is readied
// first, untimed.
double MedianDrawSeconds(int times, const std::function<void()>& ready) {
    std::vector<double> seconds;
    for (int time = 0; time < times; ++time) {
        ready();
        const double start = ThreadSeconds();
        Application::Current().Draw();
        seconds.push_back(ThreadSeconds() - start);
    }
    return Percentile(seconds, 0.5);
}

// Whole frames, once the pictures and glyphs are ready.
double DrawSeconds() {
    ForgetFrames();
    Application::Current().Draw();
    return MedianDrawSeconds(5, [] {});
}

// A toast over whatever shows, that rises, fades and counts up in every frame: one small thing that moves over a
// still screen, as a window draws it. It draws above every other canvas.
class MovingToast {
public:
    MovingToast() : _root(Scenes::CreateRoot("BenchToast")) {
        _root.Add<Canvas>(std::numeric_limits<int>::max(), CanvasScaling::Match(0.5f));
        Node& container = _root.AddChild("Container", Placement::At({0, 120}, {}));
        const auto* toasts = dungeon::ToastManager::Instance();
        _toast = dungeon::ToastItem::Create(container, toasts ? toasts->style : dungeon::ToastStyle{});
        Restart();
    }
    ~MovingToast() {
        _root.SetActive(false);
        _root.Destroy();
    }
    MovingToast(const MovingToast&) = delete;
    MovingToast& operator=(const MovingToast&) = delete;

    // Lays the next frame out, ready to draw.
    void Advance() {
        if (!_toast->Advance())
            Restart();
        _toast->Merge("已保存");
        Canvas::UpdateAll();
    }

private:
    void Restart() { _toast->Init("bench", "已保存", 1, {}); }

    Node& _root;
    Handle<dungeon::ToastItem> _toast;
};

// The median CPU of drawing a few frames of a moving toast over the current screen, once what lies under it is kept.
double MovingToastSeconds() {
    MovingToast toast;
    toast.Advance();
    Application::Current().Draw();
    return MedianDrawSeconds(9, [&toast] { toast.Advance(); });
}

// The late day's preparation, with the board full of monsters. The first time makes the pictures and glyphs.
void Frame(benchmark::State& state) {
    if (!lateDayPlay)
        lateDayPlay.emplace();
    ForgetFrames();
    const double start = WallSeconds();
    Application::Current().Draw();
    state.counters["first_ms"] = (WallSeconds() - start) * Milli;
    for (auto _ : state)
        Application::Current().Draw();
    state.SetLabel(fmt::format("{} on day {}", playtest::Sight::InFront().name, lateDay));
}
BENCHMARK(Frame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same screen, with a toast moving over it.
void FrameWithToast(benchmark::State& state) {
    if (!lateDayPlay)
        lateDayPlay.emplace();
    MovingToast toast;
    toast.Advance();
    Application::Current().Draw();
    for (auto _ : state) {
        state.PauseTiming();
        toast.Advance();
        state.ResumeTiming();
        Application::Current().Draw();
    }
    state.SetLabel(fmt::format("{} on day {}", playtest::Sight::InFront().name, lateDay));
}
BENCHMARK(FrameWithToast)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each frame in which the game saved: the CPU from the end of the frame before, and how long its flushes waited.
class StepClock : public Tracked {
public:
    StepClock() {
        Canvas::BeforeDraw().Connect(this, &StepClock::EndFrame);
        dungeon::SaveAndLoadManager::Changed().Connect(this, [this] { _saved = true; });
        Files::SetStepObserver([this](std::string_view step, const Files::Path&) {
            const double now = WallSeconds();
            if (_flushStart)
                _flushWait += now - *_flushStart;
            _flushStart = step == "flush" ? std::optional(now) : std::nullopt;
        });
        Restart();
    }
    ~StepClock() override { Files::SetStepObserver({}); }
    StepClock(const StepClock&) = delete;
    StepClock& operator=(const StepClock&) = delete;

    // Leaves out whatever the benchmark did since the last frame.
    void Restart() {
        _cpuStart = ThreadSeconds();
        _wallStart = WallSeconds();
    }

    std::vector<double> cpu, wall, flush;

private:
    void EndFrame() {
        if (std::exchange(_saved, false)) {
            cpu.push_back(ThreadSeconds() - _cpuStart);
            wall.push_back(WallSeconds() - _wallStart);
            flush.push_back(std::exchange(_flushWait, 0));
        }
        Restart();
    }

    double _cpuStart = 0;
    double _wallStart = 0;
    bool _saved = false;
    std::optional<double> _flushStart;
    double _flushWait = 0;
};

// Plays the late day to its end. Each kind of screen on the way is drawn too, and its frame reported.
void StoryStep(benchmark::State& state) {
    if (!lateDayPlay)
        lateDayPlay.emplace();
    playtest::Playthrough& playthrough = *lateDayPlay->playthrough;
    StepClock clock;
    std::map<std::string, double> drawSeconds;
    std::map<std::string, double> toastSeconds;
    ResetPeakMemory();
    for (auto _ : state)
        while (playthrough.Move() && playthrough.Result().day <= lateDay) {
            const std::string screen = playtest::Sight::InFront().name;
            if (!drawSeconds.contains(screen)) {
                drawSeconds[screen] = DrawSeconds();
                toastSeconds[screen] = MovingToastSeconds();
                clock.Restart();
            }
        }
    RequirePassed(playthrough.Result());
    lateDayPlay.reset();

    const auto milliseconds = [](const std::vector<double>& samples, double share) {
        return Percentile(samples, share) * Milli;
    };
    state.counters["steps"] = static_cast<double>(clock.cpu.size());
    state.counters["cpu_p50_ms"] = milliseconds(clock.cpu, 0.5);
    state.counters["cpu_p95_ms"] = milliseconds(clock.cpu, 0.95);
    state.counters["cpu_max_ms"] = milliseconds(clock.cpu, 1);
    state.counters["wall_p95_ms"] = milliseconds(clock.wall, 0.95);
    state.counters["flush_p95_ms"] = milliseconds(clock.flush, 0.95);
    state.counters["peak_MiB"] = MebibytesOf("VmHWM");
    for (const auto& [screen, seconds] : drawSeconds)
        state.counters[screen + "_ms"] = seconds * Milli;
    for (const auto& [screen, seconds] : toastSeconds)
        state.counters[screen + "_toast_ms"] = seconds * Milli;
}
BENCHMARK(StoryStep)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// The careful player from the title to the credits, with its saves in memory.
void WholeRun(benchmark::State& state) {
    for (auto _ : state) {
        ResetPeakMemory();
        RequirePassed(playtest::Playthrough({}).Play());
        state.counters["peak_MiB"] = MebibytesOf("VmHWM");
    }
}
BENCHMARK(WholeRun)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // --day=N is this tool's own; the rest are the benchmark library's, as --help lists them.
    std::vector<char*> arguments;
    for (char* argument : std::span(argv, argc)) {
        const std::string_view text = argument;
        if (!text.starts_with("--day="))
            arguments.push_back(argument);
        else if (const std::optional<int> day = ParseInt(std::string(text.substr(6))); day && *day >= 1)
            lateDay = *day;
        else
            return fmt::print(stderr, "bench: --day takes a day from 1 up\n"), EXIT_FAILURE;
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return EXIT_FAILURE;
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
