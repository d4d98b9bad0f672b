/*
 * Lets the player pick a type or a thought, or shows the character as it stands; OnOpen settles
 * which of these it is until the next opening. A click on an option only changes a pending index
 * and redraws. The run itself changes when Confirm or CommitThought passes CanCommit and the
 * narrative system accepts the choice, after which Finish closes the panel and calls the callback
 * given to OnOpen. Redraw rebuilds the shown view from the run state and the pending indices, so
 * it can be repeated without harm.
 */
#include "screens/PlayerBuildPanel.h"

#include "board/BackpackBoard.h"
#include "board/PreparationPanel.h"
#include "board/ShopPanel.h"
#include "core/Events.h"
#include "core/RunStateManager.h"
#include "core/SystemManager.h"
#include "engine/ProcessState.h"
#include "engine/storage/Record.h"
#include "engine/storage/Resources.h"
#include "engine/widgets/Focus.h"
#include "narrative/NarrativeSystem.h"
#include "screens/BackpackPanel.h"
#include "screens/HUDPanel.h"
#include "screens/TalkPanel.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/PresentationEffects.h"
#include "ui/ToastManager.h"
#include "ui/UIHoverHint.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

#include <fmt/core.h>

using namespace engine;

namespace dungeon {
namespace {

constexpr int NoChoice = -1;

NarrativeSystem* Narrative() {
    return SystemManager::Instance().Narrative();
}

const PlayerBuildState& Player() {
    return RunStateManager::Instance().Run().player;
}

// Both Choose and CanCommit ask this, so neither a pick nor a commit goes through while an effect
// plays or the help overlay holds the input.
bool IsSelectionBlocked() {
    return PresentationEffects::IsBusy() || GuideHelpOverlay::BlocksInput();
}

// Runs Create on a throwaway state with no thought, so the figures need no table of their own here
// and the run's player stays untouched.
std::string StartingAttributes(int aptitude) {
    PlayerBuildState fresh;
    fresh.Create(aptitude, NoChoice);
    return fmt::format("感知{}　学识{}　精神力{}", fresh.perception, fresh.knowledge, fresh.willpower);
}

void Show(const Component* part, bool shown) {
    if (part)
        part->GetNode().SetActive(shown);
}

// A mark that is a picture comes and goes; one that is only text stays and changes its sign.
void Mark(const Node& option, bool chosen) {
    if (Node* rim = option.FindChild("Rim"))
        rim->SetActive(chosen);
    Node* mark = option.FindChild("Selected");
    if (!mark)
        return;
    mark->SetActive(chosen || !mark->Get<Image>());
    if (auto* sign = mark->Get<Text>())
        sign->text = chosen ? "●" : "○";
}

// Outline and ground are switched off, which leaves the mark and the button colours to show the
// choice. Normal and selected share one colour, so the selected state alone never makes an option
// look chosen.
void Tint(Button& option, bool chosen) {
    const Node& node = option.GetNode();
    if (auto* outline = node.Get<Outline>())
        outline->SetEnabled(false);
    if (auto* ground = node.Get<Image>())
        ground->color = Color::Clear();
    Mark(node, chosen);
    option.colors.normal = option.colors.selected = chosen ? Color{1, 0.91f, 0.71f} : Color::White();
    option.colors.highlighted = {1, 0.94f, 0.8f};
    option.colors.pressed = {0.78f, 0.7f, 0.54f};
    option.colors.disabled = {0.45f, 0.43f, 0.4f};
}

Navigation Links(Control* left, Control* right, Control* up, Control* down) {
    return {Navigation::Mode::Explicit, left, right, up, down};
}

} // namespace

PlayerBuildPanel::PlayerBuildPanel(View view) : _view(std::move(view)) {}

bool PlayerBuildPanel::IsShowing() {
    return UIManager::Showing<PlayerBuildPanel>() != nullptr;
}

// False both when the panel is not showing and when it shows only the status.
bool PlayerBuildPanel::IsChoosing() {
    const PlayerBuildPanel* panel = UIManager::Showing<PlayerBuildPanel>();
    return panel && panel->_choosing;
}

// Parsed once and then kept for the process. The text is loaded and parsed before the cache is
// filled, so a failure leaves it empty and the next call tries again.
const PlayerBuildPanel::Copy& PlayerBuildPanel::Presentation() {
    auto& copy = ProcessState<std::optional<Copy>>();
    if (copy)
        return *copy;
    const std::optional<std::string> text = Resources::LoadText("Narrative/playerPresentation");
    if (!text)
        throw std::runtime_error("缺少 Narrative/playerPresentation.json。");
    return copy.emplace(FromJson<Copy>(*text));
}

std::string PlayerBuildPanel::CurrentGuideTopic() const {
    if (!_choosing)
        return "player_status";
    return _creating ? "player_type" : "thought";
}

void PlayerBuildPanel::OnInit() {
    for (int index = 0; index < OptionCount; ++index) {
        // Choose gets a reference to the member it must set, so one method serves both rows of
        // options.
        _view.types[index]->clicked.Connect(this, [this, index] { Choose(_aptitude, index); });
        _view.thoughts[index]->clicked.Connect(this, [this, index] { Choose(_thought, index); });
    }
    _view.confirm->clicked.Connect(this, &PlayerBuildPanel::Confirm);
    // Reads the player's thought at the time of the click, so keeping it ignores whichever option
    // is marked.
    if (_view.keep)
        _view.keep->clicked.Connect(this, [this] { CommitThought(Player().thought); });
    if (_view.none)
        _view.none->clicked.Connect(this, [this] { CommitThought(NoChoice); });
    _view.back->clicked.Connect(this, &PlayerBuildPanel::CloseSelf);
}

void PlayerBuildPanel::OnEnable() {
    TopBarRefreshEvent::Register(this, &PlayerBuildPanel::Redraw);
}

void PlayerBuildPanel::OnDisable() {
    TopBarRefreshEvent::UnRegister(this, &PlayerBuildPanel::Redraw);
}

void PlayerBuildPanel::OnOpen(const std::any& data) {
    const NarrativeSystem* narrative = Narrative();
    _created = CallbackIn(data);
    // Settled once here and not on each redraw, because the narrative's answer may change as soon
    // as a choice is accepted while the panel still has to finish as what it was opened for.
    _creating = narrative && narrative->NeedsPlayerCreation();
    // A choice needs a callback, a narrative system and something due. Opened without a callback,
    // the panel shows the status even if a thought is due.
    _choosing = _created && narrative && (_creating || narrative->NeedsThoughtSelection());
    _committed = false;
    // Forgetting the last text makes the first redraw of the details start at the top.
    _detailContent.clear();
    _aptitude = NoChoice;
    // A thought choice starts with the current thought marked; a creation starts with nothing
    // marked, which keeps the confirm button disabled.
    _thought = _creating ? NoChoice : Player().thought;

    PanelBase::OnOpen(data);
    _view.choiceRoot->SetActive(_choosing);
    _view.statusRoot->SetActive(!_choosing);
    // Nothing lies behind the creation that could take the game further.
    _view.back->GetNode().SetActive(!(_choosing && _creating));
    _hiddenVisuals.HideScreens<HUDPanel, PreparationPanel, ShopPanel, BackpackPanel, TalkPanel>();
    if (const BackpackBoard* board = BackpackBoard::Instance())
        _hiddenVisuals.Hide(*board->GetNode().Parent());

    // Must come before the focus is set, since it activates the row of options on which the focus
    // lands.
    Redraw();
    if (_choosing)
        Focus::Set(*ShownOptions()[ShownIndex()]);
    else
        _view.effectScroll->SetVerticalPosition(1);
}

// Saves on every close that has a narrative system, whether a choice was made or the status was
// merely read.
void PlayerBuildPanel::OnClose() {
    _hiddenVisuals.Restore();
    PanelBase::OnClose();
    if (NarrativeSystem* narrative = Narrative())
        narrative->Save();
}

void PlayerBuildPanel::OnRefresh(const std::any&) {
    Redraw();
}

// Covers a panel destroyed while open, which would otherwise leave the other screens hidden.
void PlayerBuildPanel::OnDestroy() {
    _hiddenVisuals.Restore();
}

// Escape does not dismiss a choice, though the back button can still leave a thought choice, and
// then the callback is not called. The result is true in either case.
bool PlayerBuildPanel::OnEscapePressed() {
    if (!_choosing)
        CloseSelf();
    return true;
}

void PlayerBuildPanel::Redraw() {
    if (!IsOpen())
        return;
    if (_choosing)
        RedrawChoice();
    else
        RedrawStatus();
}

void PlayerBuildPanel::RedrawChoice() {
    for (int index = 0; index < OptionCount; ++index) {
        _view.types[index]->GetNode().SetActive(_creating);
        _view.thoughts[index]->GetNode().SetActive(!_creating);
        // No index equals NoChoice, so nothing is marked until the player picks.
        Tint(*_view.types[index], index == _aptitude);
        Tint(*_view.thoughts[index], index == _thought);
        if (_view.typeValues[index])
            _view.typeValues[index]->text = StartingAttributes(index);
    }

    const Copy& copy = Presentation();
    // Until a thought has been confirmed there is none to keep, so this also hides the keep button
    // below.
    const bool firstThought = Player().thoughtConfirmedPhase <= 0;
    _view.choiceTitle->text = _creating ? copy.typeTitle : firstThought ? copy.thoughtTitle : copy.phaseTitle;
    _view.intro->text = _creating ? copy.typeIntro : firstThought ? copy.thoughtIntro : copy.phaseIntro;
    Show(_view.intro, true);
    Show(_view.summary, false);

    Show(_view.keep, !_creating && !firstThought);
    Show(_view.none, !_creating);
    // Which actions are shown and usable must be settled before LinkControls, which leaves out the
    // others.
    _view.confirm->interactable = Chosen() >= 0;
    Widgets::CaptionOf(*_view.confirm).text = _creating ? "就凭这个" : "我好像想起了这个";
    if (auto* hint = _view.confirm->GetNode().Get<UIHoverHint>())
        hint->SetEnabled(!_creating);

    RedrawDetail();
    LinkControls();
}

void PlayerBuildPanel::RedrawDetail() {
    // With nothing chosen, -1 is clamped to 0 and the first entry shows. Both lists need an entry
    // for each option, as at() throws beyond the end.
    const Entry& entry = (_creating ? Presentation().types : Presentation().thoughts).at(ShownIndex());
    const std::string text =
        _creating ? fmt::format("{}\n{}\n\n{}\n\n{}\n\n{}", entry.subtitle, StartingAttributes(ShownIndex()),
                                entry.description, entry.brief, entry.selected)
                  : fmt::format("{}\n\n{}\n\n{}", entry.description, entry.effect, entry.selected);
    // The exchange stores the new text and returns the old one. The same text keeps its scroll
    // position, so a refresh does not disturb the reader; a different text starts at 1, the top.
    const float position = std::exchange(_detailContent, text) == text ? _view.detailScroll->VerticalPosition() : 1;
    _view.detailTitle->text = entry.name;
    _view.detail->text = text;
    Widgets::FitScrollText(*_view.detailScroll, *_view.detail, 36, position);
    Show(_view.readingHint, false);
}

// Two options stand side by side above the third, and the actions in a row below.
void PlayerBuildPanel::LinkControls() {
    std::vector<Button*> actions;
    for (Button* action : {_view.keep, _view.confirm, _view.none})
        if (action && action->GetNode().IsActive() && action->interactable)
            actions.push_back(action);

    const auto& [first, second, third] = ShownOptions();
    first->navigation = Links(nullptr, second, nullptr, third);
    second->navigation = Links(first, nullptr, nullptr, third);
    third->navigation = Links(nullptr, nullptr, first, actions.empty() ? nullptr : actions.front());
    // The row wraps around at both ends. With three actions, the first has (0 + 3 - 1) % 3 = 2 on
    // its left and 1 on its right; a single action links to itself. Adding count before
    // subtracting keeps the unsigned index from going below zero.
    for (std::size_t i = 0, count = actions.size(); i < count; ++i)
        actions[i]->navigation =
            Links(actions[(i + count - 1) % count], actions[(i + 1) % count], ShownOptions()[ShownIndex()], nullptr);
}

void PlayerBuildPanel::RedrawStatus() {
    const RunState& run = RunStateManager::Instance().Run();
    const PlayerBuildState& player = run.player;
    const std::string type = player.created ? Presentation().types.at(player.aptitude).name : "尚未选择";
    _view.stats->text = fmt::format("自身类型：{}\n\n感知　{}　　 学识　{}　　 精神力　{}", type, player.perception,
                                    player.knowledge, player.willpower);

    // The thought is used as an index only when active, so a player without one never reaches the
    // at() calls below.
    const bool active = player.ThoughtActive(run.currentDay, run.currentPhase);
    _view.statusThoughtMark->SetActive(active);
    _view.mode->text =
        fmt::format("当前思维：{}", active ? PlayerBuildState::ThoughtNames.at(player.thought) : "尚未采用");
    _view.effect->text = active ? Presentation().thoughts.at(player.thought).effect : "";
    Widgets::FitScrollText(*_view.effectScroll, *_view.effect, 24, _view.effectScroll->VerticalPosition());

    Show(_view.scope, false);
    Show(_view.progress, false);
    Show(_view.progressFill, false);
}

// The choice is either _aptitude or _thought, and nothing is written to the run yet.
void PlayerBuildPanel::Choose(int& choice, int index) {
    if (IsSelectionBlocked())
        return;
    choice = index;
    Redraw();
}

// Once _committed is set, a further click cannot commit a second time for the same opening.
bool PlayerBuildPanel::CanCommit() const {
    return _choosing && !_committed && !IsSelectionBlocked();
}

void PlayerBuildPanel::Confirm() {
    if (!_creating) {
        CommitThought(_thought);
        return;
    }
    // CreatePlayer comes last because it is the step that acts on the run. If it refuses, the
    // panel stays open and the player can try again.
    if (!CanCommit() || _aptitude < 0 || !Narrative()->CreatePlayer(_aptitude, NoChoice))
        return;
    Finish();
    ToastManager::ShowFeedback(Presentation().typeConfirmed);
}

// Confirming, keeping and choosing none all end here. NoChoice is a valid argument and merely
// shows no feedback.
void PlayerBuildPanel::CommitThought(int thought) {
    if (!CanCommit() || _creating || !Narrative()->ConfirmThought(thought))
        return;
    Finish();
    if (thought >= 0)
        ToastManager::ShowFeedback(Presentation().thoughts.at(thought).selected);
}

// The callback is taken out and the panel closed before the call, so a callback that opens this
// panel again does not have its new state overwritten.
void PlayerBuildPanel::Finish() {
    const std::function<void()> callback = std::exchange(_created, nullptr);
    _committed = true;
    CloseSelf();
    if (callback)
        callback();
}

} // namespace dungeon
