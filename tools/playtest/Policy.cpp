/*
 * Creates a policy by name and holds the decisions that the policies share: which dialogue option
 * to take, which monster to send an adventurer to and whom to ask at the end. Choose and Route do
 * the comparing, while the virtual ItemToUse, Appeal and RouteWorth supply what differs between
 * players.
 */
#include "playtest/Policy.h"

#include "core/DailyCommissionSystem.h"
#include "narrative/NarrativeSystem.h"
#include "playtest/CarefulPolicy.h"
#include "playtest/RandomPolicy.h"
#include "playtest/RecklessPolicy.h"

#include <fmt/format.h>

namespace playtest {

using namespace dungeon;

std::unique_ptr<Policy> Policy::Create(std::string_view name, std::uint64_t seed, int successor) {
    if (name == "careful")
        return std::make_unique<CarefulPolicy>(seed, successor);
    if (name == "reckless")
        return std::make_unique<RecklessPolicy>(seed, successor);
    if (name == "random")
        return std::make_unique<RandomPolicy>(seed, successor);
    if (name == "idle")
        return std::make_unique<Policy>(seed, successor);
    throw std::invalid_argument(fmt::format("There is no policy named '{}'.", name));
}

std::size_t Policy::Choose(const std::vector<DialogueOption>& options) {
    // Day and visitor together mark a visit, so the counts start afresh when either changes.
    const std::string visit = fmt::format("{}:{}", Sight::Run().currentDay, Sight::VisitorId());
    if (std::exchange(_visit, visit) != visit)
        _timesChosen.clear();

    // In the story the commission waits until the rest has been tried, since it ends the visit. Without a story, so
    // may the rest.
    const bool commissionWaits = Sight::Story() != nullptr;
    // Compared from left to right. A backpack with nothing to use comes last, then fewer choices
    // win: an option chosen once has -1 and loses to an untried one at 0, whatever their appeal.
    // Chance settles what is still equal.
    const auto rank = [&](const DialogueOption& option) {
        const bool isCommission = option.callbackKey == DialogueOption::OpenCommissionKey;
        const bool isBackpack = option.callbackKey == DialogueOption::OpenBackpackKey;
        return std::tuple(!isBackpack || ItemToUse(), -_timesChosen[option.choiceId + option.text],
                          isCommission != commissionWaits, isCommission || isBackpack ? 0 : Appeal(option), _chance());
    };
    // Each option is ranked once, up front, because _chance gives a new number on each call and
    // would upset the comparisons.
    std::vector<decltype(rank(options.front()))> ranks;
    std::ranges::transform(options, std::back_inserter(ranks), rank);
    const auto best = static_cast<std::size_t>(std::ranges::max_element(ranks) - ranks.begin());
    ++_timesChosen[options[best].choiceId + options[best].text];
    return best;
}

std::optional<Monster> Policy::Route(const Job& job) const {
    // A tie keeps the monster that comes earlier on the board.
    std::optional<Monster> best;
    for (const Monster& monster : Sight::MonstersOnBoard())
        if (!monster.resting && RouteWorth(job, monster) > (best ? RouteWorth(job, *best) : 0))
            best = monster;
    return best;
}

bool Policy::IsTrueRoute(const Job& job, const Monster& monster) {
    const ConfigDatabase& config = Sight::Config();
    return config.Monsters.at(monster.id).monsterType ==
           DailyCommissionSystem::TargetType(config.Contracts.at(job.contractId));
}

// The wanted successor wins while alive, whatever the gap. After that it is the living adventurer
// with the smallest gap, or none when all are dead.
std::optional<int> Policy::Heir() {
    if (!Sight::Run().adventurers.at(_successor).isDead)
        return _successor;
    const auto gapOf = [](int id) { return Sight::Story()->AssessSuccession(id).gap; };
    std::optional<int> nearest;
    for (const auto& [id, adventurer] : Sight::Run().adventurers)
        if (!adventurer.isDead && (!nearest || gapOf(id) < gapOf(*nearest)))
            nearest = id;
    return nearest;
}

} // namespace playtest
