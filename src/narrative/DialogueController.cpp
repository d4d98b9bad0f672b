/*
 * Drives the talk screen in two modes that share one completion signal and one option path. In
 * story mode StartNarrative asks the director for a frame, Play shows its lines, and the end of
 * the lines or a choice leads through AdvanceNarrative to the next frame. In data mode
 * StartDialogue loads a file, PlayFromNode walks its nodes up to the next options, and
 * FinishVisitor moves on to the next visitor or the end of the day. Init must connect a panel
 * before either mode can start, and after Dispose the entry points that check for it do nothing.
 */
#include "narrative/DialogueController.h"

#include "core/DailyCommissionSystem.h"
#include "core/DailyIncomeCalculator.h"
#include "core/SystemManager.h"
#include "core/VisitSystem.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "narrative/DialogueCallbackRegistry.h"
#include "narrative/DialogueLoader.h"
#include "narrative/NarrativeSystem.h"
#include "narrative/Screens.h"
#include "screens/CharacterArchivePanel.h"
#include "screens/DailySettlementPanel.h"
#include "screens/TalkPanel.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/PresentationEffects.h"
#include "ui/ScreenFader.h"

#include <set>

namespace dungeon {

using namespace engine;

namespace {

// These stand in `_pendingNextNodeId` where a node id would, and FinishExtraLines tests for them
// first. No node may therefore use either text as its id.
constexpr const char* StartNext = "__START_NEXT__";
constexpr const char* ReportDone = "__REPORT_DONE__";

// Held in process state rather than in a controller, so a replaced transition or a connected
// listener stays in place when the controller is exchanged for another.
struct Hooks {
    DialogueController::Transition transition = DialogueController::DefaultTransition;
    Signal<DialogueController&> allVisitorsFinished;
};

// Dereferences the handle untested, so a narrative system must exist. In this controller only the
// story paths come here.
NarrativeSystem& Narrative() {
    return *Handle<NarrativeSystem>(SystemManager::Instance().Narrative());
}

// A line without an icon takes the node's: with the node icon "a" and line icons "" and "b", the
// screen gets "a" and "b". Plain contents count only when the node has no structured lines, so the
// two are never mixed.
void AppendLines(const DialogueNode& node, std::vector<DialogueLine>& lines) {
    for (const DialogueLineData& line : node.lines)
        lines.push_back({line.icon.empty() ? node.iconName : line.icon, line.sourceId, line.speaker, line.content});
    if (node.lines.empty())
        for (const std::string& content : node.contents)
            lines.push_back({.iconName = node.iconName, .speakerName = node.speakerName, .content = content});
}

// Looks at the icons of lines only, not at a node's own icon, and gives an empty string when no
// line has one.
std::string FirstPortrait(const DialogueData& frame) {
    for (const DialogueNode& node : frame.nodes)
        for (const DialogueLineData& line : node.lines)
            if (!line.icon.empty())
                return line.icon;
    return {};
}

// The income is computed as the panel opens, not when EndDialogue asks for the fade, so the
// commission checks resolved there come first.
void OpenSettlement() {
    Screens::Open<DailySettlementPanel>(DailyIncomeCalculator::Compute());
    Log::Info("[DialogueController] 对话结束,打开结算面板");
}

} // namespace

DialogueController::Transition& DialogueController::TransitionProvider() {
    return ProcessState<Hooks>().transition;
}

Signal<DialogueController&>& DialogueController::OnAllVisitorsFinished() {
    return ProcessState<Hooks>().allVisitorsFinished;
}

std::vector<DialogueLine> DialogueController::DefaultTransition(const std::string&) {
    return {{.speakerName = Narrator, .content = "他离开了。"},
            {.speakerName = Narrator, .content = "门再次被推开，新的客人走了进来。"}};
}

void DialogueController::Init(TalkPanel& talkPanel) {
    // Drops the old connection first. Otherwise a replaced panel would go on reporting here, and
    // the same panel passed twice would be connected twice.
    if (_talkPanel)
        _talkPanel->OnDialogueComplete.Disconnect(this);
    _talkPanel = talkPanel;
    talkPanel.OnDialogueComplete.Connect(this, &DialogueController::OnTalkPanelComplete);
}

void DialogueController::Dispose() {
    // Only the first call does the work. The flag stays set for good, and late routines and loads
    // test it before they touch the panel.
    if (std::exchange(_disposed, true))
        return;
    if (_talkPanel)
        _talkPanel->OnDialogueComplete.Disconnect(this);
    _talkPanel = nullptr;
    _advance.Stop();
    _presentationWait.Stop();
}

void DialogueController::StartNarrative() {
    if (_disposed || !_talkPanel)
        return;
    // While an effect runs, nothing is asked of the director and `_narrativeAdvancing` keeps its
    // value, so input that was blocked stays blocked until the wait calls this method again.
    if (PresentationEffects::IsBusy()) {
        WaitForPresentation();
        return;
    }
    _narrativeMode = true;
    _narrativeAdvancing = false;
    _talkPanel->CheckDayChangedAndClear();

    std::optional<DialogueData> frame = Narrative().GetFrame();
    if (!frame) {
        Narrative().PresentPause();
        return;
    }

    // The director keeps a frame until it is answered, so one that must wait for a cue is simply asked for again.
    const std::string visitorCue = Narrative().ConsumeVisitorTransition();
    if (!visitorCue.empty())
        PlayVisitorCue(visitorCue, *frame);
    // The cue is tested as well as the effects, so a frame with a cue goes through the wait even
    // if the effect does not report itself busy at once. The local frame is then dropped and
    // fetched again later.
    if (!visitorCue.empty() || PresentationEffects::IsBusy())
        WaitForPresentation();
    else
        Play(std::move(*frame));
}

void DialogueController::PlayVisitorCue(const std::string& key, const DialogueData& frame) {
    // Both callbacks hold their own handle to the panel and no pointer to the controller. With the
    // panel gone, the swap does nothing and the loading test answers true, so the cue has nothing
    // left to wait for.
    const auto swapPortrait = [talk = _talkPanel, portrait = FirstPortrait(frame)] {
        if (talk)
            talk->PrepareVisitorPortrait(portrait);
    };
    PresentationEffects::PlayVisitor(key, swapPortrait,
                                     [talk = _talkPanel] { return !talk || !talk->IsPortraitLoading(); });
}

void DialogueController::WaitForPresentation() {
    // The routine stops when the talk screen is hidden, and leaves the flag behind.
    if ((_waitingPresentation && _presentationWait.IsRunning()) || _disposed || !_talkPanel)
        return;
    _waitingPresentation = true;
    _presentationWait = _talkPanel->StartRoutine(StartAfterPresentation());
}

Routine DialogueController::StartAfterPresentation() {
    // Waits at least one frame even when nothing is busy, so StartNarrative is never entered again
    // from within its own call.
    do
        co_await NextFrame();
    while (PresentationEffects::IsBusy() || GuideHelpOverlay::BlocksInput());
    // The next frame may bring a cue of its own, and with it a new wait.
    _waitingPresentation = false;
    // Cleared before StartNarrative, which may store the handle of a new wait here. Clearing it
    // afterwards would lose that one.
    _presentationWait = {};
    if (!_disposed && _talkPanel)
        StartNarrative();
}

void DialogueController::AdvanceNarrative() {
    // Blocks story input until StartNarrative gets past its busy test. The frame's delay lets
    // SelectOption record the choice and close the history commit before the next lines appear,
    // and stopping the earlier routine makes two calls in one frame lead to one start.
    _narrativeAdvancing = true;
    _advance.Stop();
    if (_talkPanel)
        _advance = _talkPanel->StartRoutine(StartInNextFrame());
}

Routine DialogueController::StartInNextFrame() {
    co_await NextFrame();
    if (!_disposed && _talkPanel)
        StartNarrative();
}

void DialogueController::StartDialogue(const std::string& key) {
    _narrativeMode = false;
    if (!_talkPanel) {
        Log::Error("[DialogueController] 未初始化或已被 Dispose，无法开始对话");
        return;
    }
    _talkPanel->CheckDayChangedAndClear();
    DialogueLoader::LoadDialogueData(key).Then(WhileAlive(this, &DialogueController::OnDialogueLoaded));
}

// The panel may have closed or the controller been disposed during the load, so both are tested
// again.
void DialogueController::OnDialogueLoaded(const std::optional<DialogueData>& data) {
    if (_disposed || !_talkPanel)
        return;
    // A visitor without a dialogue is passed over, or the day could never end.
    if (data)
        Play(*data);
    else
        FinishVisitor();
}

void DialogueController::Play(DialogueData data) {
    // The dictionary points into `_currentData.nodes`, so the data is moved in first and the
    // dictionary rebuilt from it. The nodes must not be added to or moved until the next Play.
    _currentData = std::move(data);
    _nodeDict.clear();
    for (const DialogueNode& node : _currentData.nodes)
        _nodeDict.insert_or_assign(node.id, &node);
    if (_talkPanel)
        _talkPanel->SetInstantText(false);
    PlayFromNode(_currentData.startNodeId);
}

const DialogueNode* DialogueController::FindNode(const std::string& id) const {
    const auto found = _nodeDict.find(id);
    // An empty id means "no node", even if the data holds a node whose id is empty.
    return id.empty() || found == _nodeDict.end() ? nullptr : found->second;
}

// Gathers the lines up to the next options. A link that leads nowhere, or back, ends the dialogue there.
void DialogueController::PlayFromNode(std::string nodeId) {
    std::vector<DialogueLine> lines;
    std::set<const DialogueNode*> walked;
    const DialogueNode* stop = nullptr;
    // With A leading to B and B holding options, the lines of A and B are shown together and B is
    // the stop. If B led back to A instead, the second insert of A would fail and B would be the
    // stop as well, this time without options.
    for (const DialogueNode* node = FindNode(nodeId); node && walked.insert(node).second;) {
        AppendLines(*node, lines);
        stop = node;
        node = node->options.empty() ? FindNode(node->nextNodeId) : nullptr;
    }

    _currentStopNodeId = stop ? stop->id : nodeId;
    if (!stop) {
        Log::Error("[DialogueController] 找不到停止节点：{}", nodeId);
        EndDialogue();
        return;
    }
    Show(std::move(lines), false, !stop->options.empty());
}

void DialogueController::Show(std::vector<DialogueLine> lines, bool instant, bool autoComplete) {
    if (!_talkPanel)
        return;
    _talkPanel->GetNode().SetActive(true);
    _talkPanel->ClearOptions();
    // Loading the lines resets the screen, and starts on the first portrait.
    _talkPanel->Init(std::move(lines));
    _talkPanel->SetInstantText(instant);
    _talkPanel->SetAutoCompleteAtEnd(autoComplete);
    _talkPanel->MoveNext();
}

// Story input is dropped while the next frame is on its way, while a screen opened by an option is
// awaited, or while a left overlay is open.
bool DialogueController::IgnoresStoryInput() const {
    return _narrativeAdvancing || _waitingForExternal || Screens::HasLeftOverlay();
}

void DialogueController::OnTalkPanelComplete() {
    if (_disposed || !_talkPanel)
        return;
    if (_narrativeMode) {
        if (IgnoresStoryInput())
            return;
        // A story frame is a single node: its lines, then its options.
        if (!_currentData.nodes.empty() && !_currentData.nodes.front().options.empty()) {
            ShowOptions(_currentData.nodes.front().options);
        } else {
            Narrative().Next();
            AdvanceNarrative();
        }
        return;
    }
    // Tested before the stop node, because `_currentStopNodeId` still names the node from before
    // the extra lines, whose options would otherwise be shown again.
    if (_playingExtraLines) {
        FinishExtraLines();
        return;
    }

    const DialogueNode* stop = FindNode(_currentStopNodeId);
    if (!stop)
        Log::Error("[DialogueController] 找不到节点：{}", _currentStopNodeId);
    else if (!stop->options.empty())
        ShowOptions(stop->options);
    else
        FinishVisitor();
}

void DialogueController::FinishExtraLines() {
    // The flag is cleared and each pending value taken out before anything follows, since the next
    // step may start extra lines of its own and set them anew. An empty next node ends the
    // dialogue, and so does an empty start key.
    _playingExtraLines = false;
    const std::string next = std::exchange(_pendingNextNodeId, {});
    if (next == StartNext) {
        const std::string key = std::exchange(_pendingStartKey, {});
        key.empty() ? EndDialogue() : StartDialogue(key);
    } else if (next == ReportDone) {
        if (const std::function<void()> completed = std::exchange(_extraCompleteCallback, nullptr))
            completed();
    } else if (!next.empty()) {
        PlayFromNode(next);
    } else {
        EndDialogue();
    }
}

void DialogueController::ShowOptions(const std::vector<DialogueOption>& options) {
    if (_talkPanel)
        _talkPanel->ShowOptions(options, [self = Handle<DialogueController>(this)](const DialogueOption& option) {
            return self && self->SelectOption(option);
        });
}

bool DialogueController::SelectOption(const DialogueOption& option) {
    // Prepared before the choice is handled, because a data option may have put the next lines on
    // screen by the time it returns. A refused choice is not recorded.
    const DialogueLine record = _talkPanel->PreparePlayerChoice(option.text);
    const auto select = [&] {
        const bool refused = HandleOptionSelected(option);
        if (!refused)
            _talkPanel->RecordPlayerChoice(option.text, record);
        return refused;
    };
    if (!_narrativeMode)
        return select();

    // A save that the choice asks for waits until the choice is in the history.
    Narrative().BeginChoiceHistoryCommit();
    try {
        const bool refused = select();
        Narrative().EndChoiceHistoryCommit();
        return refused;
    } catch (...) {
        // The commit is closed on every way out, a refusal and an exception included, so it never
        // stays open after a choice.
        Narrative().EndChoiceHistoryCommit();
        throw;
    }
}

bool DialogueController::HandleOptionSelected(const DialogueOption& option) {
    return _narrativeMode ? HandleStoryOption(option) : HandleDataOption(option);
}

bool DialogueController::HandleStoryOption(const DialogueOption& option) {
    if (IgnoresStoryInput())
        return true;
    const std::optional<DialogueOptionResult> result = DialogueCallbackRegistry::TryInvoke(option.callbackKey, option);
    // When a handler answers, only its `cancelJump` decides and Choose is not called here. Without
    // a handler the director decides. The target node and extra lines of the result have no effect
    // in a story.
    if (result ? result->cancelJump : !Narrative().Choose(option))
        return true;

    if (result && result->waitForExternal)
        _waitingForExternal = true;
    else
        AdvanceNarrative();
    return false;
}

bool DialogueController::HandleDataOption(const DialogueOption& option) {
    const DialogueOptionResult result =
        DialogueCallbackRegistry::TryInvoke(option.callbackKey, option).value_or(DialogueOptionResult());
    // The handler's target wins over the option's. Extra lines come before waiting, and waiting
    // before refusal: with the option's target "n2" and a result of two lines and the target "n5",
    // the lines play and then "n5" follows, even if `cancelJump` is set.
    const std::string next = result.targetNodeId.empty() ? option.targetNodeId : result.targetNodeId;
    if (!result.extraLines.empty())
        PlayExtraLines(result.extraLines, next);
    else if (result.waitForExternal)
        _waitingForExternal = true;
    else if (result.cancelJump)
        return true;
    else
        PlayFromNode(next);
    return false;
}

void DialogueController::PlayInstantly(std::vector<DialogueLine> lines, std::string nextNodeId) {
    _playingExtraLines = true;
    _pendingNextNodeId = std::move(nextNodeId);
    Show(std::move(lines), true, false);
}

void DialogueController::PlayExtraLines(std::vector<DialogueLine> lines, const std::string& nextNodeId) {
    PlayInstantly(std::move(lines), nextNodeId);
}

void DialogueController::PlayTransitionThenStart(std::vector<DialogueLine> lines, const std::string& nextKey) {
    // The key needs a field of its own, since StartNext takes the place of the next node id.
    _pendingStartKey = nextKey;
    PlayInstantly(std::move(lines), StartNext);
}

void DialogueController::PlayReportLines(std::vector<DialogueLine> lines, std::function<void()> completed) {
    // Without lines there is nothing to finish on screen, so the caller is answered at once.
    if (lines.empty()) {
        if (completed)
            completed();
        return;
    }
    _extraCompleteCallback = std::move(completed);
    PlayInstantly(std::move(lines), ReportDone);
}

void DialogueController::ContinueFromNode(const std::string& nodeId) {
    // Acts only while a wait is open, and closes it, so a second or stray call cannot restart the
    // dialogue.
    if (std::exchange(_waitingForExternal, false))
        PlayFromNode(nodeId);
}

void DialogueController::ResumeCurrentNode() {
    if (!_narrativeMode) {
        // Replays the stop node alone, not the nodes that led to it: after A and B were shown
        // together, only the lines of B return, followed by its options.
        ContinueFromNode(_currentStopNodeId);
        return;
    }
    _waitingForExternal = false;
    AdvanceNarrative();
}

void DialogueController::FinishVisitor() {
    VisitSystem& visits = *SystemManager::Instance().VisitSystem();
    // A next visitor with an empty key counts as none. A cleared provider, or one that gives no
    // lines, starts the next dialogue without a transition.
    const std::string nextKey = visits.OnVisitorFinished() ? visits.GetCurrentDialogueKey() : std::string();
    if (!nextKey.empty()) {
        std::vector<DialogueLine> lines;
        if (TransitionProvider())
            lines = TransitionProvider()(nextKey);
        if (lines.empty())
            StartDialogue(nextKey);
        else
            PlayTransitionThenStart(std::move(lines), nextKey);
    } else if (OnAllVisitorsFinished().HasListeners()) {
        // The signal is emptied before it is raised, so a listener that connects during the call
        // is kept for the next time.
        std::exchange(OnAllVisitorsFinished(), {}).Raise(*this);
    } else {
        EndDialogue();
    }
}

void DialogueController::EndDialogue() {
    constexpr float FadeSeconds = 2;
    // Without a story the reception ends here every day, while the debrief that rolls the battles plays only once in
    // a scene. Those that it rolled are not rolled again.
    const SystemManager& systems = SystemManager::Instance();
    if (!systems.IsStoryMode())
        if (DailyCommissionSystem* commissions = systems.DailyCommission())
            commissions->ResolveAllChecks();
    Screens::Close<CharacterArchivePanel>();
    Screens::Close<TalkPanel>();
    // The fade is given a free function, so the settlement opens even if the controller is gone by
    // then. Without a fader it opens at once.
    if (ScreenFader* fader = ScreenFader::Instance())
        fader->FadeToBlack(FadeSeconds, OpenSettlement);
    else
        OpenSettlement();
}

} // namespace dungeon
