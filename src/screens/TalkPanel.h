#pragma once

#include "core/D20Service.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "narrative/DialogueController.h"
#include "screens/DailyHistoryView.h"
#include "screens/TalkPanelRight.h"
#include "ui/PanelBase.h"

#include <string>
#include <vector>

namespace dungeon {

class CharacterArchivePanel;
class ITypewriterEffect;
class NarrativeSystem;

// The screen of every conversation: one line at a time, with its speaker and a portrait, advanced by tapping. Its
// dialogue controller hands it a segment of lines and hears when that is over. The screen also records what it shows,
// keeps the day's transcript and hosts the character archive.
class TalkPanel : public PanelBase, public engine::ClickHandler {
public:
    // Where the portraits whose address begins with the prefix stand.
    struct PortraitLayout {
        std::string addressPrefix;
        float height = 920;
        float maxWidth = 840;
        engine::Vec2 baseline{-35, -530};
    };

    struct View {
        // Must be an ITypewriterEffect.
        engine::Handle<engine::Component> typewriterComponent;
        engine::Handle<engine::Text> speakerNameText;
        engine::Handle<engine::Image> iconImage;
        std::vector<PortraitLayout> portraitLayouts;
        engine::Handle<TalkPanelRight> talkPanelRight;
        engine::Handle<engine::Button> descriptionButton;
        engine::Handle<engine::Button> characterArchiveButton;
        engine::Handle<engine::Node> historyContainer;
        DailyHistoryView::RowTemplate historyRowTemplate;
        // Seconds between two advances, so that quick taps do not skip the text.
        float clickCooldown = 0.26f;
        // Holds the character archive.
        engine::Handle<engine::Node> leftDisplayArea;
        engine::Handle<engine::Node> RightDisplayArea;
        std::vector<DialogueLine> dialogueList;
    };

    static TalkPanel& Build(engine::Node& parent);
    explicit TalkPanel(View view);

    // Raised once for each segment.
    engine::Signal<> OnDialogueComplete;
    engine::Signal<const DialogueLine&> OnLineStart;

    DialogueController& Dialogue() { return _dialogueController; }
    ITypewriterEffect* Typewriter() const;

    // Loads a segment; its first line shows on the first advance.
    void Init(std::vector<DialogueLine> lines);
    void ResetDialogue() { ResetState(); }
    void SetInstantText(bool instant) { _instantTextMode = instant; }
    // The segment ends by itself once its last line is typed.
    void SetAutoCompleteAtEnd(bool autoComplete) { _autoCompleteAtEnd = autoComplete; }
    void MoveNext();
    const DialogueLine* CurrentDisplayedLine() const;
    bool IsDialogueFinished() const { return _currentIndex >= LineCount(); }
    float Progress() const;

    void ShowOptions(const std::vector<DialogueOption>& options, const TalkPanelRight::Selection& onSelected);
    void ClearOptions();
    // A choice gets its record id before the story moves on, and is recorded once it was accepted.
    DialogueLine PreparePlayerChoice(const std::string& text);
    void RecordPlayerChoice(const std::string& text, DialogueLine line);
    void RecordPlayerChoice(const std::string& text) { RecordPlayerChoice(text, PreparePlayerChoice(text)); }
    void ShowCheckAnnotation(const D20Service::Presentation& check);

    void CaptureDisplayedHistory();
    void RestoreHistoryDisplay();
    void CheckDayChangedAndClear();
    void PrepareBusinessDay();

    void PrepareVisitorPortrait(const std::string& address);
    bool IsPortraitLoading() const { return _portraitLoading; }
    static std::string GetIllustrationName(int adventurerId);

    void ToggleCharacterArchive();
    void OpenArchive(int adventurerId, int tab);

    void OnInit() override;
    void OnOpen(const std::any& data) override;
    void OnDestroy() override;
    void OnClick(const engine::Pointer& pointer) override;

protected:
    void OnUpdate() override;

private:
    static constexpr double Never = -999;

    int LineCount() const { return static_cast<int>(_dialogueList.size()); }
    // The director, while the lines are the story's.
    NarrativeSystem* Story() const;
    bool CheckReferences() const;
    void ResetState();
    void EmbedArchive();
    void OnVisitorChanged(int adventurerId);
    bool IsCoolingDown(double since) const;

    void PlayCurrentLine();
    engine::Routine AutoComplete();
    void CompleteDialogue();
    void ClearLine();
    void StampRecord(DialogueLine& line, const std::string& suffix, const std::string& idWithoutStory) const;
    void RecordShownLine();
    void WriteModelIfNeeded(int index);
    void AddToHistory(DialogueLine& line, const std::string& suffix, const std::string& archiveText);

    void UpdateBackgroundImage(const std::string& address);
    void LoadIconAsync(const std::string& address);
    void ShowPortrait(const std::string& address, engine::SpritePtr sprite);
    void ApplyPortraitLayout(const std::string& address, const engine::Sprite& sprite);

    View _view;
    DialogueController _dialogueController;
    DailyHistoryView _historyView;
    engine::Handle<CharacterArchivePanel> _archivePanel;

    std::vector<DialogueLine> _dialogueList;
    // The next line to play; the one on screen is the one before.
    int _currentIndex = 0;
    // The last line of the segment that went into the history model.
    int _lastModelIndex = -1;
    bool _isInitialized = false;
    bool _segmentCompleted = false;
    // The segment was to begin while an overlay was up.
    bool _startPending = false;
    bool _instantTextMode = false;
    bool _autoCompleteAtEnd = false;
    engine::RoutineHandle _autoComplete;
    double _lastAdvanceTime = Never;
    double _lastPointerAdvanceTime = Never;

    std::string _currentSpeaker;
    std::string _currentIcon;
    int _portraitRequest = 0;
    bool _portraitLoading = false;
};

} // namespace dungeon
