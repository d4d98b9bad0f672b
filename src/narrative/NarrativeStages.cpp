/*
 * Picks, from the saved stage and a few pending flags, whether the player reads on or sees a
 * screen. GetFrame yields a frame of story or nothing, and PresentPause opens the screen that
 * belongs to the current stage. A frame stays in the save and is served again until Next or a
 * change of stage drops it; only then is the story read further. Both entry points call
 * LeaveUnreadableSave on an exception and pass it on.
 */
#include "audio/AudioManager.h"
#include "board/BackpackBoard.h"
#include "board/PreparationPanel.h"
#include "core/Events.h"
#include "core/RunState.h"
#include "core/Saturate.h"
#include "engine/Strings.h"
#include "narrative/NarrativeRuntime.h"
#include "narrative/NarrativeSystem.h"
#include "narrative/Screens.h"
#include "screens/CharacterArchivePanel.h"
#include "screens/DailySettlementPanel.h"
#include "screens/DiceCheckPanel.h"
#include "screens/EndingPresentationPanel.h"
#include "screens/PlayerBuildPanel.h"
#include "screens/TalkPanel.h"

#include <fmt/core.h>

namespace dungeon {

using namespace engine;

namespace {

DialogueData TerminalFrame() {
    DialogueNode node{.id = "end", .speakerName = "系统", .contents = {"本次故事已结束。"}};
    node.options.push_back({.text = "继续"});
    return {DialogueData::StoryId, "end", {node}};
}

// Stories from before the route screen ask for the route in a menu.
bool AsksForRoute(const DialogueData& frame) {
    // Only the first node counts and the text must match exactly.
    return std::ranges::count(frame.nodes.at(0).options, "正确指路", &DialogueOption::text) > 0;
}

} // namespace

// OpenPlayerBuild hands this method to the build panel as its callback, so every condition is
// tested afresh on each call.
void NarrativeSystem::StartReception() {
    const BackpackBoard* board = BackpackBoard::Instance();
    if (!_runtime || (board && board->IsEditing()))
        return;
    // This must come before the stage changes below, because NeedsThoughtSelection is true only
    // during preparation.
    if (NeedsThoughtSelection()) {
        OpenPlayerBuild();
        return;
    }

    // Leaving preparation drops the old frame, so that GetFrame reads on. A reception resumed in
    // another stage keeps its frame and shows it again.
    if (IsPreparing()) {
        _save.stage = NarrativeStage::Playing;
        _save.frame.reset();
        _save.audioContext = "reception";
    }
    RefreshAudioContext();

    if (Run().currentDay == 0 && MayCreatePlayer())
        OpenPlayerBuild();
    else
        OpenTalk();
}

bool NarrativeSystem::MayCreatePlayer() const {
    return NeedsPlayerCreation() && Stage() == NarrativeStage::Playing && !Run().pendingDice && !_save.pendingRoute;
}

void NarrativeSystem::OpenPlayerBuild() {
    if (!PlayerBuildPanel::IsChoosing())
        Screens::Open<PlayerBuildPanel>(std::function<void()>(WhileAlive(this, &NarrativeSystem::StartReception)));
}

void NarrativeSystem::OpenTalk() {
    if (UIManager* manager = UIManager::Instance())
        manager->ClosePreparationViews();
    if (PreparationPanel* preparation = Screens::Find<PreparationPanel>())
        preparation->SetReceptionAvailable(false);
    TalkPanel* talk = Screens::Open<TalkPanel>();
    if (!talk)
        return;

    // _restoring stays set until the end of this method. Story cues and action point notices that
    // StartNarrative sets off in between are therefore left out on a reload.
    const bool reopensArchive = _restoring && _save.archiveOpen;
    if (_restoring) {
        talk->RestoreHistoryDisplay();
        // A menu, the dice or the commission may come up without a line that would bring the portrait back.
        talk->PrepareVisitorPortrait(_save.departingVisitor > 0 ? _save.portraitAddress : std::string());
    }
    if (reopensArchive)
        talk->OpenArchive(_save.archiveActor, _save.archiveTab);

    talk->Dialogue().StartNarrative();
    if (Stage() == NarrativeStage::Function)
        OpenWaitingPanel();

    // The first opening came before the dialogue and the waiting panel. A save that names the
    // archive as its top left panel asks for it once more, after them.
    if (reopensArchive && _save.topLeftPanel == ClassName<CharacterArchivePanel>())
        talk->OpenArchive(_save.archiveActor, _save.archiveTab);
    _restoring = false;
}

// The archive goes too: left open inside a hidden screen, it would keep its music and take the back key.
void NarrativeSystem::CloseTalk() {
    Screens::Close<CharacterArchivePanel>();
    Screens::Close<TalkPanel>();
}

void NarrativeSystem::ResumeTalk() {
    if (TalkPanel* talk = Screens::Find<TalkPanel>())
        talk->Dialogue().ResumeCurrentNode();
}

// Needs a loaded story. Without the reset in ResumePlaying, GetFrame would go on serving the frame
// from before the jump.
void NarrativeSystem::ResumeAt(const std::string& path) {
    _runtime->Story().JumpTo(path);
    ResumePlaying();
}

void NarrativeSystem::ResumePlaying() {
    _save.stage = NarrativeStage::Playing;
    _save.frame.reset();
}

// The first test outranks a saved frame, which stays in the save behind the screen. A die blocks
// only until it is confirmed: after that the step that asked for it has to run again to collect
// the result.
std::optional<DialogueData> NarrativeSystem::GetFrame() try {
    const CheckPresentationPtr& dice = Run().pendingDice;
    if (!_runtime || Stage().starts_with(NarrativeStage::EndingPrefix) || Stage() == NarrativeStage::SettlementChecks ||
        (dice && !dice->confirmed) || _save.pendingRoute)
        return std::nullopt;
    if (_save.frame)
        return ServeSavedFrame();
    // Tested after the saved frame, so a waiting stage stops the reading but not a frame that was
    // already stored.
    if (WaitsForScreen())
        return std::nullopt;

    // Counts attempts to read on. Serving the saved frame again leaves the serial as it was.
    _save.displaySerial = SaturatingAdd(_save.displaySerial, 1);
    if (NeedsRoutePrepared())
        return PauseForRoute();
    // Next may have dropped the closing frame. It is built again here, so a story that has ended
    // is not read any further.
    if (Stage() == NarrativeStage::Ended)
        return FinishStory();
    return ReadNextFrame();
} catch (...) {
    LeaveUnreadableSave();
    throw;
}

bool NarrativeSystem::WaitsForScreen() const {
    return IsPreparing() || Stage() == NarrativeStage::Settlement || Stage() == NarrativeStage::SettlementChecks ||
           Stage() == NarrativeStage::Commission;
}

std::optional<DialogueData> NarrativeSystem::ServeSavedFrame() {
    // Playing after an interception means that a failed succession moved the story to another knot
    // and cleared the frame, so reading continues there. Otherwise the ending screen takes over
    // and there is no frame.
    if (InterceptEndingSelection(*_save.frame))
        return Stage() == NarrativeStage::Playing ? GetFrame() : std::nullopt;
    if (OfferPlayerAtOptions(*_save.frame))
        return std::nullopt;

    DecoratePlayerOptions(*_save.frame);
    if (_save.activeRevengeActor > 0)
        ResolvePortraits(*_save.frame);
    return _save.frame;
}

// An action may move monsters or start the day, which asks for a save of its own. Half a step must not be saved: the
// story would not know what the game has already done.
std::optional<DialogueData> NarrativeSystem::ReadStory() {
    _reading = true;
    try {
        std::optional<DialogueData> frame = _runtime->Read();
        _reading = false;
        return frame;
    } catch (...) {
        // Lowered on a throw as well, or the flag would outlive the step it marks.
        _reading = false;
        throw;
    }
}

std::optional<DialogueData> NarrativeSystem::ReadNextFrame() {
    // Noted before the story runs, since the step itself may change both.
    const int pointsBefore = Run().actionPoint;
    const int dayBefore = Run().currentDay;
    std::optional<DialogueData> frame = ReadStory();
    if (!frame) {
        // A step can end without a frame. What it changed is saved now that the reading is over.
        Save();
        return std::nullopt;
    }

    // A result that the replayed step did not ask for would bring the dice back at every pause.
    TakeConfirmedCheck();
    FlushAttributeFeedback();
    // Leaving the lens menu moves the story on, so the frame just read is out of date and another
    // is fetched.
    if (LeaveLensMenu())
        return GetFrame();
    TakeActionPoints(pointsBefore, dayBefore);
    ExpandLines(*frame);
    ResolvePortraits(*frame);
    return ServeNewFrame(std::move(*frame));
}

std::optional<DialogueData> NarrativeSystem::ServeNewFrame(DialogueData frame) {
    // The step itself may have moved to a stage with its own screen. Its frame is then dropped,
    // not stored.
    if (WaitsForScreen()) {
        Save();
        return std::nullopt;
    }
    if (NeedsRoutePrepared())
        return PauseForRoute();
    if (AsksForRoute(frame)) {
        if (!IsSceneRouted())
            return PauseForRoute();
        // The menu is answered for the player from the route already taken: the first option if it
        // was wrong, the second if it was right. The order of the options in these stories
        // therefore matters.
        _runtime->Choose(_save.routedWrong ? 0 : 1);
        return GetFrame();
    }
    // A finished story whose last frame still has lines shows them first. Only an empty frame ends
    // it.
    if (_runtime->Finished() && frame.nodes.at(0).lines.empty()) {
        _save.stage = HasSuccessionEnding() ? NarrativeStage::EndingCG : NarrativeStage::Ended;
        return FinishStory();
    }
    if (InterceptEndingSelection(frame))
        return Stage() == NarrativeStage::Playing ? GetFrame() : std::nullopt;

    DecoratePlayerOptions(frame);
    // Stored before the player options are offered: a frame held back by them is found here by a
    // later GetFrame.
    _save.frame = frame;
    const bool heldBack = OfferPlayerAtOptions(frame);
    if (!heldBack)
        PresentFrameTransition(frame);
    Save();
    return heldBack ? std::nullopt : _save.frame;
}

std::optional<DialogueData> NarrativeSystem::PauseForRoute() {
    PrepareLegacyRoute();
    Save();
    return std::nullopt;
}

// A succession goes on to its picture, and has no last frame.
std::optional<DialogueData> NarrativeSystem::FinishStory() {
    if (Stage() == NarrativeStage::Ended)
        _save.frame = TerminalFrame();
    Save();
    return _save.frame;
}

// The lens knots end in the story's own item menu, which a player who came from the backpack never asked for.
bool NarrativeSystem::LeaveLensMenu() {
    const std::vector<story::Choice>& choices = _runtime->Story().CurrentChoices();
    const auto isLensChoice = [](const story::Choice& choice) { return choice.sourcePath.starts_with("LENS."); };
    // all_of is true for an empty list, so the empty test is what prevents a choice where there is
    // none.
    if (!_save.returningFromLens || choices.empty() || !std::ranges::all_of(choices, isLensChoice))
        return false;

    ChooseFirst([](const std::string& text) { return Trim(text) == "返回"; }, "返回");
    _save.returningFromLens = false;
    return true;
}

// The story's own "ap" value overwrites the run's. The notice shows the difference, so 5 before
// and 3 after reads 行动点-2. A step that changed the day gives no notice.
void NarrativeSystem::TakeActionPoints(int pointsBefore, int dayBefore) {
    RunState& run = Run();
    run.actionPoint = _runtime->Get("ap").AsInt();
    if (!_restoring && run.currentDay == dayBefore && run.actionPoint != pointsBefore)
        Announce(fmt::format("行动点{:+}", std::int64_t{run.actionPoint} - pointsBefore));
    TopBarRefreshEvent::Trigger();
}

// Dropping the frame is all it takes to advance, as the next GetFrame then reads on. The input
// that closed a modal in this same frame must not turn the page too.
void NarrativeSystem::Next() {
    if (!ModalClosedThisFrame())
        _save.frame.reset();
}

// Handing the key over empties it, so one transition is played once.
std::string NarrativeSystem::ConsumeVisitorTransition() {
    return std::exchange(_visitorTransitionKey, {});
}

void NarrativeSystem::PresentPause() try {
    RefreshAudioContext();
    if (_dayTransitionPending || PlayerBuildPanel::IsChoosing())
        return;

    // The first match wins, so the order is a ranking: a pending die goes before the settlement
    // checks, a pending route before the commission and the settlement. A stage without a branch
    // ends at the preparation screen.
    if (Stage().starts_with(NarrativeStage::EndingPrefix)) {
        OpenEndingPresentation();
    } else if (Run().pendingDice) {
        RestorePendingDice();
    } else if (Stage() == NarrativeStage::SettlementChecks) {
        ResolveDayChecks();
    } else if (_save.pendingRoute) {
        OpenPendingRoute();
    } else if (Stage() == NarrativeStage::Commission) {
        OpenCommission();
    } else if (Stage() == NarrativeStage::Settlement) {
        CloseTalk();
        Screens::Open<DailySettlementPanel>(_save.settlement.value_or(SettlementData()));
    } else {
        CloseTalk();
        if (PreparationPanel* preparation = Screens::Open<PreparationPanel>())
            preparation->SetReceptionAvailable(true);
    }
} catch (...) {
    LeaveUnreadableSave();
    throw;
}

void NarrativeSystem::OpenEndingPresentation() {
    Screens::Close<CharacterArchivePanel>();
    // The talk screen stays open behind the ending picture; the other ending stages close it.
    if (Stage() != NarrativeStage::EndingCG)
        Screens::Close<TalkPanel>();
    Screens::Open<EndingPresentationPanel>();
}

void NarrativeSystem::RestorePendingDice() {
    // Held by value, because the callback needs the check later, when the run's pending die may
    // have changed.
    const CheckPresentationPtr check = Run().pendingDice;
    if (!check || DiceCheckPanel::IsShowing())
        return;
    if (check->context == CheckPresentation::SettlementContext)
        ResolveDayChecks();
    else if (check->context == CheckPresentation::NarrativeContext)
        D20Service::Show(check, WhileAlive(this, [this, check](CheckResult) { ReplayWithResult(check); }));
}

// The step that asked for the check runs again, and this time finds its result.
void NarrativeSystem::ReplayWithResult(const CheckPresentationPtr& check) {
    // The confirmed mark lets GetFrame past its dice test, and ResumePlaying clears the frame so
    // that the step is really read again.
    check->confirmed = true;
    Run().pendingDice = check;
    ResumePlaying();
    Save();
    if (TalkPanel* talk = Screens::Find<TalkPanel>())
        talk->Dialogue().StartNarrative();
}

void NarrativeSystem::SetAudioContext(const std::string& context) {
    _save.audioContext = context;
    RefreshAudioContext();
}

// The saved context is only overruled, not replaced, by preparation and the ending, so it returns
// once the stage moves on. Choosing and confirming a successor still play the saved one.
void NarrativeSystem::RefreshAudioContext() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio)
        return;
    if (IsPreparing() || Stage() == NarrativeStage::Settlement || Stage() == NarrativeStage::SettlementChecks)
        audio->SetContext("preparation");
    else if (Stage() == NarrativeStage::EndingCG || Stage() == NarrativeStage::EndingComplete)
        audio->SetContext("ending");
    else
        audio->SetContext(_save.audioContext.empty() ? "reception" : _save.audioContext);
}

} // namespace dungeon
