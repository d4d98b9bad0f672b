#pragma once

#include "engine/scene/Component.h"

#include <filesystem>

namespace dungeon {

// The self-test: starts the systems without any screen, takes them through a day, a phase's end and a save, and logs
// what it sees. It deletes and overwrites the automatic save, so while it lives the data folder is a scratch folder.
class TestBootstrap : public engine::Component {
public:
    explicit TestBootstrap(std::filesystem::path scratchFolder) : _scratchFolder(std::move(scratchFolder)) {}

protected:
    void OnStart() override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    engine::Routine RunSteps();
    void StartSystems();
    void ListenToEvents();

    std::filesystem::path _scratchFolder;
    std::filesystem::path _playerFolder;
    bool _inited = false;
};

} // namespace dungeon
