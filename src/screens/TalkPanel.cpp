/*
 * Plays a conversation line by line. Init takes in a segment, and MoveNext, called by taps, by the
 * controller or by a pending start, either finishes the line being typed, plays the next one or
 * ends the segment. _currentIndex carries the state: it names the next line to play, so the line
 * on screen is the one before it. A line is recorded when the flow leaves it, in the shared
 * history model and in the day's transcript. Portraits load on the side and are matched by request
 * number, so that a late one cannot replace a newer one.
 */
#include "screens/TalkPanel.h"

#include "audio/AudioManager.h"
#include "board/TouchDragOverlay.h"
#include "core/ConfigDatabase.h"
#include "core/Events.h"
#include "core/RunState.h"
#include "core/RunStateManager.h"
#include "core/SystemManager.h"
#include "core/VisitSystem.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "narrative/DialogueHistoryModel.h"
#include "narrative/NarrativeSystem.h"
#include "narrative/Screens.h"
#include "screens/CharacterArchivePanel.h"
#include "screens/DialogueHistoryPanel.h"
#include "screens/ITypewriterEffect.h"
#include "ui/SpriteLoader.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;

namespace {

// Without a run the day is -1, and lines stamped then carry that as their business day.
int CurrentDay() {
    const auto& run = RunStateManager::Instance().run;
    return run ? run->currentDay : -1;
}

int CurrentVisitor() {
    const VisitSystem* visits = SystemManager::Instance().VisitSystem();
    return visits ? visits->CurrentVisitorId() : VisitSystem::NoVisitor;
}

// Init and WriteModelIfNeeded both build the suffix here, so the story gets the same one when a
// record is prepared and when it is displayed.
std::string LineSuffix(int index) {
    return "line:" + std::to_string(index);
}

} // namespace

// The history view is built from _view because the parameter has been moved from by then. This
// relies on _view being declared before _historyView.
TalkPanel::TalkPanel(View view)
    : _view(std::move(view)), _historyView(_view.historyContainer, _view.historyRowTemplate) {}

void TalkPanel::OnInit() {
    _dialogueController.Init(*this);
    if (_view.descriptionButton)
        _view.descriptionButton->clicked.Connect(this, [] { Screens::Open<DialogueHistoryPanel>(); });
    else
        Log::Error("[TalkPanel] DescriptionButton 未赋值!");
    if (_view.characterArchiveButton)
        _view.characterArchiveButton->clicked.Connect(this, &TalkPanel::ToggleCharacterArchive);
    else
        Log::Error("[TalkPanel] CharacterArchiveButton 未赋值!");

    // Lines that came with the view load only when no segment was loaded before them, so they
    // cannot replace one.
    if (!_view.dialogueList.empty() && !_isInitialized)
        Log::Guarded([this] { Init(_view.dialogueList); });
    EmbedArchive();
    TodayVisitorsReadyEvent::Register(this, [this](const std::vector<int>&) { CheckDayChangedAndClear(); });
}

// The screen may be created before the systems are, and they are made anew with every scene.
void TalkPanel::OnOpen(const std::any& data) {
    PanelBase::OnOpen(data);
    if (VisitSystem* visits = SystemManager::Instance().VisitSystem()) {
        // Disconnecting first keeps a reopened screen at one connection, so a change of visitor
        // does not refresh the archive twice.
        visits->OnCurrentVisitorChanged.Disconnect(this);
        visits->OnCurrentVisitorChanged.Connect(this, &TalkPanel::OnVisitorChanged);
    }
}

void TalkPanel::OnDestroy() {
    _dialogueController.Dispose();
    PanelBase::OnDestroy();
    _autoComplete.Stop();
    OnDialogueComplete.Clear();
    OnLineStart.Clear();
}

// Null when the component is unset or lacks the interface. MoveNext and the methods behind it use
// the result unchecked, relying on _isInitialized, which Init sets only after CheckReferences.
ITypewriterEffect* TalkPanel::Typewriter() const {
    return dynamic_cast<ITypewriterEffect*>(_view.typewriterComponent.Get());
}

