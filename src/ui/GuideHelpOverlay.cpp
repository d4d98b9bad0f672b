/*
 * Decides when the guide appears, which step or card it shows, and when it goes. While nothing is
 * shown, OnUpdate scans the registered anchors for a tutorial not yet seen on the top screen;
 * ShowHelp opens a help card on request. Both lead to Open, which sets up the state that Render
 * draws, and every way out ends in Close. A set _entry is what counts as showing. The current
 * overlay, the anchors and the frame of the last close are shared through the process state, so
 * the static methods work without an instance.
 */
#include "ui/GuideHelpOverlay.h"

#include "board/BackpackBoard.h"
#include "board/Preparation.h"
#include "board/PreparationPanel.h"
#include "board/TouchInputMode.h"
#include "engine/ProcessState.h"
#include "engine/Strings.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/widgets/Focus.h"
#include "screens/CGGalleryPanel.h"
#include "screens/HUDPanel.h"
#include "ui/GuideTopicAnchor.h"
#include "ui/PresentationEffects.h"
#include "ui/SaveSlotsPanel.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {
namespace {

// A step cannot be passed sooner, so that a double tap does not skip it unread.
constexpr double StepLockSeconds = 0.2;
// The card's alpha follows the time since the step began: 0.09 seconds in, it is at half.
constexpr double StepFadeSeconds = 0.18;
constexpr double ScanSeconds = 0.3;
// Keeps the next tutorial from starting on the heels of the one just closed.
constexpr double RestAfterCloseSeconds = 0.5;

struct GuideState {
    Handle<GuideHelpOverlay> current;
    std::vector<Handle<GuideTopicAnchor>> anchors;
    // Far enough back that BlocksInput is false from the start: in frame 0 it compares 0 with -9.
    int inputConsumedFrame = -10;
};

GuideState& State() {
    return ProcessState<GuideState>();
}

// The gallery and the settings screen allow no tutorials, and the title has no other screens.
const PanelBase* ScreenToExplain() {
    const UIManager* manager = UIManager::Instance();
    if (!manager || CGGalleryPanel::IsShowing())
        return nullptr;
    const auto& stack = manager->OpenStack();
    // Goes from the top of the stack down. A panel may be in the stack but closed or hidden, and
    // the HUD does not count as a screen to explain.
    const auto top = std::find_if(stack.rbegin(), stack.rend(), [](const PanelBase* panel) {
        return panel && panel->IsOpen() && panel->GetNode().IsActiveInScene() && !IsAnyOf<HUDPanel>(panel);
    });
    return top == stack.rend() ? nullptr : top->Get();
}

GuideTopicAnchor* NewestAnchorOn(const PanelBase& screen) {
    const auto& anchors = State().anchors;
    // Register appends, so the search from the back meets the latest anchor first.
    const auto found = std::find_if(anchors.rbegin(), anchors.rend(), [&](const GuideTopicAnchor* anchor) {
        return anchor && anchor->Owner() == &screen && anchor->CanAutoShow() && anchor->IsVisible();
    });
    return found == anchors.rend() ? nullptr : found->Get();
}

// A tutorial does not begin on a part that is not shown, such as a list of answers that a tap has just emptied; it
// waits until the part is back.
bool ShowsFirstTarget(const GuideTopicAnchor& anchor) {
    // Without a list it points at itself, or its screen turns to what it points at once the tutorial begins.
    if (anchor.highlights.empty())
        return true;
    const GuideCatalog::Entry* entry = GuideCatalog::Find(anchor.Topic());
    const Node* target = entry ? anchor.TutorialTarget(entry->TargetOf(0)) : nullptr;
    return target && target->IsActiveInScene();
}

void RemoveAnchor(const GuideTopicAnchor& anchor) {
    // Handles that have become empty are dropped on the same pass, so they do not pile up.
    std::erase_if(State().anchors, [&](const GuideTopicAnchor* other) { return !other || other == &anchor; });
}

} // namespace

GuideHelpOverlay::GuideHelpOverlay(View view) : _view(std::move(view)) {}

bool GuideHelpOverlay::IsShowing() {
    return State().current && State().current->_entry;
}

bool GuideHelpOverlay::BlocksInput() {
    // A close in frame 100 still blocks frames 100 and 101; input is free again in 102.
    return IsShowing() || Time::Frame() <= State().inputConsumedFrame + 1;
}

bool GuideHelpOverlay::IsTutorial() {
    return IsShowing() && !State().current->_helpMode;
}

