/*
 * Shops for a player who spends down to the next installment, and weighs routes in favour of the
 * false ones. Prepare stocks up against a revenge if the story warns of one, then goes through the
 * monster offers from the fiercest down, and lays out the board last, so that the plan includes
 * what was bought.
 */
#include "playtest/RecklessPolicy.h"

#include "board/BackpackBoard.h"
#include "core/Ids.h"
#include "narrative/NarrativeSystem.h"
#include "playtest/Errands.h"

namespace playtest {

using namespace dungeon;

namespace {

int LevelOf(int monsterId) {
    return static_cast<int>(Sight::Config().Monsters.at(monsterId).level);
}

// Even this player would rather not be swallowed before the others have had their say.
bool CanSpare(int itemId) {
    // With 500 in cash and a fee of 300, an item at 200 can be spared and one at 201 can't.
    const RunState& run = Sight::Run();
    const int fee = Sight::Config().GetInstallmentPayment(run.currentPhase);
    return Errands::CanBuy(itemId) && run.cash - Sight::Config().Items.at(itemId).price >= fee;
}

} // namespace

void RecklessPolicy::Prepare(Errands& errands) {
    constexpr int FewestMonsters = 2;
    if (Sight::Story() && !Sight::Story()->RevengeWarning().empty())
        for (const int item : {ItemIds::BoneScroll, ItemIds::ApologyGift, ItemIds::Stimulant})
            if (Sight::ItemCount(item) == 0 && CanSpare(item))
                errands.Buy(item);

    std::vector<int> offers = Sight::Run().monsterOffers;
    std::ranges::stable_sort(offers, std::greater{}, LevelOf);
    for (const int offer : offers) {
        // Looked up again for each offer, since the previous one may have been bought.
        const Roster owned = Sight::OwnedMonsters();
        const bool isFiercer =
            std::ranges::all_of(owned, [&](const Monster& m) { return LevelOf(m.id) < LevelOf(offer); });
        if (((owned.size() < FewestMonsters || isFiercer) && CanSpare(offer)) ||
            (owned.size() < BackpackBoard::MaxMonsters && CanSpare(offer) && Chance(50)))
            errands.Buy(offer);
    }
    errands.Arrange(BoardPlanner().Plan(Sight::OwnedMonsters()));
}

std::optional<int> RecklessPolicy::ItemToUse() const {
    return Sight::ItemCount(ItemIds::Stimulant) > 0 ? std::optional(ItemIds::Stimulant) : std::nullopt;
}

double RecklessPolicy::RouteWorth(const Job& job, const Monster& monster) const {
    // A false route to a monster of level 1 is worth 11 and beats a true one to level 10.
    constexpr int LieWorth = 10;
    return LevelOf(monster.id) + (IsTrueRoute(job, monster) ? 0 : LieWorth);
}

} // namespace playtest