// Null both for lines from outside the story and when there is no director; callers treat the two
// alike.
NarrativeSystem* TalkPanel::Story() const {
    return _dialogueController.IsNarrativeMode() ? SystemManager::Instance().Narrative() : nullptr;
}

bool TalkPanel::CheckReferences() const {
    if (const Component* typewriter = _view.typewriterComponent; !typewriter)
        Log::Error("[TalkPanel] Typewriter 组件引用未赋值!");
    else if (!Typewriter())
        Log::Error("[TalkPanel] 挂载的 {} 未实现 ITypewriterEffect!", ClassName(typeid(*typewriter)));
    else if (!_view.speakerNameText)
        Log::Error("[TalkPanel] SpeakerNameText 引用未赋值!");
    else
        return true;
    return false;
}

// When a reference is missing, the previous segment stays as it was. Otherwise the records are
// stamped before anything can be shown.
void TalkPanel::Init(std::vector<DialogueLine> lines) {
    if (!CheckReferences())
        return;
    _dialogueList = std::move(lines);
    // A new id for each load keeps records apart: the third lines of two loads become "legacy:A:2"
    // and "legacy:B:2".
    const std::string segment = Story() ? std::string() : Random::NewId();
    for (int index = 0; index < LineCount(); ++index)
        StampRecord(_dialogueList[index], LineSuffix(index), fmt::format("legacy:{}:{}", segment, index));

    ResetState();
    if (!_dialogueList.empty())
        UpdateBackgroundImage(_dialogueList.front().iconName);
    _isInitialized = true;
}

void TalkPanel::StampRecord(DialogueLine& line, const std::string& suffix, const std::string& idWithoutStory) const {
    if (const NarrativeSystem* story = Story()) {
        story->PrepareHistoryRecord(line, suffix);
    } else if (line.recordId.empty()) {
        // An id that is already there is kept, together with its day.
        line.recordId = idWithoutStory;
        line.businessDay = CurrentDay();
    }
}

// Returns to the start of the segment but keeps its lines, so ResetDialogue can play them again.
// With _lastAdvanceTime at Never, the first advance does not have to wait.
void TalkPanel::ResetState() {
    _autoComplete.Stop();
    _currentIndex = 0;
    _lastModelIndex = -1;
    _historyView.ForgetSegment();
    _segmentCompleted = _startPending = false;
    _lastAdvanceTime = Never;
    // Must go along with ClearLine: PlayCurrentLine writes the name only when it changes, so a
    // remembered speaker would leave the emptied label blank.
    _currentSpeaker.clear();
    _currentIcon.clear();
    ClearLine();
}

void TalkPanel::ClearLine() {
    if (ITypewriterEffect* typewriter = Typewriter())
        typewriter->Clear();
    if (_view.speakerNameText)
        _view.speakerNameText->text.clear();
}

void TalkPanel::OnUpdate() {
    if (_startPending)
        MoveNext();
}

void TalkPanel::OnClick(const Pointer& pointer) {
    // leftDisplayArea needs no check of its own, since _archivePanel is only ever found through
    // it.
    const bool onArchive = _archivePanel && _archivePanel->IsOpen() && _view.leftDisplayArea->IsActive() &&
                           _archivePanel->GetNode().ContainsScreenPoint(pointer->position);
    if (pointer->dragging || TouchDragOverlay::IsDragging() || NarrativeSystem::ModalClosedThisFrame() || onArchive ||
        Screens::HasLeftOverlay() || IsCoolingDown(_lastPointerAdvanceTime))
        return;
    // MoveNext applies no cooldown while a line is typing, so this separate timer is what keeps a
    // quick second tap from skipping the text.
    _lastPointerAdvanceTime = Time::Real();
    MoveNext();
}

// The small allowance lets a wait of exactly the cooldown pass even when the subtraction comes out
// a trace too short.
bool TalkPanel::IsCoolingDown(double since) const {
    constexpr double Rounding = 1e-6;
    return Time::Real() - since < _view.clickCooldown - Rounding;
}