std::string GuideHelpOverlay::ActiveTopic() {
    return IsShowing() ? State().current->_entry->id : "";
}

bool GuideHelpOverlay::HandleEscape() {
    // Backing out of a tutorial counts as having seen it, while closing a help card does not.
    // Close stamps the current frame, so the BlocksInput below still returns true and the key is
    // reported as used.
    if (IsShowing())
        State().current->Close(IsTutorial());
    return BlocksInput();
}

// These keys are stored in the players' preferences, so changing a prefix would show them finished
// tutorials again. A topic "map" with revision "3" gives "QV.Guide.copy.map.3", and without a
// revision "QV.Guide.v1.map".
std::string GuideHelpOverlay::SeenKey(const std::string& topic) {
    const Entry* entry = Find(topic);
    if (entry && !entry->introRevision.empty())
        return "QV.Guide.copy." + topic + "." + entry->introRevision;
    return (topic == "archive" ? "QV.Guide.v2." : "QV.Guide.v1.") + topic;
}

bool GuideHelpOverlay::HasSeen(const std::string& topic) {
    return Preferences::GetInt(SeenKey(topic), 0) == 1;
}

void GuideHelpOverlay::Register(GuideTopicAnchor& anchor) {
    // Removing it first keeps one entry per anchor and makes one that registers again the newest.
    RemoveAnchor(anchor);
    State().anchors.emplace_back(anchor);
    Ensure();
}

void GuideHelpOverlay::Unregister(GuideTopicAnchor& anchor) {
    RemoveAnchor(anchor);
    if (IsShowing() && State().current->_source == &anchor)
        State().current->Close(false);
}

void GuideHelpOverlay::ShowHelp(GuideTopicAnchor& anchor) {
    if (!anchor.IsVisible())
        return;
    if (GuideHelpOverlay* overlay = Ensure())
        overlay->Open(anchor, true);
}

GuideHelpOverlay* GuideHelpOverlay::Ensure() {
    // The result of the build is not needed: the new overlay enters itself as current in OnCreate.
    // Without a template this returns null, which callers must check.
    if (!State().current)
        if (const Resources::Template build = Resources::LoadTemplate(TemplatePath))
            build(nullptr);
    return State().current;
}

void GuideHelpOverlay::OnCreate() {
    State().current = this;
    _view.advance->clicked.Connect(this, &GuideHelpOverlay::Advance);
    // Skipping marks the topic as seen; closing the help card leaves the mark as it was.
    _view.skip->clicked.Connect(this, [this] { Close(true); });
    _view.close->clicked.Connect(this, [this] { Close(false); });
    _view.replay->clicked.Connect(this, &GuideHelpOverlay::Replay);
    _view.detailsButton->clicked.Connect(this, [this] {
        _expanded = !_expanded;
        Render();
    });
    _view.root->SetActive(false);
}

void GuideHelpOverlay::Open(GuideTopicAnchor& anchor, bool help) {
    const Entry* entry = Find(anchor.Topic());
    // An entry without the wanted part changes nothing, so whatever is shown stays.
    if (!entry || !(help ? entry->HasHelp() : entry->HasIntro()))
        return;
    // Replay opens the tutorial while the help card still shows. Saving the focus again then would
    // replace the game's own focus with one of the guide's buttons.
    if (!_entry)
        _oldFocus = Focus::Current();
    _source = anchor;
    _entry = entry;
    _helpMode = help;
    _step = 0;
    _expanded = false;
    _opened = Time::Real();
    // Must come before Render, because the screen may turn to its target here, and Render places
    // the spotlight on that target.
    if (!help)
        anchor.BeginTutorial();
    Focus::Clear();
    Render();
}

void GuideHelpOverlay::Close(bool markSeen) {
    // Cleared before anything else, so that a Close reached again from the calls below returns at
    // once and IsShowing is already false for them.
    const Entry* entry = std::exchange(_entry, nullptr);
    if (!entry)
        return;
    if (markSeen) {
        Preferences::SetInt(SeenKey(entry->id), 1);
        Preferences::Save();
    }
    // Also runs after a help card, for which BeginTutorial was not called.
    if (GuideTopicAnchor* source = std::exchange(_source, nullptr))
        source->EndTutorial();
    _view.root->SetActive(false);

    State().inputConsumedFrame = Time::Frame();
    _nextScan = Time::Real() + RestAfterCloseSeconds;
    if (UIManager* manager = UIManager::Instance())
        manager->ConsumeModalCloseInput();
    Focus::Restore(std::exchange(_oldFocus, nullptr));
}

