// The ending screen's first two faces: the candidates, and the confirmation of one of them.
#include "screens/EndingPresentationPanel.h"

#include "core/PlayerBuildState.h"
#include "engine/widgets/Focus.h"
#include "narrative/NarrativeSystem.h"
#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {

namespace {

// Row i of the ways of persuading takes entry i here, entry i of ExpressionCopy and entry i of the
// view's expressions, so the three must keep the same order.
constexpr auto& ExpressionAttributes = PlayerBuildState::AttributeKeys;
constexpr std::array ExpressionCopy{"试图察觉冒险者的微表情，找出冒险者接任的理由。",
                                    "从接任地牢主人的好处谈起，找出冒险者接任的理由。",
                                    "其实我已经找到了他的“心之壁”，就在这里……"};

// Inclusive: a gap of 20 still offers the ways of persuading, 21 does not.
constexpr int PersuadableGap = 20;
// Share of the remaining distance covered per second of real time. At 60 frames a second a step is
// 12 / 60 = 0.2, so the highlight moves a fifth of what is left each frame and slows as it
// settles.
constexpr float HighlightSpeed = 12;
// A shorter move counts as a pointer at rest and leaves the keyboard in charge.
constexpr float StillPointerDistance = 1e-5f;

constexpr Color RestingPortrait = Color::Grey(0.43f);
constexpr Color HighlightedName{1, 0.94f, 0.78f};
constexpr Color LivingName{0.78f, 0.69f, 0.55f};
constexpr Color DeadName = Color::Grey(0.55f);
constexpr Color DeadTendency = Color::Grey(0.6f);

constexpr Color ActiveExpression{1, 0.94f, 0.79f};
constexpr Color RestingExpression{0.86f, 0.80f, 0.69f};
constexpr Color ChosenMark{1, 0.75f, 0.35f};
constexpr Color ChosenPlate{1, 0.95f, 0.85f};
constexpr Color RestingPlate = Color::Grey(0.75f);

// With no gap there is no need to persuade, and beyond this one there is no hope.
bool NeedsPersuading(const SuccessionAssessment& assessment) {
    return assessment.gap >= 1 && assessment.gap <= PersuadableGap;
}

// Gap 0 gives the handover caption, 1 to 20 the persuading one, and 21 the one for speaking all
// the same.
const char* ConfirmCaption(const SuccessionAssessment& assessment) {
    if (assessment.gap == 0)
        return "交付经营权";
    return NeedsPersuading(assessment) ? "就这样开口" : "仍然开口";
}

void Place(const Component& component, Vec2 position, Vec2 size) {
    component.GetNode().rect.position = position;
    component.GetNode().rect.size = size;
}

// Clears the memory only if it still holds this index. If button 1 reports its entry before button
// 0 reports its exit, the memory already says 1 and the late exit leaves it alone.
void Forget(int& remembered, int index, int none) {
    if (remembered == index)
        remembered = none;
}

} // namespace

void EndingPresentationPanel::ConnectCandidate(int index) {
    Button& button = *_view.candidates[index].button;
    // The narrative system counts candidates from 1, the view from 0.
    button.clicked.Connect(this, [index] { Campaign().PreviewEndingCandidate(index + 1); });

    // Dead candidates are not interactable and are passed over here, so neither pointer nor
    // keyboard can make one the highlighted choice. The last device to reach a living one decides
    // whether _hover or _focus counts.
    const auto notice = [this, index](int& remembered, bool byKeyboard) {
        if (!_view.candidates[index].button->interactable)
            return;
        remembered = index;
        _keyboardFocus = byKeyboard;
    };
    EventRelay& events = button.GetNode().Add<EventRelay>();
    events.entered.Connect(this, [this, notice] { notice(_hover, false); });
    events.selected.Connect(this, [this, notice] { notice(_focus, true); });
    events.exited.Connect(this, [this, index] { Forget(_hover, index, None); });
    events.deselected.Connect(this, [this, index] { Forget(_focus, index, None); });
}

void EndingPresentationPanel::ConnectExpression(int index) {
    Button& button = *_view.expressions[index].button;
    button.clicked.Connect(this, [this, index] {
        Campaign().SelectEndingExpression(ExpressionAttributes[index]);
        RefreshConfirmation();
    });

    EventRelay& events = button.GetNode().Add<EventRelay>();
    events.entered.Connect(this, [this, index] { _expressionHover = index; });
    events.selected.Connect(this, [this, index] { _expressionFocus = index; });
    events.exited.Connect(this, [this, index] { Forget(_expressionHover, index, None); });
    events.deselected.Connect(this, [this, index] { Forget(_expressionFocus, index, None); });
    // The redraw reads the two indices written above, so it is connected after the handlers that
    // write them.
    for (Signal<>* signal : {&events.entered, &events.selected, &events.exited, &events.deselected})
        signal->Connect(this, &EndingPresentationPanel::RefreshExpressionVisuals);
}

