#pragma once

#include <optional>
#include <string>
#include <vector>

namespace playtest {

// How a playthrough went.
struct Report {
    int day = 0;
    // These two are empty without a story.
    std::string stage;
    std::string ending;
    int cash = 0;
    // The length of the dialogue history.
    int lines = 0;
    int errors = 0;
    bool stuck = false;
    std::string stuckAt;
    // It sat through the credits and came back to the title.
    bool finished = false;

    // The rest is for balancing. Commissions, injuries and revenges are counted from where the playthrough began.
    int feesPaid = 0;
    std::vector<int> cashAfterFees;
    int commissions = 0;
    int falseRoutes = 0;
    int injuries = 0;
    int revenges = 0;
    int deaths = 0;
    std::string successor;
    std::optional<int> successorGap;
    // Of all seven, in the order of their ids.
    std::vector<int> gaps;

    bool Passed() const { return errors == 0 && !stuck; }

    template <class Visit>
    void Fields(Visit& visit) {
        visit("day", day);
        visit("stage", stage);
        visit("ending", ending);
        visit("cash", cash);
        visit("lines", lines);
        visit("errors", errors);
        visit("stuck", stuck);
        visit.NullWhenEmpty("stuckAt", stuckAt);
        visit("finished", finished);
        visit("feesPaid", feesPaid);
        visit("cashAfterFees", cashAfterFees);
        visit("commissions", commissions);
        visit("falseRoutes", falseRoutes);
        visit("injuries", injuries);
        visit("revenges", revenges);
        visit("deaths", deaths);
        visit("successor", successor);
        visit("successorGap", successorGap);
        visit("gaps", gaps);
    }
};

} // namespace playtest
