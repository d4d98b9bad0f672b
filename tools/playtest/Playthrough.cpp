/*
 * Runs the game from launch to quit: the constructor fills in missing folders and launches, and
 * Play repeats Move until the run arrives or gets stuck. A move lets the policy fidget, settles
 * the screen, checks for arrival and otherwise has the player act; then the ledger brings the
 * report up to date. An exception on the way ends the run as stuck, with its message in the
 * report.
 */
#include "playtest/Playthrough.h"

#include "app/Game.h"
#include "core/Ids.h"
#include "engine/storage/Files.h"
#include "playtest/Stuck.h"

#include <fmt/format.h>

namespace playtest {

using namespace dungeon;
using namespace engine;

namespace {

// The credits are the longest wait, at a move a frame.
constexpr int MostMovesWithoutLine = 3'000;
constexpr int MostMovesInADay = 20'000;

int SuccessorId(const Options& options) {
    // Ids count from 1. With seven adventurers, seed 9 gives 1 + 9 % 7 = 3; a code gives its place
    // in ActorCodes plus one.
    if (options.successor.empty())
        return 1 + static_cast<int>(options.seed % AdventurerCount);
    const auto code = std::ranges::find(ActorCodes, options.successor);
    if (code == ActorCodes.end())
        throw std::invalid_argument(fmt::format("The successor is one of {}.", fmt::join(ActorCodes, ", ")));
    return 1 + static_cast<int>(code - ActorCodes.begin());
}

} // namespace

// Members are built in the order of their declaration, so _options must stay first: the others
// read it, as the parameter has been moved from.
Playthrough::Playthrough(Options options)
    : _options(std::move(options)), _backend(_options.size, _options.seed),
      _policy(Policy::Create(_options.policy, _options.seed, SuccessorId(_options))), _fingers(_backend),
      _camera(_backend, _fingers, _options.shots), _transcript(_options.transcript),
      _ledger(_report, SuccessorId(_options)), _player(_fingers, _camera, _transcript, *_policy) {
    if (_options.resources.empty())
        _options.resources = Files::ExecutableFolder() / "resources";
    if (_options.dataDir.empty())
        _options.dataDir = _scratch.emplace().Path();
    Launch();
}

void Playthrough::Launch() {
    _application.reset();
    _application.emplace(_backend, Application::Folders{_options.resources, _options.dataDir});
    LaunchGame(*_application);
}

const Report& Playthrough::Play() {
    while (Move()) {
    }
    _fingers.Send(Lifecycle::Quit);
    return _report;
}

bool Playthrough::Move() {
    if (_arrived || _report.stuck)
        return false;
    try {
        _policy->Fidget(_fingers);
        // A stray tap may have quit the game.
        if (_application->HasQuit())
            Launch();
        _player.Settle();
        // Checked after settling and before moving, so that the goal day's preparation is left
        // untouched.
        _arrived = HasArrived();
        if (!_arrived)
            _player.Move();
        WatchProgress();
    } catch (const std::exception& trouble) {
        _report.stuck = true;
        _report.stuckAt = fmt::format("{}: {}", Sight::InFront().name, trouble.what());
        // The exception may have skipped WatchProgress, so the ledger looks once more at where
        // things stand.
        _ledger.Observe();
        _camera.Snap("Stuck");
    }
    _transcript.CatchUp();
    _report.finished = _player.HasFinished();
    // True even for the move that arrived or got stuck; the next call returns false.
    return true;
}

bool Playthrough::HasArrived() const {
    if (_player.HasFinished())
        return true;
    if (!Sight::InGameScene())
        return false;
    // Without a story nothing ever ends the run.
    const std::optional<int> lastDay = Sight::Story() ? _options.untilDay : _options.untilDay.value_or(LastBusinessDay);
    // With a story and no untilDay there is no last day, and the credits end the run.
    return lastDay && Sight::Run().currentDay >= *lastDay && Player::IsPreparing();
}

void Playthrough::WatchProgress() {
    const int day = _report.day;
    const int lines = _report.lines;
    _ledger.Observe();
    // Observe has just rewritten the report, so a difference from the copies taken before it
    // restarts the count.
    _movesToday = _report.day == day ? _movesToday + 1 : 0;
    _movesWithoutLine = _report.lines == lines ? _movesWithoutLine + 1 : 0;
    if (_movesWithoutLine > MostMovesWithoutLine)
        throw Stuck("nothing that the player does leads on");
    if (_movesToday > MostMovesInADay)
        throw Stuck("the day goes round in circles");
}

} // namespace playtest
