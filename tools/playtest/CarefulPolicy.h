#pragma once

#include "playtest/BoardPlanner.h"
#include "playtest/Foresight.h"
#include "playtest/Policy.h"

namespace playtest {

// Plays to win. It knows the calendar of visits, buys what pays for itself by the last day, keeps enough for the
// installment, routes truly and safely, and steers its successor's attributes with every choice and evolution.
class CarefulPolicy : public Policy {
public:
    using Policy::Policy;

    void Prepare(Errands& errands) override;
    std::optional<int> ItemToUse() const override;
    bool WantsReroll(const dungeon::CheckPresentation& failed) const override;

protected:
    double Appeal(const dungeon::DialogueOption& option) override;
    double RouteWorth(const Job& job, const Monster& monster) const override;

private:
    // What a roster would bring in from today on.
    struct Prospects {
        Arrangement today;
        double worth = 0;
        // What the installment can count on.
        double incomeByDeadline = 0;
        // The uids of the monsters that some commission will go to.
        std::set<std::string> employed;
        // The one that the successor goes to today, if any.
        std::string successorsMonster;
    };

    Prospects Assess(const Roster& roster);
    bool CanSpare(int price, const Prospects& after) const;
    bool BuyBestOffer(Errands& errands);
    void SellSpares(Errands& errands);
    void RaiseInstallment(Errands& errands);
    void EvolveMonsters(Errands& errands);
    void BuyIfSpare(Errands& errands, int itemId, const Prospects& prospects) const;

    // How many points nearer to accepting the shifts would bring the successor.
    int Progress(const dungeon::SevenStats& shifts) const;
    int ProgressOfEvolution(int direction) const;
    bool SuccessorComesLaterToday() const;

    BoardPlanner _planner;
    std::optional<Foresight> _foresight;
};

} // namespace playtest
