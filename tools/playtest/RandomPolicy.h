#pragma once

#include "playtest/CarefulPolicy.h"

namespace playtest {

// Taps, drags with two fingers and presses keys anywhere, and logs an error when that loses or doubles a monster. In
// between it answers at random, but keeps shop with care so that it lives to see the late days.
class RandomPolicy : public CarefulPolicy {
public:
    using CarefulPolicy::CarefulPolicy;

    void Fidget(Fingers& fingers) override;
    void Prepare(Errands& errands) override;
    std::optional<int> ItemToUse() const override;
    bool WantsReroll(const dungeon::CheckPresentation&) const override { return true; }
    std::optional<int> Heir() override;

protected:
    double Appeal(const dungeon::DialogueOption&) override { return 0; }
    double RouteWorth(const Job& job, const Monster& monster) const override;

private:
    void Gesture(Fingers& fingers);
    void Drag(Fingers& fingers);
    void PressAnyKey(Fingers& fingers);
    // Mostly on something that takes touches.
    engine::Vec2 SomePoint();

    // Today's whim.
    int _misledAdventurer = 0;
};

} // namespace playtest
