/*
 * Carries out the actions of the story script. HandleAction parses a tag, finds its handler by
 * name in a table, calls it and refreshes the top bar. The handlers change the run, the save
 * record and the variables that the script reads, and they depend on each other through those
 * fields: OnScene stores the departing visitor that FinishVisitor later takes, and OnAttribute
 * uses the influence that an earlier check left in the player's state. While _restoring is set,
 * state still changes but the transition effects are held back.
 */
#include "audio/AudioManager.h"
#include "core/ConfigDatabase.h"
#include "core/DailyCommissionSystem.h"
#include "core/EconomySystem.h"
#include "core/Events.h"
#include "core/Ids.h"
#include "core/InventoryModel.h"
#include "core/RunState.h"
#include "core/Saturate.h"
#include "core/ScheduleSystem.h"
#include "core/SystemManager.h"
#include "core/VisitSystem.h"
#include "engine/Strings.h"
#include "narrative/ActionTag.h"
#include "narrative/CharacterArchiveModel.h"
#include "narrative/NarrativeRuntime.h"
#include "narrative/NarrativeSystem.h"
#include "narrative/Screens.h"
#include "screens/CharacterArchivePanel.h"
#include "screens/TalkPanel.h"
#include "ui/PresentationEffects.h"
#include "ui/ToastManager.h"

#include <fmt/core.h>

