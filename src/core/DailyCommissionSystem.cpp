/*
 * Holds the day's accepted commissions, settles their battles and works out their pay. Both ways
 * of resolving ask NextBattle for entries until none is left and then commit the results once; the
 * asynchronous one pauses at each battle on the dice screen and goes on from its callback.
 * ComputeAll rates each entry from the run and the tables as they stand, so it should follow the
 * resolving, which changes the run. Except in ComputeAll's own check, the tables must be loaded
 * already.
 */
#include "core/DailyCommissionSystem.h"

#include "core/CombatResolver.h"
#include "core/CommissionResults.h"
#include "core/ConfigDatabase.h"
#include "core/D20Service.h"
#include "core/Events.h"
#include "core/RunStateManager.h"
#include "core/Saturate.h"
#include "core/SevenDimensionDisplay.h"
#include "engine/Log.h"
#include "screens/CharacterArchivePanel.h"
#include "screens/DiceCheckPanel.h"
#include "ui/UIManager.h"

using namespace engine;

namespace dungeon {

namespace {

// A monster named by the accepted commission takes precedence over the contract's own.
int RoutedMonster(const CommissionEntry& entry, const ContractConfig& contract) {
    return entry.targetMonsterId > 0 ? entry.targetMonsterId : contract.targetMonsterId;
}

// None when the commission holds no battle.
std::optional<int> Opponent(const CommissionEntry& entry) {
    const ContractConfig* contract = ConfigDatabase::Require().Contracts.Find(entry.contractId);
    // The contract decides whether there is a battle at all. The entry's own monster only replaces
    // the opponent.
    if (!contract || contract->targetMonsterId <= 0)
        return std::nullopt;
    return RoutedMonster(entry, *contract);
}

// Checks beforehand everything that Present reads with value() and at(), which would throw.
bool CanPresentBattle(const CommissionEntry& entry) {
    const ConfigDatabase& config = ConfigDatabase::Require();
    const std::optional<int> monster = Opponent(entry);
    return monster && config.Monsters.contains(*monster) && config.Adventurers.contains(entry.adventurerId);
}

void RollBattle(CommissionEntry& entry) {
    const std::optional<int> monster = Opponent(entry);
    entry.injury = monster ? CombatResolver::Resolve(entry.adventurerId, *monster) : InjuryResult::None;
    // Set even when there was no opponent; otherwise NextBattle would return the same entry
    // forever.
    entry.combatChecked = true;
}

// None when neither the commission nor the tables say.
std::optional<MonsterType> RequestedType(const CommissionEntry& entry, const ContractConfig& contract) {
    if (entry.requestedMonsterType)
        return entry.requestedMonsterType;
    // Asks about the contract's monster, not the one actually fought, because this is what was
    // ordered. The test also keeps TargetType from throwing on a monster without a row.
    if (!contract.targetMonsterType && !ConfigDatabase::Require().Monsters.contains(contract.targetMonsterId))
        return std::nullopt;
    return DailyCommissionSystem::TargetType(contract);
}

// An entry whose contract is gone yields no detail and so adds nothing to the income. Halves go to
// the even neighbour: a reward of 5 at 0.5 is 2.5 and pays 2, while 15 gives 7.5 and pays 8.
std::optional<CommissionDetail> CalcOne(const CommissionEntry& entry) {
    const ContractConfig* contract = ConfigDatabase::Require().Contracts.Find(entry.contractId);
    if (!contract) {
        Log::Warning("[DailyCommissionSystem] 找不到委托配置 id = {}", entry.contractId);
        return std::nullopt;
    }
    const float rate = DailyCommissionSystem::RewardRate(entry, *contract);
    return CommissionDetail{entry.contractId, contract->name, contract->reward, rate,
                            CommissionResults::Share(rate, contract->reward)};
}

} // namespace

ConfigDatabase* DailyCommissionSystem::Config() {
    return ConfigDatabase::Instance();
}

// Points into the vector, so adding or removing commissions can invalidate the result.
CommissionEntry* DailyCommissionSystem::Find(int contractId, int adventurerId) {
    for (CommissionEntry& entry : _normal)
        if (entry.contractId == contractId && entry.adventurerId == adventurerId)
            return &entry;
    return nullptr;
}

void DailyCommissionSystem::AddNormal(CommissionEntry entry) {
    if (!Find(entry.contractId, entry.adventurerId))
        _normal.push_back(std::move(entry));
}

void DailyCommissionSystem::AddNormal(int contractId, int adventurerId, float completionRate) {
    AddNormal(CommissionEntry(contractId, adventurerId, completionRate));
}

void DailyCommissionSystem::RemoveNormal(int contractId, int adventurerId) {
    std::erase_if(_normal, [&](const CommissionEntry& entry) {
        return entry.contractId == contractId && entry.adventurerId == adventurerId;
    });
}

void DailyCommissionSystem::RemoveNormal(int adventurerId) {
    std::erase_if(_normal, [&](const CommissionEntry& entry) { return entry.adventurerId == adventurerId; });
}

void DailyCommissionSystem::SetCompletionRate(bool isSpecial, int contractId, float rate) {
    const auto found = std::ranges::find(_normal, contractId, &CommissionEntry::contractId);
    if (isSpecial || found == _normal.end()) {
        Log::Warning("[DailyCommissionSystem] 找不到委托 {} 来设置完成度", contractId);
        return;
    }
    // Keeps the rate between 0 and the critical income. If that is 1.5, a rate of 2 becomes 1.5
    // and -1 becomes 0.
    found->completionRate = std::max(0.0f, std::min(rate, D20Service::Balance().criticalIncome));
}

void DailyCommissionSystem::ResolveAllChecksAsync(std::function<void()> completed) {
    // A call during a running settlement, or while the dice screen is open, is dropped together
    // with its callback.
    if (_checking || DiceCheckPanel::IsShowing())
        return;
    _checking = true;
    // Kept as a member because the settlement spans several dice callbacks, and only the last step
    // may run it.
    _completed = std::move(completed);
    PresentNextBattle();
}

void DailyCommissionSystem::ResolveAllChecks() {
    while (CommissionEntry* entry = NextBattle())
        RollBattle(*entry);
    CommitResults();
}

// Has a side effect: it marks completionChecked on each unresolved entry that it passes. Entries
// already resolved are skipped, so resolving again does not fight their battles twice.
CommissionEntry* DailyCommissionSystem::NextBattle() {
    for (CommissionEntry& entry : _normal) {
        if (entry.checksResolved)
            continue;
        entry.completionChecked = true;
        if (!entry.combatChecked)
            return &entry;
    }
    return nullptr;
}

// Battles that cannot be shown are rolled silently. The first that can be shown ends the call, and
// its confirmation calls this method again, so the code after the loop runs once no battle is
// left.
void DailyCommissionSystem::PresentNextBattle() {
    while (CommissionEntry* entry = NextBattle()) {
        if (CanPresentBattle(*entry)) {
            Present(*entry);
            return;
        }
        RollBattle(*entry);
    }
    // Cleared before the callback so that the callback may start another settlement. The exchange
    // empties _completed first for the same reason: a callback stored meanwhile is not lost.
    _checking = false;
    CommitResults();
    if (const auto completed = std::exchange(_completed, {}))
        completed();
}

void DailyCommissionSystem::Present(const CommissionEntry& entry) {
    const int monsterId = Opponent(entry).value();
    const int modifier = CombatResolver::Modifier(entry.adventurerId, monsterId);
    RunState& run = RunStateManager::Instance().Run();
    const std::string key = BattleKey(run.currentDay, entry);

    // A continued run reveals the throw that it had made.
    CheckPresentationPtr check = run.pendingDice;
    // A pending check is reused only if it belongs to a settlement and its key matches the day,
    // adventurer and contract. Otherwise a new throw takes its place.
    if (!check || check->context != CheckPresentation::SettlementContext || check->key != key) {
        const std::string title = fmt::format("{} · 遭遇 · {}", Config()->Adventurers.at(entry.adventurerId).name,
                                              Config()->Monsters.at(monsterId).name);
        check = D20Service::CreatePresentation(key, title, CombatResolver::Target(), modifier,
                                               CheckPresentation::SettlementContext);
        // Stored before the screen opens, so the throw is already part of the run while the player
        // looks at it.
        run.pendingDice = check;
    }

    // Captures the two ids rather than the entry, whose reference may no longer be valid when the
    // player confirms. If the commission has been removed by then, Find returns null and the
    // settlement still moves on to the next battle.
    const auto confirmed = [this, modifier, contractId = entry.contractId,
                            adventurerId = entry.adventurerId](CheckResult result) {
        if (CommissionEntry* fought = Find(contractId, adventurerId)) {
            fought->injury = CombatResolver::Outcome(result, modifier);
            fought->combatChecked = true;
        }
        PresentNextBattle();
    };
    D20Service::Show(check, WhileAlive(this, confirmed));
}

void DailyCommissionSystem::CommitResults() {
    // Comes before both refreshes so that the top bar and the archive show the run as the battles
    // left it.
    CommissionResults::Commit(_normal, RunStateManager::Instance().Run(), ConfigDatabase::Require());
    TopBarRefreshEvent::Trigger();
    const UIManager* panels = UIManager::Instance();
    if (auto* archive = panels ? panels->Get<CharacterArchivePanel>() : nullptr)
        archive->RefreshRecords();
}

// Day 3, adventurer 12 and contract 7 give settle:3:12:7:battle. The day keeps the same pair from
// matching a throw made on another day.
std::string DailyCommissionSystem::BattleKey(int day, const CommissionEntry& entry) {
    return fmt::format("settle:{}:{}:{}:battle", day, entry.adventurerId, entry.contractId);
}

CommissionIncomeResult DailyCommissionSystem::ComputeAll() const {
    if (!Config()) {
        Log::Error("[DailyCommissionSystem] ConfigDatabase.Contracts 为空");
        return {};
    }
    CommissionIncomeResult result;
    for (const CommissionEntry& entry : _normal) {
        if (const std::optional<CommissionDetail> detail = CalcOne(entry)) {
            result.details.push_back(*detail);
            result.normalIncome = SaturatingAdd(result.normalIncome, detail->actualIncome);
        }
    }
    return result;
}

std::vector<std::string> DailyCommissionSystem::ResultNotes() const {
    std::vector<std::string> notes;
    for (const CommissionEntry& entry : _normal)
        if (!entry.outcomeText.empty())
            notes.push_back(entry.outcomeText);
    return notes;
}

// Death, a wrong route, a missing row or a monster of the wrong type each bring the rate to 0.
// Another monster of the requested type still pays.
float DailyCommissionSystem::RewardRate(const CommissionEntry& entry, const ContractConfig& contract) {
    const ConfigDatabase& config = ConfigDatabase::Require();
    const AdventurerRuntimeData* adventurer = RunStateManager::Instance().Run().adventurers.Find(entry.adventurerId);
    // Without the adventurer or the monster nothing was fetched, and the day must still be able to end.
    const MonsterConfig* monster = config.Monsters.Find(RoutedMonster(entry, contract));
    if (!adventurer || adventurer->isDead || !monster || entry.wrongRoute)
        return 0;
    // A request without a known type compares unequal to every type, so it pays nothing.
    if (monster->monsterType != RequestedType(entry, contract))
        return 0;
    // A negative factor means that none was set, whereas 0 is a real rate and is returned as it
    // is.
    if (entry.rankFactor >= 0)
        return entry.rankFactor;
    const AdventurerConfig* row = config.Adventurers.Find(entry.adventurerId);
    return row ? RankFactor(row->baseLevel, monster->level) : 0;
}

float DailyCommissionSystem::RankFactor(Level adventurer, Level monster) {
    // Indexed by the number of levels between the two, in either direction. D against A is three
    // apart and pays 0.25.
    constexpr std::array ByDistance{1.0f, 0.8f, 0.5f, 0.25f};
    // A row that names no level lies outside the four.
    const auto known = [](Level level) { return std::clamp(level, Level::D, Level::A); };
    // Clamping both levels keeps the distance at three or less, within what at() accepts.
    return ByDistance.at(std::abs(LevelsAbove(known(adventurer), known(monster))));
}

MonsterType DailyCommissionSystem::TargetType(const ContractConfig& contract) {
    if (contract.targetMonsterType)
        return *contract.targetMonsterType;
    return ConfigDatabase::Require().Monsters.at(contract.targetMonsterId).monsterType;
}

std::string DailyCommissionSystem::TypeName(MonsterType type) {
    constexpr std::array Names{"史莱姆类", "哥布林类", "犬类", "植物类", "构造类", "龙类"};
    // The names follow the order of the enum's values. A value past the end takes the last name
    // instead of reading outside the array.
    return Names[std::min(static_cast<std::size_t>(type), Names.size() - 1)];
}

std::string DailyCommissionSystem::GetStatName(SevenDimension stat) {
    return SevenDimensionDisplay::GetName(stat);
}

} // namespace dungeon
