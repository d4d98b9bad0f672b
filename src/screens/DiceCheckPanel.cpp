/*
 * Runs a dice check from opening to confirmation. OnOpen puts the request into the run record and
 * BeginReveal saves it, resets the view and starts the Reveal routine, which shows the stages and
 * then enables the buttons. Reroll changes the same request and goes back to BeginReveal, while
 * Complete clears the record, closes the panel and passes the result on. The flags _ready and
 * _done limit input to the time between the end of the reveal and the confirmation.
 */
#include "screens/DiceCheckPanel.h"

#include "audio/AudioManager.h"
#include "core/CombatResolver.h"
#include "core/Ids.h"
#include "core/InventoryModel.h"
#include "core/RunState.h"
#include "core/RunStateManager.h"
#include "core/Saturate.h"
#include "core/SystemManager.h"
#include "engine/Strings.h"
#include "engine/widgets/Focus.h"
#include "narrative/NarrativeSystem.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

#include <fmt/core.h>

namespace dungeon {

using namespace engine;

namespace {

constexpr Color SuccessColor{0.95f, 0.80f, 0.48f};
constexpr Color FailureColor{0.88f, 0.48f, 0.41f};

void Save() {
    if (NarrativeSystem* narrative = SystemManager::Instance().Narrative())
        narrative->Save();
}

// The short form of one line of a check's details; empty for a line that the screen leaves out.
std::string Compacted(std::string_view line, const std::string& attribute) {
    // Keeps what follows the last colon, without the words for the dice modifier and the closing
    // full stops. A line "依据你的思维—甲：骰子修正+2。" becomes "思维 +2"; one without a colon is dropped. The
    // marks take several bytes in UTF-8, so they are cut by their string size and not as single
    // characters.
    if (line.starts_with("依据你的思维—")) {
        constexpr std::string_view Colon = "：", FullStop = "。";
        const std::size_t colon = line.rfind(Colon);
        if (colon == std::string_view::npos)
            return {};
        std::string effect = ReplaceAll(line.substr(colon + Colon.size()), "骰子修正", "");
        while (effect.ends_with(FullStop))
            effect.resize(effect.size() - FullStop.size());
        return "思维 " + effect;
    }
    if (line.starts_with("你的思维—哈耳摩尼亚史官"))
        return "史官 · " + PlayerBuildState::AttributeName(attribute);
    return line.starts_with("思维：") || line.starts_with("回答修正") ? std::string(line) : std::string();
}

// The first line of the details is kept as it is, and the later ones pass through Compacted. A
// fixed outcome skips the details but can still list the charm and the coin. Empty results are
// removed before joining, so they leave no blank lines.
std::string NoteOf(const D20Service::Presentation& check) {
    std::vector<std::string> lines;
    if (!check.FixedOutcome())
        for (const std::string& line : Split(check.details, "\n"))
            lines.push_back(lines.empty() ? line : Compacted(Trim(line), check.playerAttribute));
    if (check.charmUsed)
        lines.push_back("庇护耳坠 −1");
    if (check.rerolled)
        lines.push_back("幸运硬币 −1");
    std::erase(lines, "");
    return Join(lines, "\n");
}

// Critical and fumble are tested first, because they replace the plain word for success or
// failure.
std::string OutcomeWord(const CheckResult& result) {
    if (result.IsCritical)
        return "大成功";
    if (result.IsFumble)
        return "大失败";
    return result.Success ? "成功" : "失败";
}

std::string InjuryWord(InjuryResult injury) {
    if (injury == InjuryResult::None)
        return "无伤";
    return injury == InjuryResult::Light ? "轻伤" : "重伤";
}

void SetShown(CanvasGroup& group, bool shown) {
    group.alpha = shown ? 1 : 0;
    group.interactable = group.blocksPointer = shown;
}

// Reports the progress, from 0 to 1, in every frame. The clock stands still under a tutorial.
Routine Animate(float seconds, std::function<void(float)> show) {
    // Time is added before show is called, so the last call gets exactly 1 and an animation ends
    // on its final value. While a tutorial blocks input, show repeats the same progress. A length
    // of zero would skip the loop without a call.
    for (float elapsed = 0; elapsed < seconds;) {
        if (!GuideHelpOverlay::BlocksInput())
            elapsed += Time::RealDelta();
        show(Clamp01(elapsed / seconds));
        co_await NextFrame();
    }
}

Routine Pause(float seconds) {
    return Animate(seconds, [](float) {});
}

Routine FadeIn(Handle<CanvasGroup> group, float seconds) {
    return Animate(seconds, [group](float t) { group->alpha = SmoothStep(t); });
}

Routine CountUp(Handle<CanvasGroup> group, Handle<Text> label, int value, float seconds) {
    // The group reaches full opacity after a third of the time, while the number runs fast and
    // then slows down. Halfway, 1 - 0.5³ is 0.875, so a value of 80 shows 70; at the end it shows
    // 80 itself.
    return Animate(seconds, [=](float t) {
        group->alpha = SmoothStep(3 * t);
        label->text = std::to_string(std::llrint(value * (1 - std::pow(1.0 - t, 3))));
    });
}

} // namespace

bool DiceCheckPanel::IsShowing() {
    return UIManager::Showing<DiceCheckPanel>() != nullptr;
}

void DiceCheckPanel::OnInit() {
    _view.continueButton->clicked.Connect(this, &DiceCheckPanel::Complete);
    _view.coinButton->clicked.Connect(this, &DiceCheckPanel::Reroll);
}

void DiceCheckPanel::OnOpen(const std::any& data) {
    PanelBase::OnOpen(data);
    const auto* given = std::any_cast<OpenData>(&data);
    // Data of another type gives an empty OpenData. The panel then stays transparent, and _ready
    // stays false, so the button handlers return before they touch the missing request.
    _data = given ? *given : OpenData();
    _done = false;
    _previousFocus = Focus::Current();
    // Return and Space reach nothing behind the screen meanwhile; the continue button takes them once it is live.
    Focus::Clear();
    _view.group->alpha = _data.request ? 1 : 0;
    if (!_data.request)
        return;

    _data.request->Normalize();
    // The record shares this object with the panel, so a later reroll changes the recorded check
    // as well.
    RunStateManager::Instance().Run().pendingDice = _data.request;
    BeginReveal();
}

void DiceCheckPanel::OnClose() {
    // The routine must not go on changing labels and focus after the panel has closed.
    _reveal.Stop();
    _ready = false;
    PanelBase::OnClose();
    Focus::Restore(std::exchange(_previousFocus, nullptr));
}

// The roll is on the disk before the player sees any of it.
void DiceCheckPanel::BeginReveal() {
    _reveal.Stop();
    _ready = false;
    _revealStage = 0;
    // The request is marked as heard before it is saved, so a check taken up again from the save
    // is revealed silently. Reroll clears the mark, and the new throw sounds again.
    _sound = !std::exchange(_data.request->audioPresented, true);
    Save();

    _view.continueButton->interactable = _view.coinButton->interactable = false;
    _view.coinButton->GetNode().SetActive(false);
    for (const Handle<CanvasGroup>& group : {_view.contextGroup, _view.rollGroup, _view.modifierGroup, _view.totalGroup,
                                             _view.outcomeGroup, _view.actionsGroup})
        SetShown(*group, false);
    FillLabels();
    _reveal = StartRoutine(Reveal());
}

void DiceCheckPanel::FillLabels() {
    constexpr float NoteMargin = 16;
    const D20Service::Presentation& check = *_data.request;
    _view.title->text = check.title;
    _view.requirement->text = std::to_string(check.target);
    _view.roll->text = _view.total->text = "0";
    // A guaranteed failure shows a dash in place of a number. The modifier is widened to 64 bits
    // before abs, since the lowest int has no positive counterpart in 32 bits.
    _view.modifier->text = check.guaranteedFailure ? "—"
                                                   : fmt::format("{}{}", check.modifier < 0 ? "−" : "＋",
                                                                 std::abs(std::int64_t{check.modifier}));
    _view.outcome->text.clear();
    _view.note->text = NoteOf(check);
    Widgets::FitScrollText(*_view.noteScroll, *_view.note, NoteMargin);
}

Routine DiceCheckPanel::Reveal() {
    const int roll = _data.request->roll;
    // Saturating, so an extreme modifier stops at the limit of int and does not wrap to the other
    // sign.
    const int total = SaturatingAdd(roll, _data.request->modifier);

    co_await Pause(0.05f);
    _revealStage = 1;
    co_await FadeIn(_view.contextGroup, 0.24f);
    // The fade changes the opacity alone; this also lets the group take the pointer, which the
    // scrolling note needs.
    SetShown(*_view.contextGroup, true);

    co_await Pause(0.16f);
    _revealStage = 2;
    if (_sound)
        AudioManager::Play("dice");
    co_await CountUp(_view.rollGroup, _view.roll, roll, 0.43f);

    co_await Pause(0.13f);
    _revealStage = 3;
    co_await FadeIn(_view.modifierGroup, 0.27f);
    SetShown(*_view.modifierGroup, true);

    co_await Pause(0.17f);
    _revealStage = 4;
    co_await CountUp(_view.totalGroup, _view.total, total, 0.40f);

    co_await Pause(0.17f);
    _revealStage = 5;
    ShowOutcome();
    co_await FadeIn(_view.outcomeGroup, 0.24f);
    co_await FadeIn(_view.actionsGroup, 0.14f);
    EnableActions();
}

void DiceCheckPanel::ShowOutcome() {
    D20Service::Presentation& check = *_data.request;
    const CheckResult result = check.Result();
    if (_sound)
        AudioManager::Play(result.IsFumble ? "fumble" : result.Success ? "check_success" : "check_failure");

    Text& outcome = *_view.outcome;
    outcome.text = OutcomeWord(result);
    outcome.color = result.Success ? SuccessColor : FailureColor;
    // A battle settlement adds the injury in smaller type on a second line, worked out from the
    // result and the modifier.
    if (check.context == CheckPresentation::SettlementContext && check.key.ends_with(":battle"))
        outcome.text += "\n<size=28>" + InjuryWord(CombatResolver::Outcome(result, check.modifier)) + "</size>";
}

void DiceCheckPanel::EnableActions() {
    // Without a usable coin the button is hidden, not greyed, so making both buttons interactable
    // below does no harm.
    _view.coinButton->GetNode().SetActive(CanReroll());
    _view.continueButton->interactable = _view.coinButton->interactable = true;
    SetShown(*_view.actionsGroup, true);
    _ready = true;
    // So that a keyboard alone can confirm, and reach the coin with an arrow key.
    Focus::Set(*_view.continueButton);
}

bool DiceCheckPanel::CanReroll() const {
    const InventoryModel* backpack = InventoryModel::Instance();
    return !_data.request->FixedOutcome() && !_data.request->rerolled && backpack &&
           backpack->CountId(ItemIds::Coin) > 0;
}

bool DiceCheckPanel::TakesInput() const {
    return _ready && !_done && !GuideHelpOverlay::BlocksInput();
}

void DiceCheckPanel::Reroll() {
    // ConsumeId comes last, so no coin is spent when an earlier test fails. CanReroll has also
    // made sure by then that the inventory exists.
    if (!TakesInput() || !CanReroll() || !InventoryModel::Instance()->ConsumeId(ItemIds::Coin))
        return;
    _data.request->audioPresented = false;
    _data.request->rerolled = true;
    AudioManager::Play("item");
    // The new roll is made before BeginReveal saves, so the save holds the roll together with its
    // rerolled mark.
    D20Service::RollPresented(*_data.request);
    BeginReveal();
}

void DiceCheckPanel::Complete() {
    if (!TakesInput())
        return;
    // A copy: the callback may open this screen again for the next check.
    const OpenData data = _data;
    // Set before closing, so a second press cannot confirm twice. The record is cleared and the
    // panel closed before the callback, which may put a new check in both places; the save at the
    // end then includes what the callback changed.
    _done = true;
    data.request->confirmed = true;
    RunStateManager::Instance().Run().pendingDice.reset();
    UIManager::Instance()->Close(this);
    if (data.completed)
        data.completed(data.request->Result());
    Save();
}

} // namespace dungeon
