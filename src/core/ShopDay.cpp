/*
 * Stocks the shop once per business day. EnsureBusinessDay refills lenses and residue when the
 * phase has changed, then offers monsters that the day's scenes need, fills the remaining places
 * at random and puts one of each offer in stock. What the scenes need depends on who is alive and
 * which monster types are still usable today; these come from the live board and storage once
 * BusinessWorldReady is set, and from the narrative save before that.
 */
#include "core/RunState.h"

#include "board/BackpackBoard.h"
#include "board/ItemView.h"
#include "board/PlacedItem.h"
#include "core/ConfigDatabase.h"
#include "core/Ids.h"
#include "core/MonsterStorageModel.h"
#include "engine/ProcessState.h"
#include "engine/storage/Record.h"
#include "engine/storage/Resources.h"
#include "narrative/NarrativeSaveData.h"

#include <tuple>

using namespace engine;

namespace dungeon {

namespace {

// Read at the phase minus one, after a clamp to the table: phase 0 gets 3 like phase 1, and phase
// 9 gets 6 like phase 5.
constexpr std::array LensStockByPhase{3, 3, 4, 5, 6};
constexpr int ResidueStock = 3;
constexpr std::size_t MaxOffers = 4;
// Must not exceed MaxOffers, since EnsureBusinessDay subtracts the guaranteed offers from it in
// unsigned arithmetic.
constexpr std::size_t MaxGuaranteedOffers = 2;

struct ShopDemandRules {
    std::vector<RunState::ShopDemand> scenes;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("scenes", scenes);
    }
};

// The part of the narrative save that says which monsters the player owns.
struct ShopOwnershipSnapshot {
    std::vector<BoardSlot> board;
    // Absent and empty differ: an empty list means that nothing is stored, while an absent one
    // makes SavedMonsters use storedMonsters.
    std::optional<std::vector<MonsterInstance>> storedInstances;
    std::vector<int> storedMonsters;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("board", board);
        visit("storedInstances", storedInstances);
        visit("storedMonsters", storedMonsters);
    }
};

struct OwnedMonster {
    std::optional<int> id;
    // The default matches no day of a valid run, as validation refuses negative days, so a monster
    // without a recorded use counts as unused.
    int usedDay = -1;
};

// Ghosts and views without an item are passed over. Without a board, the storage alone counts.
std::vector<OwnedMonster> LiveMonsters() {
    std::vector<OwnedMonster> owned;
    if (const BackpackBoard* board = BackpackBoard::Instance())
        for (const ItemView* view : board->Items())
            if (!view->IsGhost() && view->Item())
                owned.push_back({view->Item()->MonsterId(), view->Item()->UsedDay});
    for (const MonsterInstance& stored : MonsterStorageModel::Instance().Items())
        owned.push_back({stored.monsterId, stored.usedDay});
    return owned;
}

std::vector<OwnedMonster> SavedMonsters(const std::string& narrativeSave) {
    if (IsBlank(narrativeSave))
        return {};
    const auto snapshot = FromJson<ShopOwnershipSnapshot>(narrativeSave);
    std::vector<OwnedMonster> owned;
    for (const BoardSlot& slot : snapshot.board)
        owned.push_back({ParseInt(slot.shape), slot.usedDay});
    if (snapshot.storedInstances) {
        for (const MonsterInstance& stored : *snapshot.storedInstances)
            owned.push_back({stored.monsterId, stored.usedDay});
    } else {
        for (const int id : snapshot.storedMonsters)
            owned.push_back({id});
    }
    return owned;
}

// The lowest level first, then the cheapest.
std::vector<const MonsterConfig*> Purchasable(Level highestLevel, const OrderedMap<int, MonsterConfig>& monsters,
                                              const OrderedMap<int, ItemConfig>& items) {
    // Holds pointers into the table, so the list must not outlive it.
    std::vector<const MonsterConfig*> purchasable;
    for (const auto& [id, monster] : monsters)
        if (monster.level <= highestLevel && items.contains(id))
            purchasable.push_back(&monster);
    std::ranges::sort(purchasable, {}, [&](const MonsterConfig* monster) {
        // The id comes last to give monsters of equal level and price a fixed order, so that the
        // same day yields the same guaranteed offers.
        return std::tuple(monster->level, items.at(monster->id).price, monster->id);
    });
    return purchasable;
}

} // namespace

