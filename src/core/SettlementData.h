#pragma once

#include <string>
#include <vector>

namespace dungeon {

// One day's figures, as the settlement screen shows them.
struct SettlementData {
    SettlementData() = default;
    SettlementData(int commissions, int special, int board, int total, int installment)
        : legacyCommissionIncome(commissions), specialCommissionIncome(special), monsterBusinessIncome(board),
          totalIncome(total), installmentDue(installment) {}

    int legacyCommissionIncome = 0;
    int specialCommissionIncome = 0;
    int monsterBusinessIncome = 0;
    int totalIncome = 0;
    std::vector<std::string> notes;
    int installmentDue = 0; // only shown; it is collected at the phase's end

    template <class Visit>
    void Fields(Visit& visit) {
        visit("legacyCommissionIncome", legacyCommissionIncome);
        visit("specialCommissionIncome", specialCommissionIncome);
        visit("monsterBusinessIncome", monsterBusinessIncome);
        visit("totalIncome", totalIncome);
        visit("notes", notes);
        visit("installmentDue", installmentDue);
    }
};

} // namespace dungeon
