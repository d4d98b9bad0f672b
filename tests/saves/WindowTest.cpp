// The real program in a real window, on a display of its own, worked with the real pointer.

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Record.h"
#include "engine/storage/ScratchFolder.h"
#include "narrative/NarrativeSystem.h"
#include "saves/ChildProcess.h"
#include "saves/SavedGame.h"
#include "screens/DialogueOptionItem.h"
#include "support/GameTest.h"
#include "ui/Theme.h"

#include <chrono>
#include <csignal>
#include <thread>

using namespace dungeon;
using namespace engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// Shared by the rehearsal and the real window, since the points learnt in one are clicked in the
// other.
constexpr Vec2i WindowSize{960, 540};
constexpr int Aptitude = 1;

using Points = std::vector<Vec2>;

// Where to click, learnt from the same game without a window.
struct Script {
    Points newGame;
    Points continueGame;
    Points createCharacter;
    Points talk;
};

// Owns an X server for as long as the test needs a screen; the games on it must end first.
class Display {
public:
    Display() : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"}) {
        // It names its display once it takes clients, perhaps after some warnings.
        std::string line;
        // The empty text is no number, so at least one line is read. Lines that are not a number
        // are skipped, and a server that ends without naming its display makes value() throw.
        while (!ParseInt(line))
            line = _server.ReadLine().value();
        variable = "DISPLAY=:" + line;
    }
    ~Display() {
        _server.Signal(SIGTERM); // so that it removes its socket
        _server.Wait();
    }

    std::string variable;

private:
    ChildProcess _server;
};

class RealGame {
public:
    RealGame(const Display& display, const fs::path& dataHome)
        : _display(display),
          _process({Files::ExecutableFolder() / "dungeon27"},
                   {display.variable, "XDG_DATA_HOME=" + dataHome.string(), "SDL_VIDEODRIVER=x11",
                    "SDL_RENDER_DRIVER=software", "ALSOFT_DRIVERS=null",
                    // The X libraries are unloaded with memory of their own, which would count as the game's leak.
                    "LSAN_OPTIONS=detect_leaks=0"}) {}

    // A click that comes while the game holds input back is lost, so they are repeated until they have their effect.
    void ClickUntil(const Points& points, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 3min;
        // The effect is looked for before each click, so none follows once it is there. Several
        // points take turns: three of them are clicked as 0, 1, 2, 0 and so on.
        for (std::size_t count = 0; !done(); ++count) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("The clicks had no effect. The game said:\n" + Log());
            const Vec2 point = points[count % points.size()];
            // The pointer's y counts down from the top and the game's up from the bottom, so 100
            // becomes 540 - 100 = 440. The window is sized anew each time, so it does not matter
            // when it appears.
            const std::string command = fmt::format(
                "xdotool search --onlyvisible --classname dungeon27 windowsize %1 {} {} mousemove --window %1 {:.0f} "
                "{:.0f} click 1",
                WindowSize.x, WindowSize.y, point.x, WindowSize.ToVec2().y - point.y);
            // The command is split at its blanks, so no argument may contain one. Its result is
            // ignored, because a try that comes before the window exists is simply repeated.
            ChildProcess(Split(command, " "), {_display.variable}).Wait();
            std::this_thread::sleep_for(20ms);
        }
    }

    // Adds what the game has said since the last call, so a message once read can still be found
    // later.
    const std::string& Log() { return _log += _process.ReadWaiting(); }

    void Terminate() {
        _process.Signal(SIGTERM);
        // A request to terminate must lead to an orderly end, not to a death by the signal.
        EXPECT_EQ(_process.Wait(), ChildProcess::Success) << Log();
        EXPECT_THAT(Log(), testing::Not(testing::HasSubstr("error:")));
    }

private:
    const Display& _display;
    ChildProcess _process;
    std::string _log;
};

class WindowTest : public GameTest {
protected:
    WindowTest() { fs::create_directories(folder); }

    // Plays the opening without a window and notes where its buttons are. Each point has to be
    // taken while its screen is showing, which fixes the order of the steps.
    Script Rehearse() {
        const auto centreOf = [](std::string_view name) { return Find(name).ScreenBounds().Centre(); };
        Launch(WindowSize);
        Script script{.newGame = {centreOf("NewGame")}, .continueGame = {centreOf("ContinueGame")}};
        StartNewGame();
        script.createCharacter = {centreOf(fmt::format("Type{}", Aptitude)), centreOf("ConfirmChoice")};
        CreateCharacter(Aptitude);
        script.talk = {Find("TalkPanel").ToScreen(Theme::DialogueBox.position)};
        // Options appear as the talk goes on, so their centres are gathered on every call, each
        // only once. Clicking all of them in turn later gets through the talk without knowing
        // which is showing.
        TalkUntil([&] {
            for (const DialogueOptionItem* option : Scenes::FindAll<DialogueOptionItem>())
                if (const Vec2 point = option->GetNode().ScreenBounds().Centre();
                    !std::ranges::count(script.talk, point))
                    script.talk.push_back(point);
            return Narrative().IsPreparing();
        });

        // They say that the tutorials have been seen.
        Preferences::Save();
        // The real game looks for its data in this folder, so the file must be there before it
        // starts.
        fs::copy(DataFolder() / "preferences.json", folder);
        return script;
    }

    bool HasSave() const { return Files::Exists(SavedGame::FileIn(folder)); }
    SavedGame Saved() const { return SavedGame::In(folder); }

    ScratchFolder dataHome;
    // Built from the folder above, which must therefore be declared first.
    fs::path folder = dataHome.Path() / "dungeon27";
};

TEST_F(WindowTest, ANewGameIsSavedOnTerminationAndContinued) {
    const Script script = Rehearse();
    const Display display;

    RealGame first(display, dataHome.Path());
    first.ClickUntil(script.newGame, [&] { return Contains(first.Log(), "[GameBootstrap]"); });
    // The file is checked for first, since there may be no save yet to read.
    first.ClickUntil(script.createCharacter, [&] { return HasSave() && Saved().run.player.created; });
    first.ClickUntil(script.talk, [&] { return Saved().story.history.size() >= 2; });
    // Only the quit can bring the save back.
    fs::remove(SavedGame::FileIn(folder));
    first.Terminate();
    // Read before the second game starts, which will write to the same file.
    const SavedGame left = Saved();
    EXPECT_EQ(left.run.player.aptitude, Aptitude);

    RealGame second(display, dataHome.Path());
    second.ClickUntil(script.continueGame, [&] { return Contains(second.Log(), "游戏已读取"); });
    // Waiting for a longer history shows that the story goes on from the save.
    second.ClickUntil(script.talk, [&] { return Saved().story.history.size() > left.story.history.size(); });
    second.Terminate();

    SavedGame continued = Saved();
    EXPECT_EQ(continued.run.player.aptitude, Aptitude);
    // Cut back to the old length, the history must be the old one: if 5 lines grew to 8, the first
    // 5 are compared.
    continued.story.history.resize(left.story.history.size());
    EXPECT_EQ(ToJson(continued.story.history), ToJson(left.story.history));
}

} // namespace