void TalkPanel::MoveNext() {
    if (!_isInitialized)
        return;
    // A first line is not lost to an overlay: the player would be left with an empty box.
    const bool blocked = Screens::HasLeftOverlay();
    // Worked out anew on each call, so the call that gets through also clears the request.
    // OnUpdate repeats the call each frame until then.
    _startPending = blocked && _currentIndex == 0 && !_segmentCompleted;
    if (blocked)
        return;

    // Finishing the typing leaves _currentIndex alone, so it takes one more call to reach the next
    // line.
    if (Typewriter()->IsTyping()) {
        Typewriter()->Skip();
    } else if (IsCoolingDown(_lastAdvanceTime)) {
        return;
    } else if (IsDialogueFinished()) {
        // The segment ends on the call after its last line: with three lines, the fourth advance
        // ends it. An empty segment ends on the first.
        CompleteDialogue();
        return;
    } else {
        PlayCurrentLine();
    }
    _lastAdvanceTime = Time::Real();
}

void TalkPanel::PlayCurrentLine() {
    // Records the previous line while _currentIndex still points just past it. Before the first
    // line there is nothing to record.
    RecordShownLine();
    // A copy, so that it stays valid even if something called below replaces _dialogueList.
    const DialogueLine line = _dialogueList.at(_currentIndex);
    if (NarrativeSystem* story = Story())
        story->ApplyAudioLine(line.sourceId);
    UpdateBackgroundImage(line.iconName);
    if (std::exchange(_currentSpeaker, line.speakerName) != line.speakerName)
        _view.speakerNameText->text = line.speakerName;
    OnLineStart.Raise(line);

    Typewriter()->Play(line.content);
    if (_instantTextMode)
        Typewriter()->Skip();

    ++_currentIndex;
    // The index has already moved on, so finished means that the line just started is the last
    // one.
    if (IsDialogueFinished() && _autoCompleteAtEnd) {
        _autoComplete.Stop();
        _autoComplete = StartRoutine(AutoComplete());
    }
}

Routine TalkPanel::AutoComplete() {
    // Waits at least one frame, so the segment never ends inside the call that started its last
    // line. If a tap ends it first, CompleteDialogue finds its flag set and does nothing.
    do
        co_await NextFrame();
    while (Typewriter()->IsTyping() || Screens::HasLeftOverlay());
    CompleteDialogue();
}

void TalkPanel::CompleteDialogue() {
    // The flag is set before the signal is raised, so a handler that calls back in cannot raise it
    // again.
    if (std::exchange(_segmentCompleted, true))
        return;
    // No later line will record the last one. It has to happen before the signal, whose handlers
    // may load a new segment.
    RecordShownLine();
    OnDialogueComplete.Raise();
}

// The pointer goes into _dialogueList and is good only until Init replaces the list.
const DialogueLine* TalkPanel::CurrentDisplayedLine() const {
    return _currentIndex > 0 && _currentIndex <= LineCount() ? &_dialogueList[_currentIndex - 1] : nullptr;
}

// Counts the lines started: with the second of four on screen it gives 0.5.
float TalkPanel::Progress() const {
    return _dialogueList.empty() ? 0 : Clamp01(static_cast<float>(_currentIndex) / static_cast<float>(LineCount()));
}

void TalkPanel::RecordShownLine() {
    const DialogueLine* line = CurrentDisplayedLine();
    if (!line)
        return;
    // The same line can come here twice, as when a choice follows the last line and the segment
    // then completes; the model takes it once.
    WriteModelIfNeeded(_currentIndex - 1);
    _historyView.AppendSegmentLine(*line, _currentIndex - 1);
}

// Writes to the model only. The transcript gets the line later, through RecordShownLine.
void TalkPanel::CaptureDisplayedHistory() {
    if (_isInitialized && CurrentDisplayedLine())
        WriteModelIfNeeded(_currentIndex - 1);
}

