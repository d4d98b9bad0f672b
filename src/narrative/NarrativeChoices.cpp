/*
 * Turns a picked dialogue option into a move of the story and runs the backpack as a stage of its
 * own. Choose checks the item an option needs, passes the choice to the runtime and drops the
 * saved frame. OpenFunction parks the talk in the Function stage instead, until ReturnFromFunction
 * sets it back to Playing. UseBagItem works only in between and sends the story to a lens or item
 * passage.
 */
#include "core/Ids.h"
#include "core/RunState.h"
#include "engine/Random.h"
#include "engine/Strings.h"
#include "narrative/NarrativeRuntime.h"
#include "narrative/NarrativeSystem.h"
#include "narrative/Screens.h"
#include "screens/BackpackPanel.h"
#include "screens/EndingCredits.h"
#include "ui/ToastManager.h"

namespace dungeon {

using namespace engine;

namespace {

constexpr const char* BackpackFunction = "backpack";
// Matched against option texts here and against the story's choices in UseBagItem, so it has to
// agree with the wording of the story.
constexpr const char* StimulantName = "醒神药剂";

// The item that an option would use up, going by its wording; 0 for none.
int ItemNamedIn(const std::string& text) {
    // The tests run in order and the first match wins, so a text that speaks of investigating the
    // past counts as the lens whatever else it names.
    if (Contains(text, "调查") && Contains(text, "往事"))
        return ItemIds::Lens;
    if (Contains(text, StimulantName))
        return ItemIds::Stimulant;
    if (Contains(text, "使用致歉礼盒"))
        return ItemIds::ApologyGift;
    // Options that decline the scroll need no item. Both negations are tested because "不使用" does
    // not contain "不用".
    if (Contains(text, "碎骨") && !Contains(text, "不用") && !Contains(text, "不使用"))
        return ItemIds::BoneScroll;
    return 0;
}

} // namespace

// Goes by the choice id and not by the wording, so an option whose id is still empty needs nothing
// here.
int NarrativeSystem::RevengeOptionItem(const DialogueOption& option) {
    if (option.choiceId == "REVENGE_OPTIONS.0.11")
        return ItemIds::ApologyGift;
    if (option.choiceId == "REVENGE_OPTIONS.0.17" || option.choiceId == "REVENGE_TRAP_CONFIRM.0.9")
        return ItemIds::BoneScroll;
    return 0;
}

// Looks at revenge items only; an option that names another item counts as available and is
// refused in Choose, with a toast.
bool NarrativeSystem::IsOptionAvailable(const DialogueOption& option) const {
    const int item = RevengeOptionItem(option);
    return item == 0 || ItemCount(item) > 0;
}

bool NarrativeSystem::Choose(const DialogueOption& option) {
    if (!_runtime || ModalClosedThisFrame())
        return false;
    if (Stage() == NarrativeStage::Ended) {
        Save();
        EndingCredits::Show();
        return true;
    }

    // The story uses the item up later, and counts on its being there.
    const int revengeItem = RevengeOptionItem(option);
    // Choose drops the frame once it succeeds, so a second pick of a revenge option stops here
    // until there is a new frame.
    if (revengeItem && (Stage() != NarrativeStage::Playing || !_save.frame))
        return false;
    const int item = revengeItem ? revengeItem : ItemNamedIn(option.text);
    if (item && ItemCount(item) <= 0) {
        ToastManager::Show("背包里没有这件道具，请先在商店购买。");
        return false;
    }
    if (item == ItemIds::Lens && !CanUseLens())
        return false;

    // Set before the story moves on, so that the passages behind the choice read the current
    // number.
    _runtime->Set("ap", Run().actionPoint);
    CommitPlayerChoice(option);
    _runtime->Choose(option.param);
    _save.frame.reset();
    return true;
}

// If several choices match, the first in story order is taken. The wanted words serve only the
// error message.
void NarrativeSystem::ChooseFirst(const std::function<bool(const std::string&)>& matches, const std::string& wanted) {
    const std::vector<story::Choice>& choices = _runtime->Story().CurrentChoices();
    const auto found = std::ranges::find_if(choices, matches, &story::Choice::text);
    if (found == choices.end())
        throw std::runtime_error("剧情缺少选项：" + wanted);
    _runtime->Choose(found->index);
}

void NarrativeSystem::ChooseContaining(const std::string& words) {
    ChooseFirst([&words](const std::string& text) { return Contains(text, words); }, words);
}

DialogueOptionResult NarrativeSystem::OpenFunction(const DialogueOption& option) {
    if (ModalClosedThisFrame())
        return {.cancelJump = true};
    if (option.callbackKey == DialogueOption::OpenCommissionKey)
        return {.cancelJump = !Choose(option)};

    // The panel name has to be set first, since OpenWaitingPanel goes by it alone.
    _save.panel = BackpackFunction;
    _save.specialDetailId = 0;
    _save.stage = NarrativeStage::Function;
    OpenWaitingPanel();
    // While a choice's history is being committed the save waits for EndChoiceHistoryCommit.
    if (_committingChoiceHistory)
        _functionSavePending = true;
    else
        Save();
    return {.waitForExternal = true};
}

void NarrativeSystem::OpenWaitingPanel() {
    if (_save.panel == BackpackFunction)
        Screens::Open<BackpackPanel>(std::function<void()>(WhileAlive(this, &NarrativeSystem::ReturnFromFunction)));
}

void NarrativeSystem::ReturnFromFunction() {
    // An empty name means that nothing is waiting, so a repeated callback does not resume the talk
    // twice.
    if (_save.panel.empty())
        return;
    _save.stage = NarrativeStage::Playing;
    _save.panel.clear();
    Save();
    ResumeTalk();
}

bool NarrativeSystem::UseBagItem(int itemId) {
    if (Stage() != NarrativeStage::Function || _save.panel != BackpackFunction)
        return false;
    // The backpack covers the play area, where a business toast would wait until it closes.
    if (itemId != ItemIds::Lens && itemId != ItemIds::Stimulant) {
        ToastManager::ShowFeedback("该道具尚无可用的接待操作。");
        return false;
    }
    if (ItemCount(itemId) <= 0)
        return false;
    if (const std::string refusal = itemId == ItemIds::Lens ? LensRefusal() : std::string(); !refusal.empty()) {
        ToastManager::ShowFeedback(refusal, Random::NewId());
        return false;
    }

    _runtime->Set("ap", Run().actionPoint);
    if (itemId == ItemIds::Lens) {
        _runtime->Story().JumpTo("LENS_" + Actor());
        _save.returningFromLens = true;
    } else {
        ResumeAt("ITEMS");
        // The choices of the passage come up only once it has been read, so jump, read and choose
        // keep this order.
        ReadStory();
        ChooseContaining(StimulantName);
    }
    _save.frame.reset();
    return true;
}

bool NarrativeSystem::CanUseLens() const {
    const std::string refusal = LensRefusal();
    if (!refusal.empty())
        Announce(refusal);
    return refusal.empty();
}

// An empty text means that the lens may be used. A full background is reported before the daily
// limit.
std::string NarrativeSystem::LensRefusal() const {
    if (HasFullBackground(ActorIds.ValueOr(Actor(), -1)))
        return "这名冒险者的灵魂宫殿貌似已经干干净净了";
    // Phases count from 1 and the limits from index 0: phase 3 reads entry 2, and phase 0 is
    // clamped to 1 and reads entry 0. A limit of 2 allows uses at counts 0 and 1.
    if (LensDailyUses() < _rules.lensUseLimit.at(std::clamp(Run().currentPhase, 1, LastPhase) - 1))
        return {};
    return "灵魂透镜使用达到当前经营日上限";
}

void NarrativeSystem::BeginChoiceHistoryCommit() {
    _committingChoiceHistory = true;
}

void NarrativeSystem::EndChoiceHistoryCommit() {
    _committingChoiceHistory = false;
    // The exchange clears the mark, so one postponed save is written once.
    if (std::exchange(_functionSavePending, false))
        Save();
}

} // namespace dungeon
