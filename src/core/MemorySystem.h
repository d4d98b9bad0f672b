#pragma once

#include "core/Enums.h"

namespace dungeon {

class ConfigDatabase;
class RunStateManager;

// What adventurers remember of the early reception's routes, and the grudges that follow.
class MemorySystem {
public:
    MemorySystem(RunStateManager& runState, const ConfigDatabase& config) : _runState(runState), _config(config) {}

    void Init() {}
    void Dispose() {}

    void Write(int adventurerId, MemoryTrigger trigger);

private:
    RunStateManager& _runState;
    const ConfigDatabase& _config;
};

} // namespace dungeon
