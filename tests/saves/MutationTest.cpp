// Damaged copies of real saves are continued, each in a process of its own, and played on for a while.
// The whole test takes its saves from whole runs, and is best run under the sanitizers:
//   DAYS=28 MUTANTS=2000 build-sanitize/save_tests --gtest_filter='MutationTest.*'
// A mutant is made from its number alone, and FIRST_MUTANT is where to begin. SAVES_DIR keeps the real saves between
// calls, so that a faster build can make them and several processes can share the work. STEPS is how far to play.

#include "core/SaveAndLoadManager.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "narrative/NarrativeSystem.h"
#include "narrative/PreparedStory.h"
#include "playtest/Playthrough.h"
#include "saves/ChildProcess.h"
#include "saves/Mutator.h"
#include "saves/SavedGame.h"
#include "saves/Share.h"
#include "screens/EndingCredits.h"
#include "ui/ToastItem.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sys/resource.h>

using namespace dungeon;
using namespace engine;
using namespace playtest;
namespace fs = std::filesystem;

namespace {

constexpr const char* Refused = "refused at the title";
constexpr const char* GivenUp = "sent back to the title with a message";
constexpr const char* Played = "played on";

std::string KindOf(const SavedGame& save) {
    const NarrativeSaveData& story = save.story;
    const bool asks = story.frame && !story.frame->nodes.at(0).options.empty();
    return fmt::format("phase{}-{}{}{}{}{}{}", save.run.currentPhase, story.stage, asks ? "-asking" : "",
                       save.run.pendingDice ? "-check" : "", story.activeRevengeActor > 0 ? "-revenge" : "",
                       save.run.pendingEvolutionUid.empty() ? "" : "-evolving", story.normal.empty() ? "" : "-routed");
}

// Leaves one save of each kind in the folder.
void CollectSaves(const fs::path& folder, const std::string& policy) {
    const ScratchFolder data;
    Playthrough game({.policy = policy, .untilDay = Share("DAYS", 2), .dataDir = data.Path()});
    Tracked listener;
    SaveAndLoadManager::Changed().Connect(&listener, [&] {
        if (const fs::path file = SavedGame::FileIn(data.Path()); Files::Exists(file))
            fs::copy_file(file, folder / KindOf(SavedGame::In(data.Path())), fs::copy_options::skip_existing);
    });
    EXPECT_TRUE(game.Play().Passed());
}

std::vector<fs::path> RealSaves(const fs::path& folder) {
    if (fs::create_directories(folder) || fs::is_empty(folder))
        for (const char* policy : {"careful", "reckless"})
            CollectSaves(folder, policy);
    std::vector<fs::path> saves{fs::directory_iterator(folder), fs::directory_iterator()};
    std::ranges::sort(saves);
    return saves;
}

std::string PlayOn(Playthrough& game) {
    constexpr int MostMoves = 400;
    const auto steps = static_cast<std::size_t>(Share("STEPS", 12));
    const Report& report = game.Result();
    Fingers fingers(game.Backend());
    std::set<std::string> storyStates;
    game.Move();
    for (int moves = 0; moves < MostMoves; ++moves) {
        // Left to itself the player would try the title's buttons again.
        if (moves == 0 || !Sight::InGameScene())
            fingers.Wait(1);
        if (!Sight::InGameScene())
            return Scenes::FindFirst<ToastItem>() ? GivenUp : "back at the title without a message";
        if (!game.Move())
            return Played;
        if (report.stuck && Sight::InGameScene())
            return "stuck at " + report.stuckAt;
        if (Sight::InGameScene())
            storyStates.insert(Sight::Story()->Saved().storyState);
        if (storyStates.size() > steps || EndingCredits::IsShowing())
            return Played;
    }
    return "nothing leads on from " + Sight::InFront().name;
}

std::string Continue(const fs::path& folder, const std::string& policy) {
    Playthrough game({.policy = policy, .dataDir = folder});
    std::shared_ptr<RunState> run;
    if (std::string message; !SaveAndLoadManager::TryLoadRun(SaveAndLoadManager::AutomaticKey, run, message))
        return message.empty() ? "refused without a message" : Refused;

    std::string firstError;
    Log::SetSink([&](Log::Level level, const std::string& message) {
        if (level == Log::Level::Error && firstError.empty())
            firstError = message;
    });
    const std::string outcome = PlayOn(game);
    Log::SetSink([](Log::Level, const std::string&) {});
    return outcome == Played || outcome == GivenUp ? outcome : outcome + " (" + firstError + ")";
}

void ContinueAndReport(const fs::path& folder) {
    // A hang is measured in processor time, which a busy machine does not stretch.
    constexpr rlimit HangSeconds{120, 120};
    setrlimit(RLIMIT_CPU, &HangSeconds);

    // The careful player plans with the run's data, and may itself trip over damage that the game passes by.
    const std::string outcome = Continue(folder, "careful");
    ChildProcess::Say(outcome.starts_with("stuck") ? Continue(folder, "idle") : outcome);
}

TEST(MutationTest, ADamagedSaveIsRefusedAtTheTitleOrPlaysOn) {
    const ScratchFolder scratch;
    const char* keptSaves = std::getenv("SAVES_DIR");
    const std::vector<fs::path> saves = RealSaves(keptSaves ? keptSaves : scratch.Path());

    // The children inherit the prepared story, which would otherwise take most of their time.
    PreparedStory::Of(Files::ReadAll(Files::ExecutableFolder() / "resources/Narrative/story27.json"));

    std::map<std::string, int> outcomes;
    const int first = Share("FIRST_MUTANT", 0);
    for (int number = first; number < first + Share("MUTANTS", 12); ++number) {
        Mutator mutator(static_cast<unsigned>(number));
        const fs::path& original = saves[mutator.Pick(saves.size())];
        const fs::path& other = saves[mutator.Pick(saves.size())];
        const ScratchFolder data;
        Files::WriteAll(SavedGame::FileIn(data.Path()),
                        mutator.Mutate(Files::ReadAll(original), Files::ReadAll(other)));

        ChildProcess game([&] { ContinueAndReport(data.Path()); });
        std::string outcome = game.ReadLine().value_or("");
        if (const std::string end = game.Wait(); end != ChildProcess::Success)
            outcome = "ended by " + end;
        if (outcome == Refused || outcome == Played)
            ++outcomes[outcome];
        else
            ADD_FAILURE() << fmt::format("mutant {} of {}, {}: {}", number, original.filename().string(),
                                         mutator.Description(), outcome);
    }
    for (const auto& [outcome, count] : outcomes)
        fmt::print("{} {}\n", count, outcome);
}

} // namespace