// The lock is counted from _opened, which each step sets anew, so the lock and the fade both
// restart with every step.
void GuideHelpOverlay::Advance() {
    if (!_entry || _helpMode || Time::Real() - _opened < StepLockSeconds)
        return;
    // With three steps, the third call raises _step to 3 and closes the tutorial as seen.
    if (++_step >= std::ssize(_entry->intro)) {
        Close(true);
        return;
    }
    _opened = Time::Real();
    Render();
}

void GuideHelpOverlay::Replay() {
    if (_entry && _source)
        Open(*_source, false);
}

void GuideHelpOverlay::OnClick(const Pointer& pointer) {
    // A press that turned into a drag, such as one scrolling the text, does not pass the step.
    if (!pointer->dragging)
        Advance();
}

void GuideHelpOverlay::OnUpdate() {
    if (!_entry) {
        Scan();
        return;
    }
    // A lost anchor is checked first, so that a key pressed in the same frame cannot mark the
    // tutorial as seen or use the missing source.
    if (!_source || !_source->IsVisible())
        Close(false);
    else if (Input::WentDown(Key::Back))
        Close(!_helpMode);
    else if (Input::WentDown(Key::Return) || Input::WentDown(Key::Space))
        Advance();

    // Asked afresh, as the branches above may have closed the guide. Placing the step in every
    // frame lets the spotlight follow a moving target and carries the fade on.
    if (IsTutorial())
        ShowStep();
}

void GuideHelpOverlay::ShowStep() {
    _view.tutorialGroup->alpha = Clamp01(static_cast<float>((Time::Real() - _opened) / StepFadeSeconds));
    PlaceSpotlight();
}

void GuideHelpOverlay::Scan() {
    // These leave _nextScan alone, so the scan comes in the first frame after they end.
    if (Time::Real() < _nextScan || PresentationEffects::IsBusy() || SaveSlotsPanel::IsShowing())
        return;
    // Set before the searches below, so they run about three times a second at most, whether or
    // not they find anything.
    _nextScan = Time::Real() + ScanSeconds;
    if (const BackpackBoard* board = BackpackBoard::Instance(); board && board->IsEditing())
        return;

    const PanelBase* screen = ScreenToExplain();
    // Only the newest fitting anchor is considered; when its topic has been seen, older ones on
    // this screen are not tried.
    GuideTopicAnchor* anchor = screen ? NewestAnchorOn(*screen) : nullptr;
    if (!anchor || HasSeen(anchor->Topic()) || !ShowsFirstTarget(*anchor))
        return;
    // The preparation screen stays open under everything else.
    if (IsAnyOf<PreparationPanel>(screen) && !Preparation::IsOn())
        return;
    Open(*anchor, false);
}

void GuideHelpOverlay::Render() {
    if (!_entry)
        return;
    const SharedCopy& copy = GuideCatalog::Shared();
    Widgets::CaptionOf(*_view.skip).text = copy.skip;
    Widgets::CaptionOf(*_view.close).text = copy.close;
    Widgets::CaptionOf(*_view.replay).text = copy.replay;

    _view.root->SetActive(true);
    _view.helpDim->GetNode().SetActive(_helpMode);
    _view.helpCard->SetActive(_helpMode);
    _view.helpGroup->blocksPointer = _helpMode;
    _view.tutorial->SetActive(!_helpMode);
    _view.tutorialGroup->blocksPointer = !_helpMode;
    if (_helpMode) {
        LayOutHelpCard();
        // Render also runs after each press of the details button, so the focus returns to that
        // button and the next press folds the details again.
        Focus::Set(_entry->details.empty() ? *_view.close : *_view.detailsButton);
        return;
    }

    _view.tutorialTitle->text = _entry->title;
    // The step is always in range here: Open demands an intro and starts at 0, and Advance closes
    // before showing a step past the last.
    _view.tutorialText->text = TouchInputMode::AdaptCopy(_entry->intro.at(_step));
    // The first of three steps turns "{current} / {total}" into "1 / 3".
    _view.stepText->text = ReplaceAll(ReplaceAll(copy.step, "{current}", std::to_string(_step + 1)), "{total}",
                                      std::to_string(_entry->intro.size()));
    // The layout comes before the rewind because it sets the heights of the text and its view.
    // Without the rewind, a new step would open where the last one was scrolled to.
    ShowStep();
    if (_view.tutorialScroll) {
        _view.tutorialScroll->StopMovement();
        _view.tutorialScroll->SetVerticalPosition(1);
    }
}

} // namespace dungeon
