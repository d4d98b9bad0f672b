/*
 * Answers questions about the story, the save and the rules for the other narrative code. Live
 * story values come from _runtime, progress from _save, and the state of the game from the run.
 * Lookups follow two manners: where a value may rightly be absent they return null or an empty
 * text, and where the configuration must have it they throw and name the missing entry.
 */
#include "narrative/NarrativeSystem.h"

#include "audio/AudioManager.h"
#include "core/ConfigDatabase.h"
#include "core/DailyCommissionSystem.h"
#include "core/Ids.h"
#include "core/InventoryModel.h"
#include "core/RunState.h"
#include "core/RunStateManager.h"
#include "core/SystemManager.h"
#include "engine/Random.h"
#include "engine/Strings.h"
#include "engine/storage/Resources.h"
#include "narrative/NarrativeRuntime.h"
#include "ui/ToastManager.h"
#include "ui/UIManager.h"

#include <fmt/core.h>

namespace dungeon {

using namespace engine;

// Ids count from 1 in the order of ActorCodes, and the same ids look up adventurers in the run and
// the configuration. Moving a code within the list would point it at another adventurer.
const OrderedMap<std::string, int> NarrativeSystem::ActorIds = [] {
    OrderedMap<std::string, int> ids;
    int id = 0;
    for (std::string_view code : ActorCodes)
        ids[std::string(code)] = ++id;
    return ids;
}();

NarrativeSystem::NarrativeSystem(SystemManager& systems) : _systems(systems) {
    _save.uiVersion = SaveData::CurrentVersion;
}

NarrativeSystem::~NarrativeSystem() = default;

// Choosing and confirming a successor do not count, since the story still goes on from there.
bool NarrativeSystem::IsTerminal() const {
    return Stage() == NarrativeStage::Ended || Stage() == NarrativeStage::EndingCG ||
           Stage() == NarrativeStage::EndingComplete;
}

bool NarrativeSystem::CanBrowseArchive() const {
    return !IsPreparing() && !IsTerminal() && Stage() != NarrativeStage::Settlement && _save.departingVisitor > 0;
}

bool NarrativeSystem::NeedsPlayerCreation() const {
    return !Run().player.created;
}

// Due from day 2, and once per phase, because the confirmed phase is remembered. A waiting die,
// route or evolution has to be settled first.
bool NarrativeSystem::NeedsThoughtSelection() const {
    const RunState& run = Run();
    const bool isDue =
        run.player.Active(run.currentDay) && run.currentDay > 1 && run.player.thoughtConfirmedPhase != run.currentPhase;
    return isDue && IsPreparing() && !run.pendingDice && !_save.pendingRoute && run.pendingEvolutionUid.empty();
}

std::string NarrativeSystem::RevengeWarning() const {
    if (!_runtime)
        return {};

    const int today = Run().currentDay;
    std::vector<std::string> entries;
    for (const auto& [actor, id] : ActorIds) {
        const AdventurerRuntimeData* adventurer = TryActor(actor);
        // The actor whose revenge is already under way is left out, as are the dead and those
        // without a pending revenge.
        if (!adventurer || adventurer->isDead || id == _save.activeRevengeActor ||
            !_runtime->HasMember("pending_revenge", actor))
            continue;
        const auto due = _save.revengeDue.find(id);
        // A missing or past date counts as today. Due on day 12, an actor is 3 days away on day 9;
        // due on day 7, the result is -2 and the text says today.
        const std::int64_t daysLeft = due == _save.revengeDue.end() ? 0 : std::int64_t{due->second} - today;
        entries.push_back(adventurer->Name() +
                          (daysLeft > 0 ? fmt::format("可能在{}日后回来", daysLeft) : "将在今日回访"));
    }
    if (entries.empty())
        return {};

    constexpr std::size_t MostNamed = 2;
    // Counted before the list is cut, because the ending gives the full number: of five entries
    // two are named, followed by 等5人.
    const std::size_t count = entries.size();
    entries.resize(std::min(count, MostNamed));
    return "报复提醒：" + Join(entries, "；") + (count > MostNamed ? fmt::format(" 等{}人", count) : "");
}

// The levels are stored under actor codes, so each code is turned into an id first. An adventurer
// without an entry has no full background.
bool NarrativeSystem::HasFullBackground(int adventurerId) const {
    for (const auto& [actor, level] : _save.backgroundLevels)
        if (const int* id = ActorIds.Find(actor); id && *id == adventurerId)
            return level == "full";
    return false;
}

// Stays empty until the full background is known. The order of the rules matters: the first
// condition is shown as the main attribute, the second as the minor one.
std::string NarrativeSystem::RevealedSuccessionFocus(int adventurerId) const {
    if (!HasFullBackground(adventurerId))
        return {};
    const std::string& actor = ActorCode(adventurerId);
    const std::vector<SuccessionCondition>& conditions = SuccessionConditions(actor);
    if (conditions.size() < 2)
        throw std::runtime_error(fmt::format("Narrative/rules 的 successionRules 中 {} 不足两条。", actor));
    return "主属性：" + StatChinese(conditions[0].stat) + "　副属性：" + StatChinese(conditions[1].stat);
}

// Gives an empty address where none is configured, while BasePortrait throws. Portraits are keyed
// by the adventurer's name, so both tables must spell it alike.
std::string NarrativeSystem::GetPortraitAddress(int adventurerId) const {
    const AdventurerConfig* adventurer = _systems.Config()->Adventurers.Find(adventurerId);
    if (!adventurer || adventurerId < 1 || adventurerId > AdventurerCount)
        return {};
    const auto found = _rules.portraits.find(adventurer->name);
    return found == _rules.portraits.end() ? std::string() : found->second;
}

std::string NarrativeSystem::Actor() const {
    return _runtime ? _runtime->Get("current_actor").Printed() : std::string();
}

// The pointer leads into _rules.scenes and holds only as long as that list is unchanged. Null
// means no story or a scene without a rule.
const SceneRule* NarrativeSystem::CurrentScene() const {
    if (!_runtime)
        return nullptr;
    const auto found = std::ranges::find(_rules.scenes, _runtime->Get("current_scene").Printed(), &SceneRule::id);
    return found == _rules.scenes.end() ? nullptr : &*found;
}

const SceneRule& NarrativeSystem::RequireScene() const {
    if (const SceneRule* scene = CurrentScene())
        return *scene;
    throw std::runtime_error("当前剧情场景没有对应的委托配置。");
}

std::string NarrativeSystem::CurrentSceneId() const {
    const SceneRule* scene = CurrentScene();
    return scene ? scene->id : std::string();
}

std::string NarrativeSystem::RequireResource(const std::string& path) {
    if (std::optional<std::string> text = Resources::LoadText(path))
        return std::move(*text);
    throw std::runtime_error("缺少 " + path + ".json。");
}

// The open backpack is counted when there is one; the inventory stored in the run serves only
// without it.
int NarrativeSystem::ItemCount(int itemId) const {
    const InventoryModel* backpack = InventoryModel::Instance();
    return backpack ? backpack->CountId(itemId) : Run().itemInventory.ValueOr(itemId, 0);
}

// The count belongs to the day stored beside it. On any other day it reads as 0, so it needs no
// reset at the start of a day.
int NarrativeSystem::LensDailyUses() const {
    return _save.lensDay == Run().currentDay ? _save.lensDailyUses : 0;
}

RunState& NarrativeSystem::Run() const {
    return RunStateManager::Instance().Run();
}

// Null covers both an unknown code and an adventurer who is not in this run.
AdventurerRuntimeData* NarrativeSystem::TryActor(const std::string& actor) const {
    const int* id = ActorIds.Find(actor);
    return id ? Run().adventurers.Find(*id) : nullptr;
}

// The reference points into the static table, so it stays valid for callers that keep it.
const std::string& NarrativeSystem::ActorCode(int adventurerId) {
    for (const auto& [actor, id] : ActorIds)
        if (id == adventurerId)
            return actor;
    throw std::out_of_range(fmt::format("冒险者 {} 没有剧情角色代号。", adventurerId));
}

const std::string& NarrativeSystem::AdventurerName(int adventurerId) const {
    if (const AdventurerConfig* adventurer = _systems.Config()->Adventurers.Find(adventurerId))
        return adventurer->name;
    throw std::runtime_error(fmt::format("Config/adventurers 缺少冒险者 {}。", adventurerId));
}

const std::string& NarrativeSystem::PortraitVariant(const std::string& actor, const std::string& pose) const {
    if (const auto poses = _rules.portraitVariants.find(actor); poses != _rules.portraitVariants.end())
        if (const auto found = poses->second.find(pose); found != poses->second.end())
            return found->second;
    throw std::runtime_error(fmt::format("Narrative/rules 的 portraitVariants 缺少 {} 的 {}。", actor, pose));
}

const std::vector<SuccessionCondition>& NarrativeSystem::SuccessionConditions(const std::string& actor) const {
    if (const auto found = _rules.successionRules.find(actor); found != _rules.successionRules.end())
        return found->second;
    throw std::runtime_error(fmt::format("Narrative/rules 的 successionRules 缺少 {}。", actor));
}

const std::string& NarrativeSystem::EndingCG(const std::string& actor) const {
    if (const auto found = _rules.endingCG.find(actor); found != _rules.endingCG.end())
        return found->second;
    throw std::runtime_error(fmt::format("Narrative/rules 的 endingCG 缺少 {}。", actor));
}

// A value outside the seven dimensions is given the name of Diligence instead of failing.
std::string NarrativeSystem::StatChinese(SevenDimension stat) {
    return DailyCommissionSystem::GetStatName(std::ranges::count(AllSevenDimensions, stat) ? stat
                                                                                           : SevenDimension::Diligence);
}

bool NarrativeSystem::ModalClosedThisFrame() {
    const UIManager* manager = UIManager::Instance();
    return manager && manager->LastModalCloseFrame() == Time::Frame();
}

// Does not test for a story, unlike Actor or CurrentScene, so call it only while one is loaded.
bool NarrativeSystem::IsHeavyRevenge() const {
    return _runtime->Get("revenge_severity").Printed() == "heavy";
}

// Silent while a save is being restored, when old steps may be shown again. OpenTalk ends that
// state.
void NarrativeSystem::PlayStoryCue(const std::string& cue) const {
    if (!_restoring)
        AudioManager::Play(cue);
}

void NarrativeSystem::Announce(const std::string& text) {
    ToastManager::Show(text, Random::NewId());
}

} // namespace dungeon
