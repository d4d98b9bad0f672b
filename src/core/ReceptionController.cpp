/*
 * Runs a visit as a set of separate actions, each answering with a ReceptionResult that holds the
 * message, the action points spent and whether the visit ends. Talk and Investigate spend action
 * points and add to the adventurer's record, and the visit goes on. Refuse and GiveRoute cost
 * none, end the visit and add the adventurer to resolvedVisitors. Each action makes its checks
 * first and changes the run only once none can fail, so a failed result leaves the run's records
 * as they were.
 */
#include "core/ReceptionController.h"

#include "core/ActionPointSystem.h"
#include "core/AdventureResolver.h"
#include "core/ConfigDatabase.h"
#include "core/D20Service.h"
#include "core/EconomySystem.h"
#include "core/MemorySystem.h"
#include "core/RunStateManager.h"
#include "core/Saturate.h"
#include "engine/Log.h"

using namespace engine;

namespace dungeon {

namespace {

constexpr int MaxInvestigations = 3;
constexpr int InvestigationCost = 1;
constexpr float LieDetectionChance = 0.3f;
constexpr const char* NoSuchAdventurer = "找不到该冒险者";

// An option with adventurerId 0 is open to everybody; any other id restricts it to that
// adventurer.
bool Suits(const DialogueOptionConfig& option, int adventurerId) {
    return option.adventurerId == 0 || option.adventurerId == adventurerId;
}

bool IsSuccess(AdventureResult result) {
    return result == AdventureResult::FlawlessSuccess || result == AdventureResult::InjuredSuccess;
}

} // namespace

ReceptionController::ReceptionController(RunStateManager& runState, const ConfigDatabase& config,
                                         const AdventureResolver& resolver, EconomySystem& economy,
                                         ActionPointSystem& actionPoints, MemorySystem& memory, const D20Service& dice)
    : _runState(runState), _config(config), _resolver(resolver), _economy(economy), _actionPoints(actionPoints),
      _memory(memory), _dice(dice) {}

void ReceptionController::StartVisitor(int adventurerId) const {
    Log::Info("接待冒险者 {}", adventurerId);
}

// Returns copies, in table order, of the formal-stage options that suit the adventurer. The list
// is empty when none match.
std::vector<DialogueOptionConfig> ReceptionController::GetTalkOptions(int adventurerId) const {
    std::vector<DialogueOptionConfig> options;
    for (const auto& [id, option] : _config.Dialogues)
        if (option.stage == DialogueStage::Formal && Suits(option, adventurerId))
            options.push_back(option);
    return options;
}

ReceptionResult ReceptionController::Talk(int adventurerId, int optionId) {
    AdventurerRuntimeData* adventurer = _runState.Run().adventurers.Find(adventurerId);
    if (!adventurer)
        return ReceptionResult::Fail(NoSuchAdventurer);
    const DialogueOptionConfig* option = _config.Dialogues.Find(optionId);
    if (!option)
        return ReceptionResult::Fail("找不到该对话选项");
    if (!Suits(*option, adventurerId))
        return ReceptionResult::Fail("该选项不属于当前冒险者");
    // The price depends on the talks already held, so it must be read before the counter goes up.
    // The same figure is reported back as the points spent.
    const int cost = ActionPointSystem::GetTalkCost(adventurer->formalTalkCount);
    // Spending is the last step that can refuse. From here on the talk counts and the next price
    // is based on the higher count, even if the dice check fails.
    if (!_actionPoints.Spend(cost))
        return ReceptionResult::Fail(fmt::format("行动点不足，需要 {} 点", cost));

    adventurer->formalTalkCount = SaturatingAdd(adventurer->formalTalkCount, 1);
    const CheckResult check = _dice.Check(option->checkTarget, 0);
    const std::string& reply = check.Success ? option->successText : option->failText;
    adventurer->historyDialogue.push_back("[搭话] " + option->text + " → " + reply);

    // An id of 0 means the option carries no information. An id that is not in the table is
    // treated the same way, and the talk still succeeds.
    const ValidInfoConfig* info = option->validInfoId == 0 ? nullptr : _config.ValidInfos.Find(option->validInfoId);
    // Duplicates are recognised by text, not by id, so repeating an option, or using another with
    // the same text, does not list the information twice.
    if (check.Success && info && std::ranges::count(adventurer->validInfo, info->text) == 0)
        adventurer->validInfo.push_back(info->text);
    const char* verdict = check.Success ? "检定成功" : "检定失败";
    return ReceptionResult::Ok(fmt::format("{}（{}/{}）：{}", verdict, check.Roll, option->checkTarget, reply), cost,
                               false);
}

ReceptionResult ReceptionController::Investigate(int adventurerId) {
    AdventurerRuntimeData* adventurer = _runState.Run().adventurers.Find(adventurerId);
    if (!adventurer)
        return ReceptionResult::Fail(NoSuchAdventurer);
    if (adventurer->investigationCount >= MaxInvestigations)
        return ReceptionResult::Fail("本次来访已调查三次，无法继续");

    std::vector<InvestigationConfig> entries;
    for (const auto& [id, entry] : _config.Investigations)
        if (entry.adventurerId == adventurerId)
            entries.push_back(entry);
    if (entries.empty())
        return ReceptionResult::Fail("该冒险者没有调查配置");
    // Orders in the table start at 1 and follow the number of investigations done: after one
    // investigation, the entry with order 2 is looked up. The table's own sequence does not
    // matter, but a gap in the orders stops the investigation here.
    const int order = adventurer->investigationCount + 1;
    const auto entry = std::ranges::find(entries, order, &InvestigationConfig::order);
    if (entry == entries.end())
        return ReceptionResult::Fail(fmt::format("缺少 order={} 的调查配置", order));
    // The item is only looked at here and is taken after the action point has been paid. A visitor
    // who lacks either therefore costs the player neither.
    if (!HasItem(entry->itemId))
        return ReceptionResult::Fail(fmt::format("缺少调查道具（id={}）", entry->itemId));
    if (!_actionPoints.Spend(InvestigationCost))
        return ReceptionResult::Fail("行动点不足");

    ConsumeItem(entry->itemId);
    adventurer->investigationArchive.push_back(entry->text);
    // Moves on to the next entry. Once this reaches MaxInvestigations, the check at the top
    // refuses further calls.
    adventurer->investigationCount = order;
    return ReceptionResult::Ok(fmt::format("[调查 {}/{}] {}", order, MaxInvestigations, entry->text), InvestigationCost,
                               false);
}

// Only marks the visitor as resolved; no route is resolved, no memory is written and no reward is
// paid.
ReceptionResult ReceptionController::Refuse(int adventurerId) {
    RunState& run = _runState.Run();
    if (!run.adventurers.contains(adventurerId))
        return ReceptionResult::Fail(NoSuchAdventurer);
    run.resolvedVisitors.push_back(adventurerId);
    return ReceptionResult::Ok("已拒绝接待，冒险者离开。", 0, true);
}

// Follows the chain from adventurer to contract to target monster, and fails at the first missing
// link before anything is changed. Only then is the outcome resolved, paid, remembered and
// recorded.
ReceptionResult ReceptionController::GiveRoute(int adventurerId, bool isTruth) {
    RunState& run = _runState.Run();
    const AdventurerRuntimeData* adventurer = run.adventurers.Find(adventurerId);
    if (!adventurer)
        return ReceptionResult::Fail(NoSuchAdventurer);
    const AdventurerConfig* row = _config.Adventurers.Find(adventurerId);
    if (!row)
        return ReceptionResult::Fail("找不到冒险者配置");
    const ContractConfig* contract = _config.Contracts.Find(row->contractId);
    if (!contract)
        return ReceptionResult::Fail("找不到委托配置");
    const MonsterConfig* monster = _config.Monsters.Find(contract->targetMonsterId);
    if (!monster)
        return ReceptionResult::Fail("找不到目标魔物");
    // May be null, since the run can lack a state for a monster in the tables. The once-a-day
    // limit then does not apply.
    MonsterState* monsterState = run.monsters.Find(monster->id);
    if (monsterState && monsterState->isReception)
        return ReceptionResult::Fail("目标魔物今日已被接待，只能拒绝或编造另一条路线。");

    // The detection draw sits behind !isTruth, so a true route is never detected and uses no
    // random number. A lie is detected when the draw is below 0.3.
    const AdventureResult result =
        _resolver.Resolve({.adventurerId = adventurerId,
                           .adventurerLevel = row->baseLevel,
                           .health = adventurer->health,
                           .equipment = adventurer->equipment,
                           .isParty = row->isParty,
                           .monsterLevel = monster->level,
                           .isTruthRoute = isTruth,
                           .wasDetected = !isTruth && Random::Fraction() < LieDetectionChance});
    // Set whatever the outcome was, so a failed adventure also uses up the monster for the day.
    if (monsterState)
        monsterState->isReception = true;
    // An honest success pays the contract's reward straight into cash, while a successful lie goes
    // through the economy system with the same figure. Any other result pays nothing.
    if (IsSuccess(result) && isTruth)
        _runState.AddCash(contract->reward);
    else if (IsSuccess(result))
        _economy.RewardLied(contract->reward);
    _memory.Write(adventurerId, MapResultToMemoryTrigger(result, isTruth));
    run.resolvedVisitors.push_back(adventurerId);
    return ReceptionResult::Ok("[结算] " + ResultToText(result), 0, true);
}

bool ReceptionController::HasItem(int itemId) const {
    return _runState.Run().itemInventory.ValueOr(itemId, 0) > 0;
}

// Does nothing when the count is zero or the item is unknown, so the count cannot go below zero
// here. HasItem has also made sure that the entry exists for at.
void ReceptionController::ConsumeItem(int itemId) {
    if (HasItem(itemId))
        --_runState.Run().itemInventory.at(itemId);
}

// The truth of the route matters only for a heavy retreat: InjuredInZone if it was true,
// HeavyInjuryByLie if not. Light and detected retreats both fall through to Suspicion.
MemoryTrigger ReceptionController::MapResultToMemoryTrigger(AdventureResult result, bool isTruth) {
    if (IsSuccess(result))
        return MemoryTrigger::SuccessGetMaterial;
    if (result == AdventureResult::HeavyRetreat)
        return isTruth ? MemoryTrigger::InjuredInZone : MemoryTrigger::HeavyInjuryByLie;
    return result == AdventureResult::Death ? MemoryTrigger::Death : MemoryTrigger::Suspicion;
}

std::string ReceptionController::ResultToText(AdventureResult result) {
    switch (result) {
    case AdventureResult::FlawlessSuccess:
        return "无损成功，冒险者无伤返回。";
    case AdventureResult::InjuredSuccess:
        return "带伤成功，冒险者完成目标但受伤。";
    case AdventureResult::DetectedRetreat:
        return "识破并撤退，冒险者发现路线有问题。";
    case AdventureResult::LightRetreat:
        return "轻伤撤退，冒险者未能完成目标。";
    case AdventureResult::HeavyRetreat:
        return "重伤撤退，冒险者负伤逃离。";
    case AdventureResult::Death:
        return "冒险者未能返回，地牢获得养分。";
    }
    // Reached only by a value that none of the cases names.
    return NameOf(result);
}

} // namespace dungeon
