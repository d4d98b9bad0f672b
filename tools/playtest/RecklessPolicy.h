#pragma once

#include "playtest/Policy.h"

namespace playtest {

// Buys the fiercest monsters, sends everybody the wrong way to the worst of them, and keeps a gift and a scroll under
// the counter for those who come back.
class RecklessPolicy : public Policy {
public:
    using Policy::Policy;

    void Prepare(Errands& errands) override;
    std::optional<int> ItemToUse() const override;

protected:
    double RouteWorth(const Job& job, const Monster& monster) const override;
};

} // namespace playtest