void TalkPanel::WriteModelIfNeeded(int index) {
    // Remembering one index is enough, because indices only rise until ResetState. The range is
    // tested first, so a bad index does not overwrite it.
    if (index >= 0 && index < LineCount() && std::exchange(_lastModelIndex, index) != index)
        AddToHistory(_dialogueList[index], LineSuffix(index), {});
}

void TalkPanel::AddToHistory(DialogueLine& line, const std::string& suffix, const std::string& archiveText) {
    DialogueHistoryModel::Initialize();
    // With a story, the line reaches the model only if RecordDisplayed agrees; without one it is
    // added directly.
    if (NarrativeSystem* story = Story(); !story || story->RecordDisplayed(line, suffix, archiveText))
        DialogueHistoryModel::Instance()->Add(line);
}

void TalkPanel::ShowOptions(const std::vector<DialogueOption>& options, const TalkPanelRight::Selection& onSelected) {
    if (_view.talkPanelRight)
        _view.talkPanelRight->ShowOptions(options, onSelected);
    else
        Log::Error("[TalkPanel] TalkPanelRight 未赋值");
}

void TalkPanel::ClearOptions() {
    if (_view.talkPanelRight)
        _view.talkPanelRight->ClearOptions();
}

DialogueLine TalkPanel::PreparePlayerChoice(const std::string& text) {
    // By the time the choice is recorded, the line on screen may be the reply to it.
    RecordShownLine();
    DialogueLine line = DialogueLine::OfChoice(text);
    // StampRecord ignores the id in story mode, hence the empty one. Elsewhere a new id keeps two
    // choices of the same text apart.
    StampRecord(line, "choice:" + text, Story() ? std::string() : "choice:" + Random::NewId());
    return line;
}

void TalkPanel::RecordPlayerChoice(const std::string& text, DialogueLine line) {
    AudioManager::Play("click");
    // The suffix has to match the one PreparePlayerChoice stamped.
    AddToHistory(line, "choice:" + text, text);
    _historyView.AppendRecord(line);
}

// Shown outside the segment: _currentIndex does not move, so the next advance goes on with the
// line that was due.
void TalkPanel::ShowCheckAnnotation(const D20Service::Presentation& check) {
    if (check.storyText.empty() || !CheckReferences())
        return;
    _view.speakerNameText->text = check.storySpeaker;
    Typewriter()->Play(check.storyText + "\n" + check.annotation);
    Typewriter()->Skip();
}

void TalkPanel::RestoreHistoryDisplay() {
    _historyView.RestoreDay(CurrentDay());
}

void TalkPanel::CheckDayChangedAndClear() {
    if (_historyView.CurrentDay() != CurrentDay())
        RestoreHistoryDisplay();
}

void TalkPanel::PrepareBusinessDay() {
    _autoComplete.Stop();
    ClearOptions();
    ClearLine();
    _currentSpeaker.clear();
    // UpdateBackgroundImage ignores an address that is already current, so without this the same
    // portrait could not load again after being removed.
    _currentIcon.clear();
    // A portrait of the day before that is still loading must not come back.
    ++_portraitRequest;
    ShowPortrait({}, nullptr);
    CheckDayChangedAndClear();
}

// If the first line names the same address, UpdateBackgroundImage finds it current and does not
// load it again.
void TalkPanel::PrepareVisitorPortrait(const std::string& address) {
    ClearOptions();
    ClearLine();
    UpdateBackgroundImage(address);
}

void TalkPanel::UpdateBackgroundImage(const std::string& address) {
    if (!address.empty() && std::exchange(_currentIcon, address) != address)
        LoadIconAsync(address);
}

void TalkPanel::LoadIconAsync(const std::string& address) {
    // If A is request 4 and B is request 5, a late A no longer matches and is dropped. A blank
    // portrait also takes a number, which retires a load still under way.
    const int request = ++_portraitRequest;
    if (address == BlankPortrait) {
        ShowPortrait(address, nullptr);
        return;
    }
    // Set before the load starts, so that a callback that runs at once is not overwritten.
    _portraitLoading = true;
    SpriteLoader::LoadAsync(address).Then(WhileAlive(this, [this, request, address](const SpritePtr& sprite) {
        if (request == _portraitRequest)
            ShowPortrait(address, sprite);
    }));
}

