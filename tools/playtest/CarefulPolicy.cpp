/*
 * Decides on purchases, sales, layout, evolutions and dialogue by estimating what a roster brings
 * in up to the last business day. Assess is the core: it walks the remaining days, gives each
 * commission the best free monster by RouteWorth and adds the planner's daily income. Prepare
 * trades first, because that changes the roster, and then arranges the board and spends what is
 * left on evolutions and items. CanSpare holds each purchase against the coming installment, and
 * Progress supplies the attribute points that routes, evolutions and dialogue are weighed by.
 */
#include "playtest/CarefulPolicy.h"

#include "board/BackpackBoard.h"
#include "core/CombatResolver.h"
#include "core/DailyCommissionSystem.h"
#include "core/Ids.h"
#include "narrative/NarrativeSystem.h"
#include "playtest/Errands.h"
#include "screens/EvolutionPanel.h"

namespace playtest {

using namespace dungeon;

namespace {

// What one point of the successor's attributes is worth, in coins.
constexpr int PointWorth = 30;
// The share of a commission that the installment may count on before it is earned.
constexpr double Caution = 0.7;

int Today() {
    return Sight::Run().currentDay;
}

// Counts today, so the last business day itself gives 1.
int DaysLeft() {
    return LastBusinessDay - Today() + 1;
}

// With no days remaining, the deadline is today.
int Deadline() {
    return Today() + Sight::Config().GetRemainingDays(Today(), Sight::Run().currentPhase);
}

int PriceOf(int itemId) {
    return Sight::Config().Items.at(itemId).price;
}

// The commissions of a day's living visitors, in their order.
std::vector<Job> JobsOn(int day) {
    constexpr int ContractsPerDay = 10;
    std::vector<Job> jobs;
    const VisitOrder* order = Sight::Config().VisitOrders.Find(day);
    // Ids run in blocks of ten: day 3 starts from 20, so its first visitor has contract 21. The id
    // advances for dead visitors and missing contracts too, which keeps the later visitors matched
    // with their own.
    int contractId = (day - 1) * ContractsPerDay;
    for (const int visitor : order ? order->visitors : std::vector<int>{})
        if (Sight::Config().Contracts.contains(++contractId) && !Sight::Run().adventurers.at(visitor).isDead)
            jobs.push_back({visitor, contractId});
    return jobs;
}

// The plain reward in coins, scaled by how the two levels compare. Safety and the trueness of the
// route are left to RouteWorth.
double RewardOf(const Job& job, const Monster& monster) {
    const ConfigDatabase& config = Sight::Config();
    return static_cast<double>(config.Contracts.at(job.contractId).reward) *
           DailyCommissionSystem::RankFactor(config.Adventurers.at(job.adventurerId).baseLevel,
                                             config.Monsters.at(monster.id).level);
}

// A second severe injury kills, and this visit will not heal the first.
bool CouldDie(int adventurerId) {
    const AdventurerRuntimeData& adventurer = Sight::Run().adventurers.at(adventurerId);
    return adventurer.isSeverelyInjured && adventurer.severeInjuryDelay > 1;
}

// Works on its own copy, so the caller's roster stays whole.
Roster Without(Roster roster, const std::string& uid) {
    std::erase_if(roster, [&](const Monster& monster) { return monster.uid == uid; });
    return roster;
}

} // namespace

void CarefulPolicy::Prepare(Errands& errands) {
    _planner = {}; // the terrain may have changed
    // Selling spares after each purchase can free the coins for the next. The loop ends when no
    // affordable offer returns more than its price.
    while (BuyBestOffer(errands))
        SellSpares(errands);
    RaiseInstallment(errands);

    // Assessed only now, as the trades above have changed the roster.
    const Prospects prospects = Assess(Sight::OwnedMonsters());
    errands.Arrange(prospects.today);
    if (!Sight::Story())
        return;
    // Must follow Arrange, because it chooses among the monsters on the board.
    EvolveMonsters(errands);
    // The lens is bought only on a day when the successor has a monster to go to; ItemToUse brings
    // it out during the visit.
    if (!prospects.successorsMonster.empty() && !Sight::Story()->HasFullBackground(Successor()))
        BuyIfSpare(errands, ItemIds::Lens, prospects);
    if (DaysLeft() == 1)
        BuyIfSpare(errands, ItemIds::Coin, prospects);
}

// Matching is greedy in the order of visits: an earlier visitor may take a monster that a later
// one would have paid more for.
CarefulPolicy::Prospects CarefulPolicy::Assess(const Roster& roster) {
    Prospects prospects;
    std::set<std::string> neededToday;
    for (int day = Today(); day <= LastBusinessDay; ++day) {
        std::set<std::string> busy;
        for (const Job& job : JobsOn(day)) {
            const auto worthOf = [&](const Monster& monster) {
                // A monster serves one commission a day. Worth 0 keeps a busy one from being
                // chosen, since the check below drops anything not above 0.
                return busy.contains(monster.uid) ? 0 : RouteWorth(job, monster);
            };
            const auto best = std::ranges::max_element(roster, {}, worthOf);
            if (best == roster.end() || worthOf(*best) <= 0)
                continue;
            prospects.worth += worthOf(*best);
            // Counts coins only, without the attribute points in RouteWorth: a reward of 200 adds
            // 140.
            prospects.incomeByDeadline += day <= Deadline() ? Caution * RewardOf(job, *best) : 0;
            // Has to come after the sums above, because worthOf gives 0 once the monster is busy.
            busy.insert(best->uid);
            if (day == Today() && job.adventurerId == Successor())
                prospects.successorsMonster = best->uid;
        }
        if (day == Today())
            neededToday = busy;
        // Merging moves the uids out of busy, so today's set is copied before this.
        prospects.employed.merge(busy);
    }
    prospects.today = _planner.Plan(roster, neededToday);
    // Takes today's layout as typical of every remaining day: an income of 40 with 5 days left
    // adds 200.
    prospects.worth += prospects.today.income * DaysLeft();
    // The deadline day counts too, so a deadline two days off adds three days of income.
    prospects.incomeByDeadline += prospects.today.income * (Deadline() - Today() + 1);
    return prospects;
}

// Expects the prospects as they would be after the purchase. With 300 coins, a price of 120 and
// 100 still to come, 280 remain, enough for an installment of 250 but not for one of 300.
bool CarefulPolicy::CanSpare(int price, const Prospects& after) const {
    const RunState& run = Sight::Run();
    return run.cash - price + after.incomeByDeadline >= Sight::Config().GetInstallmentPayment(run.currentPhase);
}

bool CarefulPolicy::BuyBestOffer(Errands& errands) {
    const Roster owned = Sight::OwnedMonsters();
    const double worthNow = Assess(owned).worth;
    std::optional<int> best;
    // An offer has to return more than its price. If worth rises by 300, a price of 200 gives 1.5
    // and qualifies, while a price of 400 gives 0.75 and does not.
    double bestReturn = 1;
    for (const int offer : Sight::Run().monsterOffers) {
        if (!Errands::CanBuy(offer))
            continue;
        Roster grown = owned;
        // Assess tells monsters apart by uid, so the trial monster needs one of its own.
        grown.push_back({.uid = "offer", .id = offer});
        const Prospects after = Assess(grown);
        const double returnPerCoin = (after.worth - worthNow) / PriceOf(offer);
        if (returnPerCoin > bestReturn && CanSpare(PriceOf(offer), after))
            std::tie(best, bestReturn) = std::tuple(offer, returnPerCoin);
    }
    if (best)
        errands.Buy(*best);
    return best.has_value();
}

void CarefulPolicy::SellSpares(Errands& errands) {
    const Roster owned = Sight::OwnedMonsters();
    const Prospects prospects = Assess(owned);
    // Planned without required monsters, so that one crowded out merely by today's commissions is
    // not sold.
    const Arrangement ordinaryDay = _planner.Plan(owned);
    for (const Monster& monster : owned)
        if (!prospects.employed.contains(monster.uid) && !ordinaryDay.spots.contains(monster.uid))
            errands.Sell(monster.uid);
}

// On the day itself, sells whatever is missed least until the installment is safe.
void CarefulPolicy::RaiseInstallment(Errands& errands) {
    if (Today() != Deadline())
        return;
    // Cash is read anew by CanSpare after each sale. The loop also ends with an empty roster, even
    // if the installment is still not covered.
    for (Roster owned = Sight::OwnedMonsters(); !owned.empty() && !CanSpare(0, Assess(owned));) {
        // Compares what remains after each possible sale: 900 without one monster plus its
        // material value of 50 beats 880 plus 60, so the first is sold.
        const Monster spare = *std::ranges::max_element(owned, {}, [&](const Monster& monster) {
            return Assess(Without(owned, monster.uid)).worth + Sight::Config().Items.at(monster.id).materialValue;
        });
        errands.Sell(spare.uid);
        owned = Without(owned, spare.uid);
    }
}

// Every evolution takes the direction that suits the successor, whom the monster may meet one day.
void CarefulPolicy::EvolveMonsters(Errands& errands) {
    // Starts from direction 0 and moves on only for a strictly better one, so ties go to the
    // lowest index.
    int direction = 0;
    for (int other = 1; other < EvolutionPanel::DirectionCount; ++other)
        if (ProgressOfEvolution(other) > ProgressOfEvolution(direction))
            direction = other;

    const Prospects prospects = Assess(Sight::OwnedMonsters());
    // Extra income over the days counted, plus the lesson if the successor meets this monster
    // today. A rise of 4 over 10 days and 2 points make 40 + 60 = 100 coins.
    const auto gainOf = [&](const Monster& monster) {
        const auto& incomes = *BackpackBoard::Instance()->IncomeConfig()->Get(monster.id);
        const int lesson = monster.uid == prospects.successorsMonster ? ProgressOfEvolution(direction) : 0;
        // A weak monster will have left the board long before the last day.
        const int days = std::min(DaysLeft(), LastBusinessDay / 3);
        return (incomes.evolvedIncome - incomes.baseIncome) * days + lesson * PointWorth;
    };
    Roster monsters = Sight::MonstersOnBoard();
    // The highest gain goes first, as coins may run out on the way.
    std::ranges::stable_sort(monsters, std::greater{}, gainOf);
    for (const Monster& monster : monsters) {
        if (monster.evolved || monster.resting || gainOf(monster) < PriceOf(ItemIds::Residue))
            continue;
        BuyIfSpare(errands, ItemIds::Residue, prospects);
        // The purchase may have been refused, or unnecessary because one was in stock, so the
        // stock decides.
        if (Sight::ItemCount(ItemIds::Residue) > 0)
            errands.Evolve(monster.uid, direction);
    }
}

// Buys only when none is in stock, so at most one purchase is made per call.
void CarefulPolicy::BuyIfSpare(Errands& errands, int itemId, const Prospects& prospects) const {
    if (Sight::ItemCount(itemId) == 0 && Errands::CanBuy(itemId) && CanSpare(PriceOf(itemId), prospects))
        errands.Buy(itemId);
}

// Zero means that the monster should not be sent. The danger of death is weighed only for the
// visitor present now, since an injury may have healed by a later visit.
double CarefulPolicy::RouteWorth(const Job& job, const Monster& monster) const {
    if (!IsTrueRoute(job, monster) || (job.adventurerId == Sight::VisitorId() && CouldDie(job.adventurerId)))
        return 0;
    // Maps the chance of staying unhurt to a factor from 0.5 to 1: 0 percent gives 0.5, 40 gives
    // 0.7 and 100 gives 1.
    const double safety = 0.5 + CombatResolver::UnhurtPercent(job.adventurerId, monster.id) / 200.0;
    const int direction = job.adventurerId == Successor() ? EvolutionPanel::Index(monster.evolutionKind) : -1;
    // A negative direction means no attribute points. For the successor the points can also be
    // negative and lower the worth.
    return RewardOf(job, monster) * safety + (direction < 0 ? 0 : ProgressOfEvolution(direction) * PointWorth);
}

// Adds up the outcomes of a passed and a failed check with equal weight. Gains of 3 and -1 make 2;
// if both spend 2 action points, the sum rises to 4, or falls to 0 when the successor is still to
// come today.
double CarefulPolicy::Appeal(const DialogueOption& option) {
    constexpr double Ruin = 1000;
    if (!Sight::Story() || option.choiceId.empty())
        return 0;
    // Built at the first choice that needs it and kept for later ones.
    if (!_foresight)
        _foresight.emplace();
    double appeal = 0;
    for (const bool checksSucceed : {true, false}) {
        Foresight::Outcome outcome = _foresight->Try(option, checksSucceed);
        appeal += Progress(outcome.shifts[Successor()]) - (outcome.ruinous ? Ruin : 0);
        // Talk is worth its action points, unless the successor will need them.
        appeal += outcome.actionPointsSpent * (SuccessorComesLaterToday() ? -0.5 : 0.5);
        // Far less than one attribute point, so returning to reception matters only between
        // options that are otherwise close.
        appeal -= outcome.backAtReception ? 0.1 : 0;
    }
    return appeal;
}

std::optional<int> CarefulPolicy::ItemToUse() const {
    const bool isCurious =
        Sight::Story() && Sight::VisitorId() == Successor() && !Sight::Story()->HasFullBackground(Successor());
    return isCurious && Sight::ItemCount(ItemIds::Lens) > 0 ? std::optional(ItemIds::Lens) : std::nullopt;
}

// Other failed checks are accepted as they fell.
bool CarefulPolicy::WantsReroll(const CheckPresentation& failed) const {
    return failed.key.starts_with("succession:");
}

// Adds up, over all conditions of the successor, how much of the distance to each limit the shifts
// would close.
int CarefulPolicy::Progress(const SevenStats& shifts) const {
    if (!Sight::Story())
        return 0;
    const SevenStats& stats = Sight::Run().adventurers.at(Successor()).currentSevenStats;
    int progress = 0;
    for (const SuccessionCondition& condition :
         Sight::Story()->LoadedRules().successionRules.at(NarrativeSystem::ActorCode(Successor()))) {
        const auto shortfall = [&](int value) {
            // Only the missing part counts. For a minimum of 10, a shift from 7 by 5 closes 3
            // points, not 5. For a maximum of 5, a shift from 8 by -2 closes 2.
            return std::max(0, condition.maximum ? value - condition.value : condition.value - value);
        };
        const int value = stats.ValueOr(condition.stat, 0);
        progress += shortfall(value) - shortfall(value + shifts.ValueOr(condition.stat, 0));
    }
    return progress;
}

// An evolution lowers one attribute and raises another by the same amount, so the result is
// negative when the loss hurts more than the gain helps.
int CarefulPolicy::ProgressOfEvolution(int direction) const {
    const int delta = Sight::Story() ? Sight::Story()->EvolutionDelta() : 0;
    return Progress({{EvolutionPanel::Down.at(direction), -delta}, {EvolutionPanel::Up.at(direction), delta}});
}

bool CarefulPolicy::SuccessorComesLaterToday() const {
    const std::vector<Job> jobs = JobsOn(Today());
    const auto present = std::ranges::find(jobs, Sight::VisitorId(), &Job::adventurerId);
    const auto successor = std::ranges::find(jobs, Successor(), &Job::adventurerId);
    // If the present visitor has no job today, present is the end and the answer is false. It is
    // also false while the successor is the one present.
    return successor != jobs.end() && successor > present;
}

} // namespace playtest
