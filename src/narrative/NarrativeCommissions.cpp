/*
 * Takes a commission from the decision through the choice of a monster to the day's checks and the
 * payout. The panels answer through callbacks: CommitRoute fixes the monster and informs the
 * commission panel, whose accept and cancel callbacks run CompleteCommission, which picks the
 * story's branch. The stage in the save record goes from Commission to Routing and back, and at
 * the end of the day from Settlement to Playing. Route choices, their cancelling and the payout
 * check that stage or the pending route first and do nothing when called out of turn.
 */
#include "audio/AudioManager.h"
#include "board/ItemView.h"
#include "board/PlacedItem.h"
#include "core/ConfigDatabase.h"
#include "core/DailyCommissionSystem.h"
#include "core/DailyIncomeCalculator.h"
#include "core/EconomySystem.h"
#include "core/RunState.h"
#include "core/Saturate.h"
#include "core/SystemManager.h"
#include "narrative/NarrativeRuntime.h"
#include "narrative/NarrativeSystem.h"
#include "narrative/Screens.h"
#include "screens/CommissionPanel.h"
#include "screens/DailySettlementPanel.h"
#include "screens/RouteSelectionPanel.h"
#include "ui/ToastManager.h"

namespace dungeon {

using namespace engine;

namespace {

// The worst that a false route did to the adventurer today, as the story counts it: 0 nothing, 1 light, 2 severe.
int HarmFromFalseRoutes(const std::vector<CommissionEntry>& commissions, int adventurerId) {
    // Takes the worst and not the sum: two light injuries stay 1, a light and a severe one give 2.
    // An injury on a correct route does not count.
    int harm = 0;
    for (const CommissionEntry& entry : commissions)
        if (entry.adventurerId == adventurerId && entry.wrongRoute && entry.injury != InjuryResult::None)
            harm = std::max(harm, entry.injury == InjuryResult::Severe ? 2 : 1);
    return harm;
}

} // namespace

void NarrativeSystem::OpenCommission() {
    const SceneRule& scene = RequireScene();
    CommissionPanel* panel = Screens::Open<CommissionPanel>(scene.contractId);
    if (!panel)
        return;
    panel->SetTextContext(scene.objective, scene.payment);
    panel->SetOnAccepted(WhileAlive(this, [this] { CompleteCommission(true); }));
    panel->SetOnCancelled(WhileAlive(this, [this] { CompleteCommission(false); }));
}

// The try block spans the whole body, so a failure while reading or choosing goes through
// LeaveUnreadableSave before it is passed on.
void NarrativeSystem::CompleteCommission(bool accepted) try {
    constexpr int MostSkippedFrames = 100;

    // The screen stood in for whatever the story says on its way to the decision.
    ResumePlaying();
    // The bound ends the loop even if the story could always continue; the count of choices below
    // then decides whether the right place was reached.
    for (int read = 0; read < MostSkippedFrames && _runtime->Story().CanContinue(); ++read) {
        ReadStory();
        // After a jump back to the commission the way leads through its panel action once more.
        ResumePlaying();
    }
    if (_runtime->Story().CurrentChoices().size() != 2)
        throw std::runtime_error("委托确认分支结构与原稿不符。");

    // The story must list accepting first and declining second, since only the position tells them
    // apart.
    _runtime->Choose(accepted ? 0 : 1);
    Save();
    ResumeTalk();
} catch (...) {
    LeaveUnreadableSave();
    throw;
}

void NarrativeSystem::RequestNormalRoute() {
    if (_save.pendingRoute || Stage() != NarrativeStage::Commission)
        return;
    BeginRouting();
    OpenPendingRoute();
    Save();
}

// Puts the current scene's contract and the visitor into the pending route. CommitRoute and
// CancelRoute both take its absence to mean that there is nothing to do.
void NarrativeSystem::BeginRouting() {
    _save.pendingRoute = std::make_shared<RouteState>(RouteState{RequireScene().contractId, ActorIds.at(Actor())});
    _save.stage = NarrativeStage::Routing;
}

bool NarrativeSystem::NeedsRoutePrepared() const {
    return Stage() == NarrativeStage::Route || Stage() == NarrativeStage::MythRoute;
}

// Compares with the scene that CommitRoute noted last; false if there is no current scene.
bool NarrativeSystem::IsSceneRouted() const {
    const SceneRule* scene = CurrentScene();
    return scene && scene->id == _save.routedScene;
}

// The story took the commission for accepted before a route was chosen: it goes back to the decision.
void NarrativeSystem::PrepareLegacyRoute() {
    const SceneRule& scene = RequireScene();
    const int adventurerId = ActorIds.at(Actor());
    // The pair has to leave both the save record and the day's list. Otherwise CommitRoute would
    // find it standing and keep the old route instead of the new monster.
    std::erase_if(_save.normal, [&](const CommissionEntry& entry) {
        return entry.contractId == scene.contractId && entry.adventurerId == adventurerId;
    });
    _systems.DailyCommission()->RemoveNormal(scene.contractId, adventurerId);

    // Withdrawn before the jump, so that the story does not come to the decision with the
    // commission already accepted.
    _runtime->SetMember("accepted", Actor(), false);
    ResumeAt(scene.commissionPath);
    BeginRouting();
}

void NarrativeSystem::OpenPendingRoute() {
    if (!_save.pendingRoute)
        return;
    // The commission panel has to be there underneath, because CommitRoute looks it up to complete
    // the acceptance.
    if (!UIManager::Showing<CommissionPanel>())
        OpenCommission();
    Screens::Open<RouteSelectionPanel>(RouteSelectionPanel::OpenData{_save.pendingRoute,
                                                                     WhileAlive(this, &NarrativeSystem::CommitRoute),
                                                                     WhileAlive(this, &NarrativeSystem::CancelRoute)});
}

void NarrativeSystem::CancelRoute() {
    // Tests and clears in one step, so a cancel after a commit or a second cancel leaves the stage
    // alone.
    if (!std::exchange(_save.pendingRoute, nullptr))
        return;
    _save.stage = NarrativeStage::Commission;
    Save();
}

void NarrativeSystem::CommitRoute(PlacedItem& monster) {
    // A resting monster or a piece without a monster id is turned down with the pending route
    // untouched, so another can still be picked.
    if (!_save.pendingRoute || monster.IsResting() || !monster.MonsterId())
        return;

    CommissionEntry entry(_save.pendingRoute->contractId, _save.pendingRoute->adventurerId, 1);
    AimCommission(entry, *monster.MonsterId());
    entry.targetUid = monster.Uid;
    entry.evolutionKind = monster.EvolutionKind;
    entry.correctAnswerCount = CorrectAnswers();
    _save.pendingRoute.reset();

    // A commission that was routed before keeps its route: the story hears of that one, and this monster stays free.
    DailyCommissionSystem& commissions = *_systems.DailyCommission();
    const CommissionEntry* standing = commissions.Find(entry.contractId, entry.adventurerId);
    const bool isNew = !standing;
    if (isNew) {
        // Only a new commission uses the monster up for today.
        monster.UsedDay = Run().currentDay;
        if (monster.View)
            monster.View->Rebuild();
        commissions.AddNormal(entry);
    }
    const bool wrongRoute = standing ? standing->wrongRoute : entry.wrongRoute;

    // Scene, route result and stage are set before the panel is told. Its accept callback may move
    // the story on, and a stage set afterwards would overwrite the one that CompleteCommission
    // leaves.
    _save.routedScene = RequireScene().id;
    _save.routedWrong = wrongRoute;
    _runtime->Set("preview_wrong_route", wrongRoute);
    _save.stage = NarrativeStage::Commission;
    if (CommissionPanel* panel = Screens::Find<CommissionPanel>())
        panel->CompleteRouteAcceptance();

    if (isNew) {
        AudioManager::Play("confirm");
        ToastManager::Show("委托接取成功");
    }
    Save();
}

// Derives everything that depends on the monster: the route is wrong if its type differs from the
// one the contract asks for, and the rank factor weighs the adventurer's base level against the
// monster's. RecomputeCommission uses it for saved entries too. Unknown ids throw.
void NarrativeSystem::AimCommission(CommissionEntry& entry, int monsterId) const {
    const ConfigDatabase& config = *_systems.Config();
    const MonsterConfig& monster = config.Monsters.at(monsterId);
    entry.targetMonsterId = monsterId;
    entry.requestedMonsterType = DailyCommissionSystem::TargetType(config.Contracts.at(entry.contractId));
    entry.wrongRoute = monster.monsterType != entry.requestedMonsterType;
    entry.rankFactor =
        DailyCommissionSystem::RankFactor(config.Adventurers.at(entry.adventurerId).baseLevel, monster.level);
}

// Adds the answers counted by the run and by the story; a sum too large for an int stops at the
// limit.
int NarrativeSystem::CorrectAnswers() const {
    return SaturatingAdd(Run().correctAnswerCount, _runtime->Get("story_correct").AsInt());
}

void NarrativeSystem::ResolveDayChecks() {
    _systems.DailyCommission()->ResolveAllChecksAsync(WhileAlive(this, &NarrativeSystem::FinishDayChecks));
}

void NarrativeSystem::FinishDayChecks() {
    DailyCommissionSystem& commissions = *_systems.DailyCommission();
    // Goes through commissions and not adventurers. Someone with two of them is handled twice with
    // the same result, since the harm is taken over the whole list.
    for (const CommissionEntry& entry : commissions.All()) {
        const int id = entry.adventurerId;
        const bool isDead = Run().adventurers.at(id).isDead;
        _save.returnStates[id] = isDead ? 0 : HarmFromFalseRoutes(commissions.All(), id);
        _runtime->SetMember("wrong_routes", ActorCode(id), _save.returnStates[id] > 0);
        // The dead earn nothing, and the rate is zeroed before the income is computed below. The
        // lookup gives an entry that can be changed, which the loop's reference does not.
        if (isDead)
            commissions.Find(entry.contractId, id)->completionRate = 0;
    }
    SyncLists();

    _save.settlement = DailyIncomeCalculator::Compute();
    _save.settlement->notes = commissions.ResultNotes();
    _save.stage = NarrativeStage::Settlement;
    // Saved before the panel opens, so the record already holds the figures on show.
    Save();
    Screens::Open<DailySettlementPanel>(*_save.settlement);
}

void NarrativeSystem::CompleteSettlement(const SettlementData& settlement) {
    if (Stage() != NarrativeStage::Settlement)
        return;
    // insert reports whether the day is new, so a day's income is paid once. If day 5 is already
    // in the set, the cash stays as it is, but the list is still cleared and the next reception
    // starts.
    if (_save.settledDays.insert(Run().currentDay).second)
        _systems.Economy()->AddCash(settlement.totalIncome);
    _systems.DailyCommission()->Clear();
    ResumePlaying();
    Save();
    StartReception();
}

} // namespace dungeon
