#pragma once

#include "engine/scene/Handle.h"

namespace dungeon {

class RunStateManager;

// The systems' way to the cash. Without a story it also collects each phase's installment.
class EconomySystem : public engine::Tracked {
public:
    explicit EconomySystem(RunStateManager& runState) : _runState(runState) {}

    void Init();
    void Dispose();

    int Cash() const;
    int Nutrient() const;
    void AddCash(int amount);
    bool SpendCash(int amount);
    void RewardHonest(int base) { AddCash(base); }
    void RewardLied(int base) { AddCash(base / 2); }

    void OnPhaseEnded(int phase);

private:
    RunStateManager& _runState;
};

} // namespace dungeon
