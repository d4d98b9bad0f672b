#pragma once

#include "engine/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/storage/ScratchFolder.h"
#include "playtest/Camera.h"
#include "playtest/ErrorCounter.h"
#include "playtest/Ledger.h"
#include "playtest/Player.h"
#include "playtest/Transcript.h"

namespace playtest {

struct Options {
    std::uint64_t seed = 1;
    std::string policy = "careful";
    // The actor code of whom the player would like to hand over to. Empty lets the seed decide.
    std::string successor;
    // Stop in this day's preparation.
    std::optional<int> untilDay;
    engine::Vec2i size{1920, 1080};
    // Empty is a scratch folder, which goes with the playthrough.
    std::filesystem::path dataDir;
    // Empty is the folder beside the executable.
    std::filesystem::path resources;
    // These two are left out when empty.
    std::filesystem::path shots;
    std::filesystem::path transcript;
};

// The real game without a window, at its title screen, and an automated player in front of it. Like the application
// that it owns, there is one at a time. Letting it go is like killing the game: only Play quits properly.
class Playthrough {
public:
    // Throws for options that make no sense.
    explicit Playthrough(Options options);

    // Plays to the end and quits the game.
    const Report& Play();
    // For callers that watch or measure: one move. False once the goal is reached or the player is stuck.
    bool Move();
    const Report& Result() const { return _report; }
    engine::HeadlessBackend& Backend() { return _backend; }

private:
    void Launch();
    bool HasArrived() const;
    void WatchProgress();

    Options _options;
    std::optional<engine::ScratchFolder> _scratch;
    Report _report;
    ErrorCounter _errorCounter{_report.errors};
    engine::HeadlessBackend _backend;
    std::optional<engine::Application> _application;
    std::unique_ptr<Policy> _policy;
    Fingers _fingers;
    Camera _camera;
    Transcript _transcript;
    Ledger _ledger;
    Player _player;

    bool _arrived = false;
    // Moves are counted since the history last grew, and since the day last changed.
    int _movesWithoutLine = 0;
    int _movesToday = 0;
};

} // namespace playtest
