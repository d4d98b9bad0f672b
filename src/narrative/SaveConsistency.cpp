#include "narrative/SaveConsistency.h"

#include "core/ConfigDatabase.h"
#include "core/DailyCommissionSystem.h"
#include "core/Ids.h"
#include "core/RunState.h"
#include "narrative/NarrativeRules.h"
#include "narrative/NarrativeSaveData.h"
#include "story/Story.h"

#include <algorithm>

namespace dungeon {

namespace {

using namespace NarrativeStage;

constexpr const char* StoryDay = "day";
constexpr const char* StoryOrder = "order";
constexpr const char* StoryScene = "current_scene";
constexpr const char* StoryActor = "current_actor";

std::string Printed(const story::Story& story, const char* variable) {
    return story.Declares(variable) ? story.Get(variable).Printed() : std::string();
}

void Require(bool holds, const char* problem) {
    if (!holds)
        throw std::runtime_error(problem);
}

bool IsOneOf(const std::string& text, std::initializer_list<const char*> texts) {
    return std::ranges::count(texts, text) > 0;
}

void CheckStage(const RunState& run, const NarrativeSaveData& save) {
    const std::string& stage = save.stage;
    Require(IsOneOf(stage, {Playing, Preparation, SettlementChecks, Settlement, Commission, Routing, Route, MythRoute,
                            Function, Dice, EndingSelection, EndingConfirm, EndingCG, EndingComplete, Ended}),
            "未知的剧情阶段");
    Require((stage == Routing) == (save.pendingRoute != nullptr), "指路记录与剧情阶段不符");
    Require(stage != Function || save.panel == "backpack", "等待的界面不存在");

    const CheckPresentationPtr& dice = run.pendingDice;
    const bool holdsUp = dice && !dice->confirmed;
    Require(!dice || IsOneOf(dice->context, {"narrative", "settlement"}), "检定记录损坏");
    // A story check that waits for its throw waits on the dice screen, and nowhere else; once thrown, it waits for the
    // story to read its line again.
    Require((stage == Dice) == (holdsUp && dice->context == "narrative"), "检定记录与剧情阶段不符");
    Require(!dice || dice->context != "narrative" || !dice->confirmed || stage == Playing, "检定记录与剧情阶段不符");
    Require(!dice || dice->context != "settlement" || stage == SettlementChecks, "检定记录与剧情阶段不符");

    // A battle on the dice screen is one of the day's commissions that is still to be fought.
    const auto isBeingFought = [&](const CommissionEntry& entry) {
        return !entry.checksResolved && !entry.combatChecked &&
               dice->key == DailyCommissionSystem::BattleKey(run.currentDay, entry);
    };
    Require(!holdsUp || dice->context != "settlement" || std::ranges::any_of(save.normal, isBeingFought),
            "检定记录与委托不符");
}

void CheckFrame(const NarrativeSaveData& save, const story::Story& story) {
    const bool choosesSuccessor = IsOneOf(save.stage, {EndingSelection, EndingConfirm});
    Require(!choosesSuccessor || !story.CurrentChoices().empty(), "剧情没有等待接任者的选择");
    if (!save.frame)
        return;
    const std::vector<DialogueNode>& nodes = save.frame->nodes;
    Require(!save.frame->startNodeId.empty() && std::ranges::count(nodes, save.frame->startNodeId, &DialogueNode::id),
            "当前对话损坏");
    // The last frame's option leads to the credits, not into the story.
    if (save.stage == Ended)
        return;
    for (const DialogueNode& node : nodes)
        for (const DialogueOption& option : node.options)
            Require(option.param >= 0 && option.param < std::ssize(story.CurrentChoices()), "对话选项与剧情状态不符");
}

// The story keeps a calendar of its own, which its day action holds level with the run's, counts the day's visits
// as the rules order them, and names its visits and visitors after the rules' scenes and the adventurers.
void CheckStoryPlace(const RunState& run, const story::Story& story, const NarrativeRules& rules) {
    Require(run.currentDay >= 0 && run.currentDay <= LastBusinessDay && run.currentPhase >= 1 &&
                run.currentPhase <= LastPhase,
            "日期损坏");
    Require(!story.Declares(StoryDay) || story.Get(StoryDay) == story::Value(run.currentDay), "剧情日期与存档不符");

    // One past the day's last visit, once its visitors are all received.
    int lastOrder = 0;
    for (const SceneRule& rule : rules.scenes)
        if (rule.day == run.currentDay)
            lastOrder = std::max(lastOrder, rule.order);
    const int order = story.Declares(StoryOrder) ? story.Get(StoryOrder).AsInt() : 0;
    Require(order >= 0 && order <= lastOrder + 1, "剧情进度损坏");

    const std::string actor = Printed(story, StoryActor);
    Require(actor.empty() || std::ranges::count(ActorCodes, actor), "来访者不存在");
    const std::string scene = Printed(story, StoryScene);
    Require(scene.empty() || std::ranges::count(rules.scenes, scene, &SceneRule::id), "剧情场景不存在");
    // Within the parts of a visit, where the story is and where its choices lead, it names that visit as its scene.
    // Its first knot does so only once the visitor turns out to be alive.
    std::vector<std::string> paths{story.CurrentPath()};
    for (const story::Choice& choice : story.CurrentChoices())
        paths.push_back(choice.targetPath);
    for (const std::string& path : paths)
        for (const SceneRule& rule : rules.scenes)
            if (path.starts_with(rule.id + "_"))
                Require(scene == rule.id, "剧情场景与进度不符");
}

// The commission screen and the route that follows it answer the current scene's decision, to accept or to refuse,
// which the story waits at or is on its way to.
void CheckCommission(const NarrativeSaveData& save, const story::Story& story, const NarrativeRules& rules) {
    if (save.stage != Commission && save.stage != Routing)
        return;
    const auto scene = std::ranges::find(rules.scenes, Printed(story, StoryScene), &SceneRule::id);
    Require(scene != rules.scenes.end(), "委托与剧情状态不符");
    const std::string knot = scene->commissionPath.substr(0, scene->commissionPath.find('.'));
    Require(story.CurrentPath().starts_with(knot + ".") && (story.CanContinue() || story.CurrentChoices().size() == 2),
            "委托与剧情状态不符");
}

void CheckIds(const NarrativeSaveData& save, const ConfigDatabase& config) {
    const auto isKnown = [&](const auto& job) {
        return config.Contracts.contains(job.contractId) && config.Adventurers.contains(job.adventurerId);
    };
    // A commission without a target of its own takes its contract's.
    const auto aimsAtAMonster = [&](const CommissionEntry& job) {
        return job.targetMonsterId <= 0 || config.Monsters.contains(job.targetMonsterId);
    };
    Require(std::ranges::all_of(save.normal, isKnown) && std::ranges::all_of(save.normal, aimsAtAMonster) &&
                (!save.pendingRoute || isKnown(*save.pendingRoute)),
            "委托记录损坏");
    for (const int visitor : {save.currentVisitor, save.departingVisitor})
        Require(visitor <= 0 || config.Adventurers.contains(visitor), "来访者不存在");
    Require(save.stage != EndingConfirm || config.Adventurers.contains(save.endingCandidate), "接任者不存在");

    const auto isMonster = [&](int id) { return config.HasMonster(id); };
    Require(std::ranges::all_of(save.storedInstances.value_or(std::vector<MonsterInstance>()), isMonster,
                                &MonsterInstance::monsterId) &&
                (save.storedInstances || std::ranges::all_of(save.storedMonsters, isMonster)),
            "怪物数据损坏");
}

} // namespace

void RequireConsistentSave(const RunState& run, const NarrativeSaveData& save, const story::Story& story,
                           const ConfigDatabase& tables, const NarrativeRules& rules) {
    CheckStoryPlace(run, story, rules);
    CheckStage(run, save);
    CheckFrame(save, story);
    CheckCommission(save, story, rules);
    CheckIds(save, tables);
}

} // namespace dungeon
