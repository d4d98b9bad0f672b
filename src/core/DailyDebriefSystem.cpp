/*
 * Runs the end of the day as a chain in which a step hands the next one over as a callback. The
 * controller's signal starts it and leaves the controller and the ids still to be reported in
 * fields that the later steps use. With a fader the chain goes through black and back to the
 * summary, and without one it begins at the summary. Reports follow one another until the list is
 * empty, and then the settlement gets its turn.
 */
#include "core/DailyDebriefSystem.h"

#include "core/DailyCommissionSystem.h"
#include "core/SystemManager.h"
#include "core/VisitSystem.h"
#include "engine/Log.h"
#include "narrative/DialogueController.h"
#include "ui/ScreenFader.h"

using namespace engine;

namespace dungeon {

namespace {

constexpr float FadeSeconds = 1;
constexpr float HandOverSeconds = 1;

DialogueLine Narration(std::string content) {
    return {.speakerName = "旁白", .content = std::move(content)};
}

// Takes the handle by value, so the suspended routine keeps its own copy and can see after the
// wait whether the controller is still alive.
Routine HandOverLater(Handle<DialogueController> controller) {
    co_await RealSeconds(HandOverSeconds);
    if (controller)
        controller->ContinueToSettlement();
}

} // namespace

void DailyDebriefSystem::Init() {
    DialogueController::OnAllVisitorsFinished().Connect(this, &DailyDebriefSystem::OnAllVisitorsFinished);
}

void DailyDebriefSystem::Dispose() {
    DialogueController::OnAllVisitorsFinished().Disconnect(this);
}

void DailyDebriefSystem::OnAllVisitorsFinished(DialogueController& controller) {
    // A signal during a running debrief goes straight to the settlement and leaves the list of
    // reports alone.
    if (_running) {
        controller.ContinueToSettlement();
        return;
    }
    _running = true;
    _controller = controller;
    if (DailyCommissionSystem* commissions = SystemManager::Instance().DailyCommission())
        commissions->ResolveAllChecks();
    _unreported = _visits.TodayVisitors();

    if (ScreenFader* fader = ScreenFader::Instance())
        fader->FadeToBlack(FadeSeconds, WhileAlive(this, &DailyDebriefSystem::FadeBackIn));
    else
        PlaySummary();
}

void DailyDebriefSystem::FadeBackIn() {
    ScreenFader::Instance()->FadeFromBlack(FadeSeconds, WhileAlive(this, &DailyDebriefSystem::PlaySummary));
}

void DailyDebriefSystem::PlaySummary() {
    _controller->PlayReportLines({Narration("今天的接待结束了。"), Narration("冒险者们陆续回来汇报情况。")},
                                 WhileAlive(this, &DailyDebriefSystem::PlayNextReport));
}

// Reports on one visitor per call and passes itself as the callback: with the ids 3 and 5 it runs
// three times, and the third call finds the list empty and finishes.
void DailyDebriefSystem::PlayNextReport() {
    if (_unreported.empty()) {
        Finish();
        return;
    }
    const int id = _unreported.front();
    _unreported.erase(_unreported.begin());
    _controller->PlayReportLines(
        {Narration(fmt::format("访客 {} 回来汇报了。", id)), Narration(fmt::format("访客 {} 回来汇报了//////。", id))},
        WhileAlive(this, &DailyDebriefSystem::PlayNextReport));
}

void DailyDebriefSystem::Finish() {
    _running = false;
    // The fader also serves as host for the delayed routine; without one the handover is
    // immediate.
    if (ScreenFader* fader = ScreenFader::Instance())
        fader->StartRoutine(HandOverLater(_controller));
    else
        _controller->ContinueToSettlement();
}

} // namespace dungeon
