/*
 * Runs the story's dice checks and records the player's choices. A check takes two passes: the
 * first builds a context of target and modifiers, stores the dice in the run's pendingDice and
 * halts the script with an exception; after the player confirms, the script calls Check again,
 * which takes the dice and returns their result. PresentCheck also leaves a snapshot, which
 * BookPlayerCheck matches by key to settle training and thoughts. The influence it books lasts
 * until the next choice or check context clears it. Choice and check rules are loaded from one
 * resource on first use.
 */
#include "core/Events.h"
#include "core/Ids.h"
#include "core/RunState.h"
#include "core/Saturate.h"
#include "engine/storage/Record.h"
#include "narrative/NarrativeRuntime.h"
#include "narrative/NarrativeSystem.h"
#include "narrative/Screens.h"
#include "screens/TalkPanel.h"
#include "ui/ToastManager.h"

#include <fmt/core.h>

namespace dungeon {

using namespace engine;

namespace {

constexpr const char* Information = "information";
constexpr const char* Influence = "influence";
constexpr const char* Cooperate = "cooperate";

// These values are compared with the plain int in the player's state, and IsThought uses Madman as
// its upper bound. A thought added at the end must move that bound.
enum Thought { Historian, ChiffonCake, Madman };
// The notes in ApplyThought spell this number out as text, so they have to change with it.
constexpr int ThoughtBonus = 10;

template <class Rule>
std::map<std::string, Rule> ByKey(const std::vector<Rule>& rules, std::string Rule::*key) {
    std::map<std::string, Rule> map;
    // emplace keeps the first entry and ignores a second one with the same key, so its result is
    // checked and a duplicate stops the load.
    for (const Rule& rule : rules)
        if (!map.emplace(rule.*key, rule).second)
            throw std::runtime_error("Narrative/playerChecks 有重复的节点：" + rule.*key);
    return map;
}

int TargetOf(const std::string& kind) {
    const D20Service::BalanceConfig& balance = D20Service::Balance();
    if (kind == Information)
        return balance.informationTarget;
    if (kind == Influence)
        return balance.influenceTarget;
    // Every kind not named here shares the personal target, though BuildCheckContext replaces it
    // for the two revenge kinds.
    return kind == Cooperate ? balance.cooperateTarget : balance.personalTarget;
}

int RevengeTarget(bool heavy, bool withGift, int bonus) {
    const D20Service::BalanceConfig& balance = D20Service::Balance();
    // Summed in 64 bits so that a large bonus cannot overflow before the clamp.
    const std::int64_t chance = std::int64_t{bonus} * balance.dialogueBonus +
                                (heavy ? balance.revengeHeavyChance : balance.revengeLightChance) +
                                (withGift ? balance.revengeGiftBonus : 0);
    // Turns a chance into a target, so a better chance means a lower number: 30 percent gives 71.
    // The clamp keeps the target between 1, for 100 percent, and 101, for none.
    return 101 - std::clamp(Saturate(chance), 0, 100);
}

int Bounded(std::int64_t value, int cap) {
    // With a cap of 20, a value of 35 gives 20 and -50 gives -20. Unlike std::clamp, this stays
    // defined when the cap is negative.
    return std::max(-cap, std::min(Saturate(value), cap));
}

// Each adventurer cooperates by two attributes of their own.
int CooperationModifier(const std::string& actor, const SevenStats& stats) {
    using enum SevenDimension;
    const auto [first, second] = actor == "FE"   ? std::pair(Courage, Resolve)
                                 : actor == "AU" ? std::pair(Reason, Benevolence)
                                                 : std::pair(Resolve, Reason);
    const D20Service::BalanceConfig& balance = D20Service::Balance();
    // The two attributes count by how far their sum lies from 100, in either direction. With a
    // divisor of 10, 70 and 60 give a surplus of 30 and a modifier of 3, while 40 and 40 give -2.
    const std::int64_t surplus = std::int64_t{stats.ValueOr(first, 0)} + stats.ValueOr(second, 0) - 100;
    // A divisor of 0 switches the modifier off and avoids a division by zero.
    return balance.coopStatDivisor == 0 ? 0 : Bounded(surplus / balance.coopStatDivisor, balance.coopStatCap);
}

int ChanceOf(const PlayerCheckContext& context) {
    return D20Service::SuccessPercent(context.target, context.modifier, context.critical);
}

std::string DetailsOf(const PlayerCheckContext& context, const PlayerBuildState& player) {
    // What remains of the modifier after the two named parts is shown as the situation: 25 with 10
    // from the attribute and 10 from a thought leaves 5.
    const int situation = Saturate(std::int64_t{context.modifier} - context.attributeBonus - context.thoughtBonus);
    return fmt::format("{}{}（修正{}） · 回答/情境{}{}\n单次成功率 {}%",
                       PlayerBuildState::AttributeName(context.attribute), player.Attribute(context.attribute),
                       NarrativeSystem::Signed(context.attributeBonus), NarrativeSystem::Signed(situation),
                       context.thoughtNote.empty() ? "" : "\n" + context.thoughtNote, ChanceOf(context));
}

} // namespace

void NarrativeSystem::LoadPlayerNodes() {
    // Both maps are tested because a duplicate among the checks throws after the choices are
    // already stored; the next call then loads them again.
    if (_playerChoices && _checkRules)
        return;
    const auto config = FromJson<PlayerNodeConfig>(RequireResource("Narrative/playerChecks"));
    _playerChoices = ByKey(config.choices, &PlayerChoiceRule::choiceId);
    _checkRules = ByKey(config.checks, &PlayerCheckRule::checkId);
}

const std::map<std::string, PlayerChoiceRule>& NarrativeSystem::PlayerChoices() {
    LoadPlayerNodes();
    return *_playerChoices;
}

const std::map<std::string, PlayerCheckRule>& NarrativeSystem::CheckRules() {
    LoadPlayerNodes();
    return *_checkRules;
}

bool NarrativeSystem::Check(const std::string& kind, std::string actor, int bonus) {
    // Looked up before TakeConfirmedCheck clears checkId, because the rule may name another actor
    // than the caller did, and that actor is needed for the booking.
    const auto found = CheckRules().find(_save.checkId);
    const PlayerCheckRule* rule = found == CheckRules().end() ? nullptr : &found->second;
    if (rule && !rule->actor.empty())
        actor = rule->actor;

    const AdventurerRuntimeData* adventurer = TryActor(actor);
    // An absent or dead adventurer fails the check at once, without any dice.
    if (!adventurer || adventurer->isDead)
        return false;
    if (kind == "succession")
        return ResolveSuccession(actor);

    // The second pass: the dice are confirmed, so their stored result is the answer and nothing is
    // rolled here.
    if (const CheckPresentationPtr check = TakeConfirmedCheck()) {
        const bool success = check->Result().Success;
        // Personal checks return their result but leave nothing in the player's state.
        if (Run().player.Active(check->playerDay) && kind != "personal")
            BookPlayerCheck(*check, success, ActorIds.at(actor));
        return success;
    }

    // Dice that are already waiting are left alone, since presenting again would replace them; the
    // script is just halted once more.
    if (!Run().pendingDice) {
        if (!rule || rule->kind != kind)
            throw std::runtime_error(fmt::format("剧情检定没有对应节点配置：{} / {}", _save.checkId, kind));
        PresentCheck(*rule, actor, bonus);
    }
    // Throws without exception, so no return value is needed after it.
    SuspendForDice();
}

CheckPresentationPtr NarrativeSystem::TakeConfirmedCheck() {
    CheckPresentationPtr& pending = Run().pendingDice;
    if (!pending || pending->context != CheckPresentation::NarrativeContext || !pending->confirmed)
        return nullptr;
    // Clearing the id and emptying the pending slot means that a result can be taken only once.
    _save.checkId.clear();
    return std::exchange(pending, nullptr);
}

void NarrativeSystem::SuspendForDice() {
    // Set before the throw, which ends the script's run at this point.
    _save.stage = NarrativeStage::Dice;
    throw NarrativeRuntime::PendingCheckException();
}

void NarrativeSystem::PresentCheck(const PlayerCheckRule& rule, const std::string& actor, int bonus) {
    RunState& run = Run();
    const int adventurerId = ActorIds.at(actor);
    const PlayerCheckContext context = BuildCheckContext(rule.kind, actor, rule.attribute, bonus, rule.player);
    // Without an active player the heading speaks of the character's decision and not of an
    // attribute.
    const std::string subject =
        context.player ? PlayerBuildState::AttributeName(context.attribute) + "检定" : "角色决定";

    run.pendingDice = D20Service::CreatePresentation(
        fmt::format("story:{}", _save.displaySerial), AdventurerName(adventurerId) + " · " + subject, context.target,
        context.modifier, CheckPresentation::NarrativeContext, context.critical);
    D20Service::Presentation& check = *run.pendingDice;
    check.checkId = rule.checkId;
    // Training is open only to the player's own information checks, and of these only to ones with
    // "_TOPICS." in their id.
    check.trainingEligible = context.player && rule.kind == Information && Contains(rule.checkId, "_TOPICS.");
    // Day, adventurer and scene together name the reception, which BookPlayerCheck passes on to
    // the training.
    check.trainingReception = fmt::format("{}:{}:{}", run.currentDay, adventurerId, CurrentSceneId());
    if (!context.player)
        return;

    check.playerDay = run.currentDay;
    check.playerKind = rule.kind;
    check.playerAttribute = context.attribute;
    check.playerThought = context.thought;
    check.details = DetailsOf(context, run.player);
    check.annotation = CheckLabel(context);
    // Keeps the circumstances in which the dice were made, such as the thought and the scene, so
    // that booking does not depend on what has changed by the time they are confirmed.
    run.player.pendingThoughtCheck = {check.key,    rule.kind,      context.attribute, CurrentSceneId(),
                                      adventurerId, run.currentDay, context.thought,   context.hadSwitchOpportunity};

    const TalkPanel* talk = Screens::Find<TalkPanel>();
    // Without an open talk panel or a displayed line, the check goes ahead without a quotation.
    if (const DialogueLine* line = talk ? talk->CurrentDisplayedLine() : nullptr) {
        check.storyText = line->content;
        check.storySpeaker = line->speakerName;
    }
}

// What a check that the player has seen leaves behind. Its key keeps it from counting twice.
void NarrativeSystem::BookPlayerCheck(const D20Service::Presentation& check, bool success, int adventurerId) {
    PlayerBuildState& player = Run().player;
    if (!player.resolvedChecks.contains(check.key)) {
        // The training call is reached only for eligible checks, and its result decides whether
        // the increase is announced.
        if (check.trainingEligible &&
            player.TrainInformation(check.checkId + ":" + check.trainingReception, check.trainingReception,
                                    check.playerAttribute, success)) {
            ToastManager::Show(PlayerBuildState::AttributeName(check.playerAttribute) + "＋1",
                               "player-growth:" + check.key);
            PlayStoryCue("stat_up");
        }
        // Any other outcome, a failed influence check or a check of another kind, empties the key
        // and so ends an earlier influence on OnAttribute.
        player.influenceKey = success && check.playerKind == Influence ? check.key : std::string();
        player.influenceActor = adventurerId;

        // Works on a copy, so its values hold whatever ResolveThoughtCheck does to the player. A
        // snapshot with another key belongs to a different check and is not used.
        if (const auto snapshot = player.pendingThoughtCheck; snapshot && snapshot->key == check.key) {
            player.influenceBonus = 0;
            // With this set, OnAttribute turns the usual amount of 3 into 2 and ignores
            // influenceBonus.
            player.influenceCakeDefault = snapshot->kind == Influence && success && snapshot->thought == ChiffonCake;
            player.ResolveThoughtCheck(*snapshot, success);
            if (!success && snapshot->thought == Madman &&
                (snapshot->kind == Information || snapshot->kind == Influence))
                ToastManager::Show("思维“地牢精神病人”生效", "thought-opportunity:" + check.key);
        } else {
            // The check was saved before there were snapshots.
            player.influenceCakeDefault = false;
            // Here the level itself is the bonus: the cake at level 2 lets OnAttribute raise an
            // amount of 3 to 5.
            player.influenceBonus = check.playerThought == ChiffonCake ? check.playerLevel : 0;
            player.Resolve(check.key, success);
        }
    }
    // Outside the test above, so that a check already counted also clears its snapshot.
    player.pendingThoughtCheck.reset();
    TopBarRefreshEvent::Trigger();
}

PlayerCheckContext NarrativeSystem::BuildCheckContext(const std::string& kind, const std::string& actor,
                                                      const std::string& attribute, int bonus, bool player) const {
    const RunState& run = Run();
    const D20Service::BalanceConfig& balance = D20Service::Balance();
    const AdventurerRuntimeData* adventurer = TryActor(actor);

    PlayerCheckContext context{.kind = kind, .attribute = attribute, .target = TargetOf(kind)};
    // The bonus is capped before the other modifiers join: 3 steps of 5 under a cap of 10 give 10.
    context.modifier = Bounded(std::int64_t{bonus} * balance.dialogueBonus, balance.dialogueBonusCap);
    context.player = player && run.player.Active(run.currentDay);
    if (kind == "revenge" || kind == "revenge_gift") {
        context.target = RevengeTarget(IsHeavyRevenge(), kind == "revenge_gift", bonus);
        // RevengeTarget has already worked the bonus into the target, so leaving it in the
        // modifier would count it twice.
        context.modifier = 0;
        context.critical = false;
    } else if (kind == Cooperate && adventurer) {
        context.modifier += CooperationModifier(actor, adventurer->currentSevenStats);
    }
    // Without an active player the check rests on the story's bonus and the adventurer alone;
    // thoughts and attributes are added below.
    if (!context.player)
        return context;

    if (run.player.ThoughtActive(run.currentDay, run.currentPhase))
        context.thought = run.player.thought;
    if (adventurer)
        ApplyThought(context, *adventurer);
    // Has to follow ApplyThought, which may switch the check to another attribute; before it, the
    // bonus would belong to the wrong one.
    context.attributeBonus = AttributeBonus(context.attribute);
    context.modifier = SaturatingAdd(context.modifier + context.thoughtBonus, context.attributeBonus);
    return context;
}

int NarrativeSystem::AttributeBonus(const std::string& attribute) const {
    constexpr int Average = 40;
    // An attribute counts by its distance from 40: 55 gives 15 and 30 gives -10.
    return SaturatingAdd(Run().player.Attribute(attribute), -Average);
}

void NarrativeSystem::ApplyThought(PlayerCheckContext& context, const AdventurerRuntimeData& adventurer) const {
    const PlayerBuildState& player = Run().player;
    const bool influence = context.kind == Influence;

    // The historian needs at least two pieces of information. The attribute changes only if the
    // preferred one is strictly higher, but the note appears either way.
    if (influence && context.thought == Historian && adventurer.validInfo.size() > 1) {
        if (player.Attribute(player.PreferredAttribute()) > player.Attribute(context.attribute))
            context.attribute = player.PreferredAttribute();
        context.thoughtNote = fmt::format("你的思维—哈耳摩尼亚史官提醒你，你应该采用“{}”来进行判断。",
                                          PlayerBuildState::AttributeName(context.attribute));
    } else if (influence && context.thought == ChiffonCake) {
        context.thoughtBonus = ThoughtBonus;
        context.thoughtNote = "依据你的思维—戚风蛋糕谈判术：骰子修正＋10。";
    } else if ((influence || context.kind == Information) && context.thought == Madman) {
        // Stored even when no bonus follows, because the snapshot hands it on for the thought to
        // be resolved.
        context.hadSwitchOpportunity =
            player.HasSwitchOpportunity(adventurer.configId, Run().currentDay, CurrentSceneId());
        // The bonus rewards a change of approach: using the attribute that the opportunity was
        // recorded with earns nothing.
        if (context.hadSwitchOpportunity && context.attribute != player.switchOpportunityAttribute) {
            context.thoughtBonus = ThoughtBonus;
            context.thoughtNote = "依据你的思维—地牢精神病人：骰子修正＋10。";
        }
    }
}

PlayerCheckContext NarrativeSystem::PreviewPlayerCheck(const std::string& checkId) {
    const PlayerCheckRule& rule = CheckRules().at(checkId);
    // Assumes a bonus of 0, so the real check can turn out easier or harder when the script passes
    // another one. An unknown checkId makes at() throw.
    return BuildCheckContext(rule.kind, rule.actor.empty() ? Actor() : rule.actor, rule.attribute, 0, rule.player);
}

std::string NarrativeSystem::CheckLabel(const PlayerCheckContext& context) {
    return CheckLabel(context.attribute, ChanceOf(context));
}

std::string NarrativeSystem::CheckLabel(const std::string& attribute, int chance) {
    return fmt::format("（检定—{}　难度：{}）", PlayerBuildState::AttributeName(attribute), Difficulty(chance));
}

std::string NarrativeSystem::Difficulty(int chance) {
    // Each limit already belongs to the easier label: 24 is "极难" and 25 is "困难", while 85 is the
    // first "极易".
    if (chance < 25)
        return "极难";
    if (chance < 45)
        return "困难";
    if (chance < 70)
        return "一般";
    return chance < 85 ? "轻松" : "极易";
}

std::string NarrativeSystem::Signed(int value) {
    // The plus sign is always written, so 5 becomes "+5" and 0 becomes "+0".
    return fmt::format("{:+}", value);
}

void NarrativeSystem::CommitPlayerChoice(DialogueOption option) {
    PlayerBuildState& player = Run().player;
    if (!player.Active(Run().currentDay))
        return;

    // A new choice ends the influence won by the one before it.
    player.influenceKey.clear();
    player.influenceBonus = 0;
    player.influenceCakeDefault = false;
    // Pays what the previous choice is still owed. This has to come before pendingChoiceId is
    // overwritten below, and the exchange makes sure that it is paid once.
    if (std::exchange(player.pendingChoiceCredit, false))
        player.Credit(player.pendingChoiceId);

    // Works on the method's own copy, so the caller's option keeps its id as it was.
    FillChoiceId(option);
    const PlayerChoiceRule* rule = ChoiceRuleOf(option);
    if (!rule)
        return;
    player.pendingChoiceId = option.choiceId;
    player.pendingAttribute = rule->attribute;
    // The credit for a choice with a check waits for that check, or for the next choice.
    player.pendingChoiceCredit = rule->credit && !rule->checkId.empty();
    if (rule->credit && rule->checkId.empty())
        player.Credit(option.choiceId);
    TopBarRefreshEvent::Trigger();
}

const PlayerChoiceRule* NarrativeSystem::ChoiceRuleOf(const DialogueOption& option) {
    if (option.choiceId.empty())
        return nullptr;
    const auto found = PlayerChoices().find(option.choiceId);
    return found == PlayerChoices().end() ? nullptr : &found->second;
}

bool NarrativeSystem::IsThought(int thought) {
    // Having no thought is a valid selection too, so the range starts at NoThought.
    return thought >= NoThought && thought <= Madman;
}

bool NarrativeSystem::CreatePlayer(int aptitude, int thought) {
    RunState& run = Run();
    // On the first day the thought passed in is ignored and NoThought is used. Past the last
    // business day Create is not even tried, and a refusal saves nothing.
    if (run.currentDay > LastBusinessDay || !run.player.Create(aptitude, run.currentDay > 1 ? thought : NoThought))
        return false;
    Save();
    TopBarRefreshEvent::Trigger();
    return true;
}

bool NarrativeSystem::ConfirmThought(int thought) {
    // Refused unless a selection is due, so a thought cannot be swapped at other times through
    // this method.
    if (!IsThought(thought) || !NeedsThoughtSelection())
        return false;
    PlayerBuildState& player = Run().player;
    player.thought = thought;
    // Stores the phase in which the thought was confirmed, before the save below, so that both are
    // kept together.
    player.thoughtConfirmedPhase = Run().currentPhase;
    player.EndReceptionThoughts();
    Save();
    TopBarRefreshEvent::Trigger();
    return true;
}

} // namespace dungeon
