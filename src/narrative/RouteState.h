#pragma once

#include <string>

namespace dungeon {

// A route that is being chosen. The route screen and the narrative save share one object, so whatever the screen
// notes here is in the next save.
struct RouteState {
    int contractId = 0;
    int adventurerId = 0;
    // True only in saves from the time of special commissions.
    bool isSpecial = false;
    bool detailOpen = false;
    std::string selectedUid;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("contractId", contractId);
        visit("adventurerId", adventurerId);
        visit("isSpecial", isSpecial);
        visit("detailOpen", detailOpen);
        visit.NullWhenEmpty("selectedUid", selectedUid);
    }
};

} // namespace dungeon