namespace dungeon {

using namespace engine;

namespace {

// The last line that mentions the words, or else the last line.
std::string QuoteFor(const std::vector<std::string>& dialogue, const std::string& words) {
    // Reverse iterators make the first hit the latest mention: with "a x", "b x", "c", the words
    // "x" give "b x".
    const auto found = std::find_if(dialogue.rbegin(), dialogue.rend(),
                                    [&](const std::string& line) { return Contains(line, words); });
    if (found != dialogue.rend())
        return *found;
    // Calling back() on an empty vector is undefined, so an adventurer without any dialogue gets
    // an empty quote.
    return dialogue.empty() ? std::string() : dialogue.back();
}

// What a successful influence check makes of the amount of an attribute change.
int Influenced(int amount, const ActionTag& action, const PlayerBuildState& player) {
    // Without the cake default the bonus is simply added: an amount of 3 with a bonus of 2 gives
    // 5.
    if (!player.influenceCakeDefault)
        return SaturatingAdd(amount, player.influenceBonus);
    // Only a 3 that the tag leaves to the configuration, by omission or by the word "config",
    // becomes 2. A 3 written out in the tag passes unchanged.
    const bool isUsualAmount = amount == 3 && action.Value("amount", "config") == "config";
    return isUsualAmount ? 2 : amount;
}

// Offers the items to the backpack first and books what it hands back in the run's own inventory.
// If AddItem returns 2 of 5, those 2 go there; without a backpack all 5 do. An item that the
// configuration lacks gives nothing.
void GiveResidue(int count, RunState& run, const ConfigDatabase& config) {
    const ItemConfig* residue = config.Items.Find(ItemIds::Residue);
    if (!residue)
        return;
    InventoryModel* backpack = InventoryModel::Instance();
    const int leftover = backpack ? backpack->AddItem(*residue, count) : count;
    if (leftover > 0)
        run.itemInventory[ItemIds::Residue] = SaturatingAdd(run.itemInventory[ItemIds::Residue], leftover);
}

} // namespace

void NarrativeSystem::HandleAction(const std::string& tag) {
    using Handler = void (NarrativeSystem::*)(const ActionTag&);
    // Built once, on the first call. A null handler marks a name that is known but needs no work
    // of its own, which keeps it apart from an unknown name.
    static const std::map<std::string, Handler> Handlers{
        {"quest", &NarrativeSystem::OnQuest},
        {"personal", &NarrativeSystem::OnPersonal},
        {"info", &NarrativeSystem::OnInfo},
        {"scene", &NarrativeSystem::OnScene},
        {"check_context", &NarrativeSystem::OnCheckContext},
        {"attribute", &NarrativeSystem::OnAttribute},
        {"background", &NarrativeSystem::OnBackground},
        {"ending", &NarrativeSystem::OnEnding},
        {"return", &NarrativeSystem::OnReturn},
        {"item", &NarrativeSystem::OnItem},
        {"guide", &NarrativeSystem::OnGuide},
        {"check", &NarrativeSystem::OnBonus},
        {"fee", &NarrativeSystem::OnFee},
        {"revenge", &NarrativeSystem::OnRevenge},
        {"panel", &NarrativeSystem::OnPanel},
        {"day", &NarrativeSystem::OnDay},
        // These two only refresh the top bar.
        {"ap", nullptr},
        {"cooperate", nullptr},
    };

    const ActionTag action(tag);
    const auto found = Handlers.find(action.Name());
    // An unknown name throws instead of being skipped, so a script tag without an entry in the
    // table shows up as soon as it is played.
    if (found == Handlers.end())
        throw std::runtime_error("未接线的剧情动作：" + tag);
    if (found->second)
        std::invoke(found->second, this, action);
    // Comes after the handler so that the bar shows the new values; a handler that throws skips
    // it.
    TopBarRefreshEvent::Trigger();
}

std::string NarrativeSystem::ActorOf(const ActionTag& action) const {
    return action.Value("actor", Actor());
}

void NarrativeSystem::OnQuest(const ActionTag& action) {
    // Any mode other than "accept" counts as a refusal.
    if (action.Value("mode") != "accept") {
        _systems.VisitSystem()->OnRefuseCurrentVisitor();
        return;
    }
    const SceneRule& scene = RequireScene();
    CommissionEntry* entry = _systems.DailyCommission()->Find(scene.contractId, ActorIds.at(ActorOf(action)));
    if (!entry)
        return;
    entry->correctAnswerCount = CorrectAnswers();
    // A target of 1 or more has already been chosen and is kept; the scene's target fills in only
    // for an unset one.
    if (entry->targetMonsterId < 1)
        entry->targetMonsterId = scene.targetMonsterId;
}

void NarrativeSystem::OnPersonal(const ActionTag& action) {
    constexpr int KeepTheCrystal = 3;
    const std::string event = action.Value("event");
    // Integer division drops the remainder, so a profit of 15 pays 7.
    if (event == "appraise")
        _systems.Economy()->AddCash(action.Number("profit") / 2);
    else if (event == "black_crystal" && action.Number("choice") != KeepTheCrystal)
        _systems.Economy()->AddCash(_rules.blackCrystalPayment);
}

void NarrativeSystem::OnInfo(const ActionTag& action) {
    const std::string actor = ActorOf(action);
    const std::string words = action.Value("key");
    // Without an id the words themselves identify the information, so the same words from the same
    // actor count as one piece.
    const std::string key = actor + ":" + action.Value("id", words);
    AdventurerRuntimeData* adventurer = TryActor(actor);
    // The order of the two tests matters: the key is inserted only once the adventurer is known to
    // exist, so an absent one does not use it up. A repeated key makes insert report false, and
    // nothing is archived or announced twice.
    if (!adventurer || !_save.registeredInfo.insert(key).second)
        return;

    adventurer->validInfo.push_back(words + "\n" + QuoteFor(adventurer->historyDialogue, words));
    if (CharacterArchiveModel* archive = CharacterArchiveModel::Instance())
        archive->Add(std::to_string(ActorIds.at(actor)), {.speakerName = "有效信息", .content = words});
    PlayStoryCue("info");
    ToastManager::Show("有效信息已归档", "info:" + key);
    RefreshArchive();
}

void NarrativeSystem::OnScene(const ActionTag& action) {
    const std::string actor = ActorOf(action);
    _save.audioContext = "reception";
    if (!_restoring) {
        const SceneRule* scene = CurrentScene();
        // The key joins day, scene and actor, as in "2:intro:FE". The id in the tag stands in when
        // there is no current scene.
        _visitorTransitionKey =
            fmt::format("{}:{}:{}", Run().currentDay, scene ? scene->id : action.Value("id"), actor);
    }

    // Has to run before departingVisitor is assigned below: it finishes the visitor stored there
    // and leaves -1. In the other order the newcomer would be finished on arrival.
    FinishVisitor();
    _save.routedScene.clear();
    _save.checkId.clear();

    _save.departingVisitor = ActorIds.at(actor);
    _systems.VisitSystem()->SelectNarrativeVisitor(_save.departingVisitor);
    Run().correctAnswerCount = 0;
    if (AdventurerRuntimeData* adventurer = TryActor(actor))
        adventurer->formalTalkCount = 0;
    _runtime->Set("preview_wrong_route", false);
    SyncLists();
}

void NarrativeSystem::OnCheckContext(const ActionTag& action) {
    _save.checkId = action.Value("node");
    // Ends the effect of the previous influence check: with an empty key, OnAttribute no longer
    // adjusts its amounts.
    Run().player.influenceKey.clear();
}

void NarrativeSystem::OnAttribute(const ActionTag& action) {
    const std::string actor = ActorOf(action);
    AdventurerRuntimeData* adventurer = TryActor(actor);
    if (!adventurer)
        return;

    const int id = ActorIds.at(actor);
    const SevenDimension stat = Stat(action.Value("stat"));
    // Only the first change of an attribute records its value, so the entry keeps the figure from
    // before the whole series of changes and not from before the latest one.
    if (SevenStats& before = _attributeBefore[id]; !before.contains(stat))
        before[stat] = adventurer->currentSevenStats.ValueOr(stat, 0);

    int amount = action.Number("amount", _rules.attributeDelta);
    const PlayerBuildState& player = Run().player;
    // The influence applies to the adventurer it was won against, and only while its key is set,
    // which BookPlayerCheck does on a successful influence check.
    if (player.influenceActor == id && !player.influenceKey.empty())
        amount = Influenced(amount, action, player);
    // Widened before the sign is turned, since the negative of the smallest int does not fit in an
    // int. With "down" an amount of 3 shifts by -3; any other direction adds.
    adventurer->ShiftStat(stat, action.Value("direction") == "down" ? Saturate(-std::int64_t{amount}) : amount);
}

void NarrativeSystem::OnBackground(const ActionTag& action) {
    // A false result means that nothing was changed, so the sound, the message and the refresh are
    // left out as well.
    if (!RevealBackground(ActorOf(action), action.Value("level")))
        return;
    PlayStoryCue("info");
    Announce("使用成功，你调查了冒险者的一条背景。");
    RefreshArchive();
}

bool NarrativeSystem::RevealBackground(const std::string& actor, const std::string& level) {
    AdventurerRuntimeData* adventurer = TryActor(actor);
    // The texts are keyed by actor and level joined with a colon, and both the text and the
    // adventurer must exist before anything is written.
    const auto text = _runtime->BackgroundTexts.find(actor + ":" + level);
    if (!adventurer || text == _runtime->BackgroundTexts.end())
        return false;
    // Assigns a new list instead of appending, so the archive holds just the text revealed last.
    adventurer->investigationArchive = {text->second};
    _save.backgroundLevels[actor] = level;
    return true;
}

void NarrativeSystem::RefreshArchive() {
    if (CharacterArchivePanel* archive = Screens::Find<CharacterArchivePanel>())
        archive->RefreshRecords();
}

void NarrativeSystem::OnEnding(const ActionTag& action) {
    const std::string kind = action.Value("kind");
    // Read without ActorOf, whose fallback to the current actor would tie every ending to
    // somebody. An ending without an actor is saved as its bare kind, one with an actor as
    // "kind:actor".
    const std::string actor = action.Value("actor");
    SetAudioContext(kind == "succession" ? "ending" : "danger");
    if (kind == "succession")
        PlayStoryCue("succession");
    _save.ending = actor.empty() ? kind : kind + ":" + actor;
}

void NarrativeSystem::OnReturn(const ActionTag& action) {
    const int id = ActorIds.at(ActorOf(action));
    _systems.VisitSystem()->SelectNarrativeVisitor(id);
    SyncLists();
    const auto state = _save.returnStates.find(id);
    // A visitor with no recorded state is reported as 0. StartDay empties these records, so they
    // do not carry over to another day.
    _runtime->Set("preview_return_state", state == _save.returnStates.end() ? 0 : state->second);
}

void NarrativeSystem::OnItem(const ActionTag& action) {
    const int item = ItemId(action.Value("kind"));
    // The script has to check the stock before it offers an item. Failing to consume one here is
    // therefore an error in the script and not a normal outcome.
    if (!ConsumeItem(item))
        throw std::runtime_error("道具入口未检查库存：" + action.Text());

    PlayStoryCue(item == ItemIds::BoneScroll ? "trap" : "item");
    if (item == ItemIds::ApologyGift || item == ItemIds::BoneScroll)
        ToastManager::Show(RevengeItemName(item) + "－1", fmt::format("item:{}:{}", _save.displaySerial, item));
    if (item == ItemIds::Lens) {
        // The count is saved along with the day it belongs to.
        _save.lensDailyUses = SaturatingAdd(LensDailyUses(), 1);
        _save.lensDay = Run().currentDay;
    }
}

void NarrativeSystem::OnGuide(const ActionTag& action) {
    if (action.Value("route") != "runtime")
        return;
    // Once the scene is routed, the script only needs to learn whether the route was wrong; until
    // then the stage moves to Route.
    if (IsSceneRouted())
        _runtime->Set("preview_wrong_route", _save.routedWrong);
    else
        _save.stage = NarrativeStage::Route;
}

void NarrativeSystem::OnBonus(const ActionTag& action) {
    if (action.Value("kind") == "bonus" && action.Value("correct") == "true")
        Run().AddCorrectAnswer();
}

void NarrativeSystem::OnFee(const ActionTag& action) {
    const int phase = action.Number("phase");
    SetAudioContext("stage");
    // The phase is marked before the charge, so each one is attempted once: a repeated tag stops
    // here, with no second charge and with fee_failed as it was.
    if (!_save.paidPhases.insert(phase).second)
        return;

    const bool paid = _systems.Economy()->SpendCash(_systems.Config()->GetInstallmentPayment(phase));
    _runtime->Set("fee_failed", !paid);
    if (!paid)
        return;
    PlayStoryCue("phase");
    // Only phases from 1 up to the one before LastPhase announce their end.
    if (phase >= 1 && phase < LastPhase)
        PhaseEndedEvent::Trigger(phase);
}

void NarrativeSystem::OnRevenge(const ActionTag& action) {
    const std::string actor = ActorOf(action);
    const std::string result = action.Value("result");
    AdventurerRuntimeData* adventurer = TryActor(actor);

    // "begin" and "scheduled" return early because the revenge is still open. Every other result
    // closes it, so the code below restores the reception sound and removes the due day.
    if (result == "begin") {
        BeginRevenge(actor);
        return;
    }
    if (result == "scheduled") {
        if (adventurer)
            _save.revengeDue[ActorIds.at(actor)] = action.Number("expected_day");
        return;
    }

    _save.audioContext = "reception";
    if (adventurer)
        _save.revengeDue.erase(ActorIds.at(actor));
    // Half of the cash, rounded down: 101 costs 50.
    if (result == "compensate")
        _systems.Economy()->SpendCash(Run().cash / 2);
    if (result == "target_dead" && adventurer) {
        adventurer->isDead = true;
        PlayStoryCue("death");
        GiveResidue(action.Number("residue_gain"), Run(), *_systems.Config());
    }
}

void NarrativeSystem::BeginRevenge(const std::string& actor) {
    // An unknown actor gives -1, the value that FinishVisitor also stores when no revenge is under
    // way.
    _save.activeRevengeActor = ActorIds.ValueOr(actor, -1);
    SetAudioContext(RevengeAudioContext());
    if (!_restoring)
        PresentationEffects::PlayRevenge(fmt::format("{}:{}", Run().currentDay, actor));
    PlayStoryCue(IsHeavyRevenge() ? "danger" : "warning");
}

void NarrativeSystem::OnPanel(const ActionTag&) {
    _save.stage = NarrativeStage::Commission;
}

void NarrativeSystem::OnDay(const ActionTag& action) {
    if (action.Value("phase") == "start") {
        StartDay(action.Number("number"));
        return;
    }
    // Any phase other than "start" closes the day, and the last visitor must be finished before
    // settlement.
    FinishVisitor();
    _save.stage = NarrativeStage::SettlementChecks;
}

void NarrativeSystem::StartDay(int day) {
    RunState& run = Run();
    const int dayBefore = run.currentDay;
    const int phaseBefore = run.currentPhase;
    run.player.EndReceptionThoughts();
    if (day != dayBefore) {
        // The day may stay the same or move on by exactly one: from day 3, 4 is accepted and 5
        // throws. The sum is made in 64 bits so that it cannot overflow.
        if (day != std::int64_t{dayBefore} + 1)
            throw std::runtime_error("剧情日期与游戏日期不一致。");
        // This method never assigns currentDay itself, which is why the value is read again from
        // the run further down.
        NextDayEvent::Trigger();
    }

    run.currentPhase = _systems.Config()->GetPhaseOfDay(day);
    _systems.Schedule()->RefreshScheduleData();
    _save.returnStates.clear();
    _save.stage = NarrativeStage::Preparation;
    _save.audioContext = "preparation";

    // A restored day, or one that did not change, gets its state set but no transition, and
    // ShowNewDay is not scheduled.
    if (_restoring || run.currentDay == dayBefore)
        return;
    _dayTransitionPending = true;
    // The third argument reports a change of phase, except when the day before was 0: the start of
    // the game is not treated as one.
    PresentationEffects::PlayDay(run.currentDay, run.currentPhase, run.currentPhase != phaseBefore && dayBefore > 0,
                                 WhileAlive(this, &NarrativeSystem::ShowNewDay));
}

// Runs while the day's cue covers the screen.
void NarrativeSystem::ShowNewDay() {
    if (TalkPanel* talk = Screens::Find<TalkPanel>())
        talk->PrepareBusinessDay();
    AudioManager::Play("day", std::to_string(Run().currentDay));
    // Closes the wait that StartDay opened with the same flag.
    _dayTransitionPending = false;
    PresentPause();
    // This runs from the effect's callback and not from a tag, so the refresh at the end of
    // HandleAction does not cover it.
    TopBarRefreshEvent::Trigger();
}

void NarrativeSystem::FinishVisitor() {
    _save.activeRevengeActor = -1;
    Run().player.EndReceptionThoughts();
    // The exchange stores -1 before the call is entered, so the same visitor cannot be finished
    // twice, for example by a scene change and then the end of the day. An id of 0 is valid.
    if (_save.departingVisitor >= 0)
        _systems.VisitSystem()->FinishNarrativeVisitor(std::exchange(_save.departingVisitor, -1));
}

// The script reads copies of these states, so they are written again after the visitor changes. An
// actor without an adventurer is passed over and keeps the earlier entries.
void NarrativeSystem::SyncLists() {
    for (const auto& [actor, id] : ActorIds) {
        if (const AdventurerRuntimeData* adventurer = TryActor(actor)) {
            _runtime->SetMember("dead", actor, adventurer->isDead);
            _runtime->SetMember("injuries", actor, adventurer->isSeverelyInjured);
        }
    }
}

SevenDimension NarrativeSystem::Stat(const std::string& name) {
    // The script's words do not always match the enumerators: "lucidity" is Reason and "reverence"
    // is Piety.
    static const OrderedMap<std::string, SevenDimension> Stats{
        {"lucidity", SevenDimension::Reason},         {"courage", SevenDimension::Courage},
        {"reverence", SevenDimension::Piety},         {"tolerance", SevenDimension::Tolerance},
        {"benevolence", SevenDimension::Benevolence}, {"resolve", SevenDimension::Resolve},
        {"diligence", SevenDimension::Diligence}};
    if (const SevenDimension* stat = Stats.Find(name))
        return *stat;
    throw std::invalid_argument("未知七维属性：" + name);
}

int NarrativeSystem::ItemId(const std::string& kind) {
    static const OrderedMap<std::string, int> Items{{"lens", ItemIds::Lens},
                                                    {"stimulant", ItemIds::Stimulant},
                                                    {"apology_gift", ItemIds::ApologyGift},
                                                    {"bone_trap", ItemIds::BoneScroll}};
    if (const int* id = Items.Find(kind))
        return *id;
    throw std::invalid_argument("未知剧情道具：" + kind);
}

bool NarrativeSystem::ConsumeItem(int itemId) {
    // When there is a backpack its answer is final. The run's own count serves only without one,
    // and the test before the decrement keeps it from falling below zero.
    if (InventoryModel* backpack = InventoryModel::Instance())
        return backpack->ConsumeId(itemId);
    if (ItemCount(itemId) <= 0)
        return false;
    --Run().itemInventory[itemId];
    return true;
}

} // namespace dungeon