void EndingPresentationPanel::RenderCandidates() {
    for (int id = 1; id <= AdventurerCount; ++id) {
        const Candidate& slot = _view.candidates[id - 1];
        const SuccessionAssessment assessment = Campaign().AssessSuccession(id);
        slot.button->interactable = !assessment.dead;
        slot.portrait->material = assessment.dead ? _view.deadMaterial : Material::Normal;
        // A render puts the portraits back at rest; AnimateHighlight then brings the chosen one up
        // again.
        slot.portrait->color = RestingPortrait;
        slot.name->text = assessment.name;
        slot.tendency->text = assessment.dead ? "已死亡" : assessment.tendency;
        LoadInto(*slot.portrait, Campaign().BasePortrait(id));
    }
    // Must follow the loop, because the links skip the dead by reading the interactable flags set
    // there.
    LinkCandidates();
}

void EndingPresentationPanel::LinkCandidates() {
    // Gives an empty handle when nobody is alive. With a single survivor, the search comes back
    // round to where it began, so left and right both lead to that same button.
    const auto livingButton = [this](int from, int direction) {
        const int index = NextLivingCandidate(from, direction);
        return index == None ? Handle<Button>() : _view.candidates[index].button;
    };
    for (int index = 0; index < AdventurerCount; ++index)
        _view.candidates[index].button->navigation = {.mode = Navigation::Mode::Explicit,
                                                      .left = livingButton(index, -1),
                                                      .right = livingButton(index, +1),
                                                      .down = _view.stay};
    _view.stay->navigation = {.mode = Navigation::Mode::Explicit,
                              .left = _view.settings,
                              .right = _view.settings,
                              .up = livingButton(None, +1)};
    _view.settings->navigation = {.mode = Navigation::Mode::Explicit, .left = _view.stay, .down = _view.stay};
}

// Tries each slot once, wrapping at the ends, with the starting slot last. From 0 going -1 the
// first try is AdventurerCount - 1; from None going +1 it is 0. None must not be combined with -1:
// the last step would make the sum negative and the index invalid.
int EndingPresentationPanel::NextLivingCandidate(int from, int direction) const {
    for (int steps = 1; steps <= AdventurerCount; ++steps) {
        const int index = (from + steps * direction + AdventurerCount) % AdventurerCount;
        if (_view.candidates.at(index).button->interactable)
            return index;
    }
    return None;
}

void EndingPresentationPanel::PollSelectionKeys() {
    const Vec2 pointer = Input::PointerPosition();
    // The stored position is updated on each poll, before the returns below, so movement is
    // measured from one poll to the next. A real move gives the highlight back to the pointer.
    if ((pointer - std::exchange(_lastPointerPosition, pointer)).Length() >= StillPointerDistance)
        _keyboardFocus = false;

    const bool tab = Input::WentDown(Key::Tab);
    const bool arrow = std::ranges::any_of(std::array{Key::Left, Key::Right, Key::Up, Key::Down}, &Input::WentDown);
    if (!(tab || arrow) || !InStage(NarrativeStage::EndingSelection) || !IsOnTop())
        return;
    _keyboardFocus = true;

    const bool shift = Input::IsHeld(Key::LeftShift) || Input::IsHeld(Key::RightShift);
    // A selected control that is no longer visible counts as no selection.
    const bool nothingSelected = !Focus::Current() || !Focus::Current()->IsActiveInScene();
    int next = None;
    // Entering from nowhere: Left or Shift+Tab starts at the last living candidate, other keys at
    // the first. The backward search begins at 0 rather than None, as NextLivingCandidate
    // requires.
    if (_focus == None && nothingSelected)
        next = shift || Input::WentDown(Key::Left) ? NextLivingCandidate(0, -1) : NextLivingCandidate(None, +1);
    else if (_focus != None && tab)
        next = NextLivingCandidate(_focus, shift ? -1 : +1);
    if (next != None)
        Focus::Set(*_view.candidates[next].button);
}

