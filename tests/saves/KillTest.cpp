// The automated player's process is killed at random moments, and the next process continues its save.
// The whole test, which goes through a careful and a reckless run:
//   KILLS=200 build/save_tests --gtest_filter='KillTest.*'

#include "core/Events.h"
#include "core/SaveAndLoadManager.h"
#include "engine/storage/Files.h"
#include "narrative/DialogueHistoryModel.h"
#include "playtest/Playthrough.h"
#include "saves/ChildProcess.h"
#include "saves/Holdings.h"
#include "saves/SavedGame.h"
#include "saves/Share.h"

#include <gmock/gmock.h>

#include <csignal>
#include <random>
#include <thread>

using namespace dungeon;
using namespace engine;
using namespace playtest;

namespace {

// The lines that the player's process says. The first two are followed by where the running game stands.
constexpr std::string_view Loaded = "loaded ";
constexpr std::string_view Writing = "writing ";
constexpr std::string_view Written = "written";

std::string Standing() {
    return fmt::format("day {}, line {}: {}", Sight::Run().currentDay, DialogueHistoryModel::Instance()->Count(),
                       Holdings::Live().Text());
}

void PlayAndReport(const Options& options) {
    Playthrough game(options);
    const Files::Path temporary = Files::TemporaryOf(SavedGame::FileIn(options.dataDir));
    Tracked listener;

    // The story may take a step as soon as it has booted, so the loaded world is looked at just before.
    std::string loaded;
    BackpackChanged::Register(&listener, [&] {
        if (Sight::InGameScene() && !Sight::Run().BusinessWorldReady)
            loaded = Standing();
    });
    bool isFirstSave = true;
    bool isWriting = false;
    Files::SetStepObserver([&](std::string_view step, const Files::Path& file) {
        if (step != "open" || file != temporary)
            return;
        if (std::exchange(isFirstSave, false))
            ChildProcess::Say(std::string(Loaded) + loaded);
        ChildProcess::Say(std::string(Writing) + Standing());
        isWriting = true;
    });
    SaveAndLoadManager::Changed().Connect(&listener, [&] {
        if (std::exchange(isWriting, false))
            ChildProcess::Say(std::string(Written));
    });

    while (game.Move() && game.Result().Passed()) {
    }
    if (!game.Result().Passed())
        throw std::runtime_error("The continued run went wrong. " + game.Result().stuckAt);
}

// One run, through as many processes as it takes.
class InterruptedRun {
public:
    explicit InterruptedRun(std::string policy) : _options{.policy = std::move(policy), .dataDir = _folder.Path()} {}

    // False when the run came to its end first.
    bool PlayAndKill(int saves, std::chrono::microseconds delay) {
        ++_options.seed;
        ChildProcess player([this] { PlayAndReport(_options); });
        Listen(player, saves);
        std::this_thread::sleep_for(delay);
        player.Signal(SIGKILL);
        Listen(player, std::numeric_limits<int>::max());

        const std::string end = player.Wait();
        EXPECT_THAT(end, testing::AnyOf(ChildProcess::Success, fmt::format("signal {}", SIGKILL)));
        return end != ChildProcess::Success;
    }

    bool WasWriting() const { return _unfinished.has_value(); }

private:
    void Listen(ChildProcess& player, int saves) {
        for (std::optional<std::string> line; saves > 0 && (line = player.ReadLine());) {
            if (line->starts_with(Loaded)) {
                CheckLoaded(line->substr(Loaded.size()));
            } else if (line->starts_with(Writing)) {
                _unfinished = line->substr(Writing.size());
            } else {
                _saved = std::exchange(_unfinished, std::nullopt);
                --saves;
            }
        }
    }

    // A save that was under way may or may not have made it.
    void CheckLoaded(const std::string& standing) {
        if (std::exchange(_unfinished, std::nullopt) == standing) {
            _saved = standing;
        } else if (_saved) {
            EXPECT_EQ(standing, *_saved);
        }
    }

    ScratchFolder _folder;
    Options _options;
    std::optional<std::string> _saved;
    std::optional<std::string> _unfinished;
};

TEST(KillTest, TheGameContinuesFromItsLastSaveWithAllItOwned) {
    constexpr int MostSavesBetweenKills = 70;
    constexpr int LongestDelay = 20'000;
    constexpr int StartUpTime = 300'000;
    const int wanted = Share("KILLS", 4);
    std::mt19937 chance(static_cast<unsigned>(Share("SEED", 1)));
    const auto upTo = [&](int most) { return std::uniform_int_distribution(1, most)(chance); };

    int kills = 0;
    int duringSave = 0;
    int finished = 0;
    for (std::optional<InterruptedRun> run; !HasFailure();) {
        if (!run)
            run.emplace(finished % 2 == 0 ? "careful" : "reckless");
        if (kills == wanted) {
            run->PlayAndKill(1, {}); // shows what the last kill left
            break;
        }
        const bool inStartUp = upTo(10) == 1;
        if (run->PlayAndKill(inStartUp ? 0 : upTo(MostSavesBetweenKills),
                             std::chrono::microseconds(upTo(inStartUp ? StartUpTime : LongestDelay)))) {
            ++kills;
            duringSave += run->WasWriting();
        } else {
            ++finished;
            run.reset();
        }
    }
    fmt::print("{} kills, {} of them during a save; {} runs played to the end\n", kills, duringSave, finished);
}

} // namespace
