/*
 * Ties the keys of dialogue options to what they do in the game. OnCreate goes from key to feature
 * to handler through two tables and registers the result, and OnDestroy takes the same keys out
 * again. A handler answers whether the jump is cancelled or the dialogue has to wait for a panel.
 * In the second case the panel gets callbacks, made by WithDialogue, that set the dialogue going
 * again.
 */
#include "narrative/DialogueCallbackBootstrap.h"

#include "core/ActionPointSystem.h"
#include "core/RunState.h"
#include "core/RunStateManager.h"
#include "core/SystemManager.h"
#include "core/VisitSystem.h"
#include "engine/Log.h"
#include "narrative/DialogueCallbackRegistry.h"
#include "narrative/NarrativeSystem.h"
#include "narrative/Screens.h"
#include "screens/BackpackPanel.h"
#include "screens/CommissionPanel.h"
#include "screens/TalkPanel.h"

namespace dungeon {

using namespace engine;

namespace {

constexpr int FirstContract = 1;

// The jump is cancelled when the point cannot be spent, so the option does not lead on.
DialogueOptionResult SpendActionPoint() {
    return {.cancelJump = !SystemManager::Instance().ActionPoint()->Spend(1)};
}

// A callback that lets the waiting dialogue go on, if it is still there.
std::function<void()> WithDialogue(std::function<void(DialogueController&)> action) {
    // The panel is looked up now but tested when the callback runs, which may be long after the
    // handler has returned. The closure owns the action for the same reason.
    return [talk = Handle<TalkPanel>(Screens::Find<TalkPanel>()), action = std::move(action)] {
        if (talk)
            action(talk->Dialogue());
    };
}

DialogueOptionResult OnAddCorrectCount(const DialogueOption&) {
    RunStateManager::Instance().Run().AddCorrectAnswer();
    return {};
}

DialogueOptionResult OnChangeAttribute(const DialogueOption& option) {
    constexpr int Amount = 3;
    // Both attribute keys share this handler, so the key picks the stat. Any other key changes
    // nothing.
    RunState& run = RunStateManager::Instance().Run();
    if (option.callbackKey == "myd1_final_firmness_up")
        run.AddAdventurerStat(SevenDimension::Resolve, Amount);
    else if (option.callbackKey == "myd1_final_tolerance_up")
        run.ReduceAdventurerStat(SevenDimension::Tolerance, Amount);
    return {};
}

DialogueOptionResult OnRollD20Check(const DialogueOption& option) {
    // Of the seven keys that lead here, only these two cost an action point. The third and fourth
    // talks pay through enter_talk when they begin, so their checks must not charge again.
    const bool opensTopic = option.callbackKey == "myd1_talk1_check" || option.callbackKey == "myd1_talk2_check";
    return opensTopic ? SpendActionPoint() : DialogueOptionResult();
}

DialogueOptionResult OnRegisterInfo(const DialogueOption&) {
    return {};
}

DialogueOptionResult OnEnterTalk(const DialogueOption&) {
    return SpendActionPoint();
}

DialogueOptionResult OnAcceptQuest(const DialogueOption&) {
    Log::Info("玩家接取了委托，编号为：1 硬编码");
    // Sets no callbacks on the panel, unlike OnOpenCommissionPanel, so accepting or cancelling
    // there does not steer the dialogue from here.
    Screens::Open<CommissionPanel>(FirstContract);
    return {};
}

DialogueOptionResult OnRefuseGuest(const DialogueOption&) {
    SystemManager::Instance().VisitSystem()->OnRefuseCurrentVisitor();
    return {};
}

DialogueOptionResult OnGuideCheck(const DialogueOption&) {
    return {};
}

DialogueOptionResult OnOpenUI(const DialogueOption& option) {
    // Options with the narrative tag are left to the narrative system, whose answer is passed on
    // unchanged.
    if (option.tag == DialogueOption::NarrativeTag)
        return SystemManager::Instance().Narrative()->OpenFunction(option);
    const BackpackPanel* backpack = Screens::Open<BackpackPanel>(WithDialogue(&DialogueController::ResumeCurrentNode));
    // Waits only if the panel did open; otherwise no callback would come to resume the dialogue.
    return {.waitForExternal = backpack != nullptr};
}

DialogueOptionResult OnOpenCommissionPanel(const DialogueOption& option) {
    if (option.tag == DialogueOption::NarrativeTag)
        return SystemManager::Instance().Narrative()->OpenFunction(option);

    // Contract numbers start at 1, so a param of 0 or less opens contract 1, while 4 stays 4.
    CommissionPanel* panel = Screens::Open<CommissionPanel>(std::max(option.param, FirstContract));
    if (!panel)
        return {};
    // Accepting goes on to the option's target node, while cancelling returns to the current one.
    // The node id is copied into the closure because the option is only a reference and the panel
    // calls back later.
    panel->SetOnAccepted(
        WithDialogue([node = option.targetNodeId](DialogueController& dialogue) { dialogue.ContinueFromNode(node); }));
    panel->SetOnCancelled(WithDialogue(&DialogueController::ResumeCurrentNode));
    return {.waitForExternal = true};
}

// Every feature named in KeyToFeature needs an entry here, because OnCreate looks it up with at(),
// which throws for a missing one.
const std::map<std::string, DialogueCallbackRegistry::Handler> Handlers{
    {"add_correct_count", OnAddCorrectCount},
    {"change_attribute", OnChangeAttribute},
    {"roll_d20_check", OnRollD20Check},
    {"register_info", OnRegisterInfo},
    {"enter_talk", OnEnterTalk},
    {"accept_quest", OnAcceptQuest},
    {"refuse_guest", OnRefuseGuest},
    {"guide_check", OnGuideCheck},
    {"open_ui", OnOpenUI},
    {"open_commission_panel", OnOpenCommissionPanel},
};

// The story uses only the last two keys. The others are those of Myth's first day in the game without a story.
const std::map<std::string, std::string> KeyToFeature{
    {"myd1_intro_mask1", "add_correct_count"},
    {"myd1_intro_archive_correct", "add_correct_count"},
    {"myd1_talk3_answer3_check", "add_correct_count"},
    {"myd1_talk4_answer3_check", "add_correct_count"},
    {"myd1_final_firmness_up", "change_attribute"},
    {"myd1_final_tolerance_up", "change_attribute"},
    {"myd1_final_check", "roll_d20_check"},
    {"myd1_talk1_check", "roll_d20_check"},
    {"myd1_talk2_check", "roll_d20_check"},
    {"myd1_talk3_answer1_check", "roll_d20_check"},
    {"myd1_talk3_answer2_check", "roll_d20_check"},
    {"myd1_talk4_answer1_check", "roll_d20_check"},
    {"myd1_talk4_answer2_check", "roll_d20_check"},
    {"myd1_talk3_begin", "enter_talk"},
    {"myd1_talk4_begin", "enter_talk"},
    {"myd1_accept_quest", "accept_quest"},
    {"myd1_refuse", "refuse_guest"},
    {"myd1_guide_check", "guide_check"},
    {DialogueOption::OpenBackpackKey, "open_ui"},
    {DialogueOption::OpenCommissionKey, "open_commission_panel"},
};

} // namespace

void DialogueCallbackBootstrap::OnCreate() {
    for (const auto& [key, feature] : KeyToFeature)
        DialogueCallbackRegistry::Register(key, Handlers.at(feature));
}

// Walks the same table as OnCreate, so a key added there is also unregistered.
void DialogueCallbackBootstrap::OnDestroy() {
    for (const auto& [key, feature] : KeyToFeature)
        DialogueCallbackRegistry::Unregister(key);
}

} // namespace dungeon