void EndingPresentationPanel::AnimateHighlight() {
    // Outside the selection stage nothing is chosen, so a highlight left over from it fades out.
    const int chosen = !InStage(NarrativeStage::EndingSelection) ? None : _keyboardFocus ? _focus : _hover;
    const float step = HighlightSpeed * Time::RealDelta();
    for (int index = 0; index < AdventurerCount; ++index) {
        const Candidate& slot = _view.candidates[index];
        const bool alive = slot.button->interactable;
        const bool highlighted = alive && index == chosen;
        slot.portrait->color = Lerp(slot.portrait->color, highlighted ? Color::White() : RestingPortrait, step);
        if (slot.focus)
            slot.focus->color.a = Lerp(slot.focus->color.a, highlighted ? 1 : 0, step);
        const Color living = highlighted ? HighlightedName : LivingName;
        slot.name->color = alive ? living : DeadName;
        slot.tendency->color = alive ? living : DeadTendency;
    }
}

void EndingPresentationPanel::RefreshConfirmation() {
    // Selecting an expression calls this directly, outside Render, so the stage has to be checked
    // again.
    if (!InStage(NarrativeStage::EndingConfirm))
        return;
    const int candidate = Campaign().EndingCandidate();
    const SuccessionAssessment assessment = Campaign().AssessSuccession(candidate);
    const bool expanded = NeedsPersuading(assessment);
    _view.expressionRoot->SetActive(expanded);
    ApplyConfirmationLayout(expanded);

    _view.requestTitle->text = assessment.name;
    _view.confirmText->text =
        "接任倾向：" + assessment.tendency + "\n<size=24>确认后无法改选；说服失败将被吞噬。</size>";
    Widgets::CaptionOf(*_view.confirm).text = ConfirmCaption(assessment);
    Widgets::CaptionOf(*_view.cancel).text = expanded ? "再想一想" : "返回";
    if (!expanded)
        return;
    for (int index = 0; index < ExpressionCount; ++index) {
        const std::string attribute = ExpressionAttributes[index];
        // Each row shows the assessment as it would be with its own attribute, whichever one is
        // selected now.
        _view.expressions[index].text->text =
            std::string(ExpressionCopy[index]) + "\n" + Campaign().AssessSuccession(candidate, attribute).Annotation();
    }
    RefreshExpressionVisuals();
}

// Goes to the chosen way of persuading if the rows are showing, otherwise to the confirm button.
// RefreshConfirmation has to run first, since it switches the rows on or off.
void EndingPresentationPanel::FocusConfirmation() {
    const Button* target = _view.confirm;
    for (int index = 0; index < ExpressionCount; ++index)
        if (_view.expressionRoot->IsActive() && Campaign().EndingExpression() == ExpressionAttributes[index])
            target = _view.expressions[index].button;
    Focus::Set(*target);
}

void EndingPresentationPanel::ApplyConfirmationLayout(bool expanded) {
    // The optional starts empty and so equals neither true nor false: the first call applies a
    // layout even when it is the compact one. Later calls do work only when the choice flips.
    if (std::exchange(_expandedApplied, expanded) == expanded)
        return;
    const ConfirmationLayout& layout = expanded ? _view.expandedLayout : _view.compactLayout;
    _view.confirmFrame->rect.size = layout.frameSize;
    _view.confirmBacking->rect.size = layout.backingSize;
    _view.confirmBacking->rect.position = _view.confirmFrame->rect.position;
    Place(*_view.requestTitle, layout.titlePosition, layout.titleSize);
    Place(*_view.confirmText, layout.infoPosition, layout.infoSize);
    _view.confirmText->alignment = expanded ? Anchor::TopLeft : Anchor::Centre;
    _view.confirm->GetNode().rect.position = layout.confirmPosition;
    _view.cancel->GetNode().rect.position = layout.cancelPosition;

    const Handle<Button>& lastExpression = _view.expressions.back().button;
    // Up must not lead to a hidden row. In the compact layout the two buttons point at each other
    // instead.
    _view.confirm->navigation.up = expanded ? lastExpression : _view.cancel;
    _view.cancel->navigation.up = expanded ? lastExpression : _view.confirm;
}

void EndingPresentationPanel::RefreshExpressionVisuals() {
    // Pointer and focus signals can come in while another stage is showing.
    if (!InStage(NarrativeStage::EndingConfirm))
        return;
    for (int index = 0; index < ExpressionCount; ++index) {
        const Expression& row = _view.expressions[index];
        const bool chosen = Campaign().EndingExpression() == ExpressionAttributes[index];
        const bool active = chosen || index == _expressionHover || index == _expressionFocus;
        row.text->color = active ? ActiveExpression : RestingExpression;
        row.mark->text = chosen ? "●" : "○";
        // The mark of a row not chosen borrows the text colour, so that colour has to be set
        // first.
        row.mark->color = chosen ? ChosenMark : row.text->color;
        row.button->colors.normal = chosen ? ChosenPlate : RestingPlate;
        row.button->colors.highlighted = row.button->colors.selected = Color::White();
    }
}

} // namespace dungeon