void TalkPanel::ShowPortrait(const std::string& address, SpritePtr sprite) {
    // Cleared before the early return, or IsPortraitLoading could stay true after a sprite was
    // turned down.
    _portraitLoading = false;
    if (!_view.iconImage || (sprite && !_currentIcon.empty() && _currentIcon != address))
        return;
    if (sprite)
        ApplyPortraitLayout(address, *sprite);
    Widgets::ShowSprite(*_view.iconImage, std::move(sprite));
}

void TalkPanel::ApplyPortraitLayout(const std::string& address, const Sprite& sprite) {
    // The first match wins, so a longer prefix has to stand before a shorter one that it begins
    // with. Empty prefixes are passed over because they would match every address.
    const auto layout = std::ranges::find_if(_view.portraitLayouts, [&address](const PortraitLayout& entry) {
        return !entry.addressPrefix.empty() && address.starts_with(entry.addressPrefix);
    });
    if (layout == _view.portraitLayouts.end())
        return;
    const float aspect = sprite.Size().x / sprite.Size().y;
    // Keeps the proportions within both limits. With 920 and 840, a square sprite becomes 840 by
    // 840, and one half as wide as it is high becomes 460 by 920.
    const float height = std::min(layout->height, layout->maxWidth / aspect);
    _view.iconImage->GetNode().rect = {
        .pivot = Anchor::Bottom, .position = layout->baseline, .size = {aspect * height, height}};
}

std::string TalkPanel::GetIllustrationName(int adventurerId) {
    const ConfigDatabase* config = ConfigDatabase::Instance();
    const AdventurerConfig* adventurer = config ? config->Adventurers.Find(adventurerId) : nullptr;
    // Without a config, an entry or a name, adventurer 12 gives "12".
    return adventurer && !adventurer->IllustrationName.empty() ? adventurer->IllustrationName
                                                               : std::to_string(adventurerId);
}

void TalkPanel::EmbedArchive() {
    if (!_view.leftDisplayArea)
        return;
    _archivePanel = _view.leftDisplayArea->GetInChildren<CharacterArchivePanel>();
    if (!_archivePanel)
        Log::Warning("[TalkPanel] leftDisplayArea 下找不到 CharacterArchivePanel");
    else if (UIManager* manager = UIManager::Instance())
        manager->RegisterEmbedded(*_archivePanel, *_view.leftDisplayArea);
    _view.leftDisplayArea->SetActive(false);
}

void TalkPanel::ToggleCharacterArchive() {
    if (!_view.leftDisplayArea) {
        Log::Warning("[TalkPanel] leftDisplayArea 未赋值");
        return;
    }
    // Both are tested because the panel may count as open while the area around it is hidden; a
    // press then opens it again.
    if (!_archivePanel || (_archivePanel->IsOpen() && _view.leftDisplayArea->IsActive())) {
        Screens::Close<CharacterArchivePanel>();
        return;
    }
    if (CurrentVisitor() >= 0)
        OpenArchive(CurrentVisitor(), _archivePanel->CurrentTab());
    else
        Log::Warning("[TalkPanel] 当前没有访客，无法刷新档案");
}

void TalkPanel::OpenArchive(int adventurerId, int tab) {
    if (!_archivePanel)
        return;
    Screens::Open<CharacterArchivePanel>();
    _archivePanel->Refresh(adventurerId);
    _archivePanel->SelectTab(tab);
    // Drawn once more as a whole, now on the chosen tab.
    _archivePanel->Refresh(adventurerId);
}

void TalkPanel::OnVisitorChanged(int adventurerId) {
    // A closed archive can be left alone, since OpenArchive refreshes it.
    if (_archivePanel && _archivePanel->IsOpen() && adventurerId > 0)
        _archivePanel->Refresh(adventurerId);
}

} // namespace dungeon