void RunState::EnsureBusinessDay() {
    const ConfigDatabase* config = ConfigDatabase::Instance();
    // A second call on the same day ends here; otherwise it would roll new offers and put sold
    // monsters back in stock. Without a configuration the day is not marked, so a later call can
    // still do the work.
    if (!config || tradeDay == currentDay)
        return;
    if (tradePhase != currentPhase) {
        tradePhase = currentPhase;
        // Set rather than added to: leftovers do not carry over into a new phase, and within a
        // phase these two are not refilled.
        shopStock[ItemIds::Lens] = LensStockByPhase.at(std::clamp<int>(currentPhase, 1, LensStockByPhase.size()) - 1);
        shopStock[ItemIds::Residue] = ResidueStock;
    }
    tradeDay = currentDay;

    // Compares the phase with the numbers of Level directly, so the enum's order matters. Phases
    // outside D to A take the nearer end.
    const Level highestLevel = std::clamp(static_cast<Level>(currentPhase), Level::D, Level::A);
    monsterOffers = SelectGuaranteedMonsterIds(ShopDemandScenes(), currentDay, highestLevel, LivingShopActors(),
                                               AvailableMonsterTypes(*config), config->Monsters, config->Items);

    std::vector<int> candidates;
    // Guaranteed monsters are left out, so that none is offered twice.
    for (const auto& [id, monster] : config->Monsters)
        if (monster.level <= highestLevel && std::ranges::count(monsterOffers, id) == 0)
            candidates.push_back(id);
    Random::Generator generator = Random::NewGenerator();
    Shuffle(candidates, generator);
    // One guaranteed offer and nine candidates leave three of them, for four in all. Two
    // guaranteed and a single candidate leave that one, and the shop offers three.
    candidates.resize(std::min(candidates.size(), MaxOffers - monsterOffers.size()));
    monsterOffers.insert(monsterOffers.end(), candidates.begin(), candidates.end());

    for (const int id : monsterOffers)
        shopStock[id] = 1;
}

std::set<std::string> RunState::LivingShopActors() const {
    std::set<std::string> living;
    // Ids start at 1 and ActorCodes at 0. An adventurer without a record counts as not living.
    for (int id = 1; id <= AdventurerCount; ++id)
        if (const AdventurerRuntimeData* adventurer = adventurers.Find(id); adventurer && !adventurer->isDead)
            living.emplace(ActorCodes[id - 1]);
    return living;
}

std::set<MonsterType> RunState::AvailableMonsterTypes(const ConfigDatabase& config) const {
    std::set<MonsterType> types;
    for (const OwnedMonster& owned : BusinessWorldReady ? LiveMonsters() : SavedMonsters(narrativeSave)) {
        const MonsterConfig* monster = owned.id ? config.Monsters.Find(*owned.id) : nullptr;
        // A monster used today cannot serve another scene, so its type stays open to a guaranteed
        // offer unless a second, unused one is owned.
        if (monster && owned.usedDay != currentDay)
            types.insert(monster->monsterType);
    }
    return types;
}

const std::vector<RunState::ShopDemand>& RunState::ShopDemandScenes() {
    auto& rules = ProcessState<std::optional<ShopDemandRules>>();
    // Parsed on the first call and kept. Without the resource the empty object stands in, and no
    // scene demands anything.
    if (!rules)
        rules = FromJson<ShopDemandRules>(Resources::LoadText("Narrative/rules").value_or("{}"));
    return rules->scenes;
}

// Suppose type 1 is available and the demands are for types 1, 2, 2, 3 and 4, with purchasable
// monsters of each. Type 1 is skipped, 2 is offered, the second 2 is skipped, 3 is offered, and
// the limit of two ends the loop before 4.
std::vector<int> RunState::SelectGuaranteedMonsterIds(const std::vector<ShopDemand>& rules, int day, Level highestLevel,
                                                      const std::set<std::string>& living,
                                                      const std::set<MonsterType>& available,
                                                      const OrderedMap<int, MonsterConfig>& monsters,
                                                      const OrderedMap<int, ItemConfig>& items) {
    std::vector<ShopDemand> demands;
    std::ranges::copy_if(rules, std::back_inserter(demands),
                         [&](const ShopDemand& rule) { return rule.day == day && living.contains(rule.actor); });
    // Stable, so demands of equal order keep their sequence from the rules.
    std::ranges::stable_sort(demands, {}, &ShopDemand::order);

    const std::vector<const MonsterConfig*> purchasable = Purchasable(highestLevel, monsters, items);
    std::set<MonsterType> covered = available;
    std::vector<int> offers;
    for (const ShopDemand& demand : demands) {
        // A type named by the demand wins; the target monster is just a way to find one.
        std::optional<MonsterType> type = demand.targetMonsterType;
        if (const MonsterConfig* target = monsters.Find(demand.targetMonsterId); !type && target)
            type = target->monsterType;
        // The insert marks the type as covered even if nothing purchasable is found below, so a
        // later demand for it is skipped too. A type without an offer takes up none of the
        // guaranteed places.
        if (!type || !covered.insert(*type).second)
            continue;
        // The list is sorted, so the first match is the lowest in level and then the cheapest.
        if (const auto offer = std::ranges::find(purchasable, *type, &MonsterConfig::monsterType);
            offer != purchasable.end())
            offers.push_back((*offer)->id);
        if (offers.size() == MaxGuaranteedOffers)
            break;
    }
    return offers;
}

void RunState::Shuffle(std::vector<int>& list, Random::Generator& generator) {
    // Works from the end, swapping each place with one at or before it. The place itself is among
    // the choices, which makes all orders equally likely. The signed index starts at -1 for an
    // empty list, so the loop does not run.
    for (int index = static_cast<int>(list.size()) - 1; index > 0; --index)
        std::swap(list[index], list[std::uniform_int_distribution(0, index)(generator)]);
}

} // namespace dungeon
