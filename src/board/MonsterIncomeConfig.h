#pragma once

#include <map>
#include <string>
#include <vector>

namespace dungeon {

// What each monster earns in a day before any bonus. Stored as "Config/MonsterIncome".
struct MonsterIncomeConfig {
    struct Entry {
        int monsterId = 0;
        std::string displayName;
        int baseIncome = 0;
        int evolvedIncome = 0;

        template <class Visit>
        void Fields(Visit& visit) {
            visit("monsterId", monsterId);
            visit("displayName", displayName);
            visit("baseIncome", baseIncome);
            visit("evolvedIncome", evolvedIncome);
        }
    };

    std::vector<Entry> entries;

    // Of two rows for one monster the later counts.
    const Entry* Get(int monsterId) const;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("entries", entries);
    }

private:
    // Built on first use.
    mutable std::map<int, Entry> _map;
};

} // namespace dungeon
