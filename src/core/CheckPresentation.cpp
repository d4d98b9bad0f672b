#include "core/CheckPresentation.h"

#include "core/D20Service.h"
#include "core/Saturate.h"

namespace dungeon {

void CheckPresentation::Normalize() {
    if (sides == Sides)
        return;
    // Each old face stands for five new ones: a target becomes the lowest of them, a roll the middle one.
    constexpr int OldSides = 20;
    constexpr std::int64_t Scale = Sides / OldSides;
    const auto middleFace = [](int face) { return Saturate(Scale * std::clamp(face, 1, int{OldSides}) - 2); };
    target = Saturate(Scale * target - 4);
    modifier = Saturate(Scale * modifier);
    roll = middleFace(roll);
    rawRoll = middleFace(rawRoll);
    sides = Sides;
}

CheckResult CheckPresentation::Result() {
    Normalize();
    if (FixedOutcome())
        return {.Roll = roll, .Success = guaranteedSuccess};
    return D20Service::Evaluate(roll, target, modifier, criticalRules);
}

} // namespace dungeon
