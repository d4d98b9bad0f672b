#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Signal.h"
#include "narrative/DialogueData.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace dungeon {

class TalkPanel;

// Feeds the talk screen and answers it. With a story it plays the narrative director's frames, one after another;
// without one it walks the dialogue file of each visitor, and leads from the last of them to the settlement.
class DialogueController : public engine::Tracked {
public:
    using Transition = std::function<std::vector<DialogueLine>(const std::string& nextKey)>;

    // Gives the lines between two visitors. It may be replaced or cleared.
    static Transition& TransitionProvider();
    static std::vector<DialogueLine> DefaultTransition(const std::string& nextKey);
    // Its listeners take over the end of one day from the controller, and are then dropped.
    static engine::Signal<DialogueController&>& OnAllVisitorsFinished();

    void Init(TalkPanel& talkPanel);
    void Dispose();
    bool IsNarrativeMode() const { return _narrativeMode; }

    // Shows the story's next frame, or the screen that the story waits for.
    void StartNarrative();
    void StartDialogue(const std::string& key);

    void OnTalkPanelComplete();
    void ShowOptions(const std::vector<DialogueOption>& options);
    // True when the choice was refused and the options stay.
    bool HandleOptionSelected(const DialogueOption& option);

    // These show their lines without typing, and go on as their names say.
    void PlayExtraLines(std::vector<DialogueLine> lines, const std::string& nextNodeId);
    void PlayTransitionThenStart(std::vector<DialogueLine> lines, const std::string& nextKey);
    void PlayReportLines(std::vector<DialogueLine> lines, std::function<void()> completed);

    // These end the wait for a screen that an option opened.
    void ContinueFromNode(const std::string& nodeId);
    void ResumeCurrentNode();

    void ContinueToSettlement() { EndDialogue(); }
    void EndDialogue();

private:
    void WaitForPresentation();
    engine::Routine StartAfterPresentation();
    void AdvanceNarrative();
    engine::Routine StartInNextFrame();
    void PlayVisitorCue(const std::string& key, const DialogueData& frame);
    bool IgnoresStoryInput() const;
    bool HandleStoryOption(const DialogueOption& option);
    bool HandleDataOption(const DialogueOption& option);
    bool SelectOption(const DialogueOption& option);

    void OnDialogueLoaded(const std::optional<DialogueData>& data);
    void Play(DialogueData data);
    const DialogueNode* FindNode(const std::string& id) const;
    void PlayFromNode(std::string nodeId);
    void PlayInstantly(std::vector<DialogueLine> lines, std::string nextNodeId);
    void FinishExtraLines();
    void Show(std::vector<DialogueLine> lines, bool instant, bool autoComplete);
    void FinishVisitor();

    engine::Handle<TalkPanel> _talkPanel;
    bool _disposed = false;
    DialogueData _currentData;
    // Into the nodes of the data above. Of two nodes with one id the later counts.
    std::unordered_map<std::string, const DialogueNode*> _nodeDict;
    // The node whose options, or whose end, follow the lines on screen.
    std::string _currentStopNodeId;
    bool _waitingForExternal = false;
    // Set while the lines on screen are extra, transition or report lines, which lead to a node, to the next
    // dialogue or back to the report's caller.
    bool _playingExtraLines = false;
    std::string _pendingNextNodeId;
    std::string _pendingStartKey;
    bool _narrativeMode = false;
    bool _narrativeAdvancing = false;
    bool _waitingPresentation = false;
    std::function<void()> _extraCompleteCallback;
    // Both stop when the talk screen closes.
    engine::RoutineHandle _advance;
    engine::RoutineHandle _presentationWait;
};

} // namespace dungeon
