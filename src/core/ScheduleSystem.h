#pragma once

#include "engine/scene/Handle.h"

#include <vector>

namespace dungeon {

class ConfigDatabase;
class RunStateManager;

// The calendar. It starts each business day: the phase, the shop, and the announcement of the visitors.
class ScheduleSystem : public engine::Tracked {
public:
    ScheduleSystem(RunStateManager& runState, const ConfigDatabase& config) : _runState(runState), _config(config) {}

    void Init();
    void Dispose();

    void AdvanceDay();
    // Writes the days left and the installment of the current phase into the run.
    void RefreshScheduleData();
    bool IsPhaseEndDay(int day) const;
    void EndPhase();

    const std::vector<int>& GetTodayVisitors() const;
    int CurrentDay() const;
    int CurrentPhase() const;

private:
    RunStateManager& _runState;
    const ConfigDatabase& _config;
};

} // namespace dungeon
