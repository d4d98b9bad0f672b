#pragma once

#include "engine/scene/Handle.h"

namespace dungeon {

class RunStateManager;

// Refills the day's action points and spends them. A story overrules it through its own variable.
class ActionPointSystem : public engine::Tracked {
public:
    explicit ActionPointSystem(RunStateManager& runState) : _runState(runState) {}

    void Init();
    void Dispose();

    void ResetDaily();
    int Current() const;
    bool CanSpend(int cost) const { return Current() >= cost; }
    bool Spend(int cost);
    // Each talk costs one point more than the last.
    static int GetTalkCost(int formalTalkCount);

private:
    RunStateManager& _runState;
};

} // namespace dungeon
