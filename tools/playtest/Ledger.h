#pragma once

#include "playtest/Report.h"

#include <set>

namespace playtest {

// Keeps a report up to date by looking at the game between moves. What it sees twice, as after loading, counts once.
class Ledger {
public:
    Ledger(Report& report, int successor);

    void Observe();

private:
    void ObserveStory();
    void CountCommissions();
    bool IsNew(const std::string& event) { return _counted.insert(event).second; }

    Report& _report;
    int _successor;
    std::set<std::string> _counted;
    std::optional<std::size_t> _feesAsked;
};

} // namespace playtest
