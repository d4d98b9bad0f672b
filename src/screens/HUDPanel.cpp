/*
 * Keeps the top bar in step with the current run and turns its buttons into opened or closed
 * panels. The figures are redrawn when a day or refresh event arrives, while the player button,
 * the archive button and the revenge warning are checked on every update. The free functions hold
 * the conditions for each action, and the same conditions decide both how a button looks and
 * whether a click counts.
 */
#include "screens/HUDPanel.h"

#include "core/Events.h"
#include "core/RunStateManager.h"
#include "core/ScheduleSystem.h"
#include "core/SystemManager.h"
#include "core/VisitSystem.h"
#include "engine/CallStack.h"
#include "engine/Log.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Text.h"
#include "narrative/NarrativeSystem.h"
#include "screens/BackpackPanel.h"
#include "screens/DialogueHistoryPanel.h"
#include "screens/EndingCredits.h"
#include "screens/PlayerBuildPanel.h"
#include "screens/TalkPanel.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/PresentationEffects.h"
#include "ui/SettingsPanel.h"
#include "ui/Theme.h"
#include "ui/UIManager.h"

using namespace engine;

namespace dungeon {
namespace {

// A run that has no character by then shows no button for one.
constexpr int FirstDayWithoutPlayerHint = 4;
constexpr Color Unavailable = Color::Grey(0.4f);

// Opens the panel without data, and needs a live UIManager.
template <class Panel>
void TogglePanel() {
    UIManager& manager = *UIManager::Instance();
    if (manager.IsOpen<Panel>())
        manager.Close<Panel>();
    else
        manager.Open<Panel>();
}

// A label the layout does not have is skipped. The format is checked at compile time, so it must
// be a literal that suits one int.
void ShowFigure(Text* label, fmt::format_string<const int&> format, const int& value) {
    if (label)
        label->text = fmt::format(format, value);
}

bool IsOverlayUp() {
    return GuideHelpOverlay::BlocksInput() || PresentationEffects::IsBusy();
}

// The key reaches no further than a finger would: a backpack opened over a modal screen would take its blocker away,
// and one opened under the credits would start its tutorial where nobody can see it.
bool AcceptsInventoryKey() {
    const UIManager& manager = *UIManager::Instance();
    const auto isModal = [](const PanelBase* panel) { return panel && panel->IsOpen() && panel->IsModal(); };
    // A modal panel that closed in this very frame is no longer open in the stack; the frame check
    // keeps the same key press from also opening the backpack.
    return !IsOverlayUp() && !EndingCredits::IsShowing() && std::ranges::none_of(manager.OpenStack(), isModal) &&
           Time::Frame() != manager.LastModalCloseFrame();
}

bool CanOpenPlayer() {
    const auto& run = RunStateManager::Instance().run;
    // While the panel is showing, the button stays usable so that it can close it again; otherwise
    // another left overlay blocks it.
    return run && run->player.created && (PlayerBuildPanel::IsShowing() || !UIManager::Instance()->HasLeftOverlay());
}

// Outside a conversation a click does nothing.
void ToggleHistory() {
    if (UIManager::Showing<TalkPanel>())
        TogglePanel<DialogueHistoryPanel>();
}

// In story mode the narrative decides. Otherwise the talk screen must be showing and the current
// visitor must have an id above 0.
bool CanBrowseArchive() {
    const SystemManager& systems = SystemManager::Instance();
    if (systems.IsStoryMode())
        return systems.Narrative()->CanBrowseArchive();
    return UIManager::Showing<TalkPanel>() && systems.VisitSystem() && systems.VisitSystem()->CurrentVisitorId() > 0;
}

} // namespace

HUDPanel::HUDPanel(View view) : _view(std::move(view)) {}

void HUDPanel::OnInit() {
    // These names come from the labels made in HUDLayout.cpp. ShowFigure passes over one that is
    // not found.
    _dayText = FindByName<Text>("DayText");
    _phaseText = FindByName<Text>("PhaseText");
    _cashText = FindByName<Text>("CashText");
    _nutrientText = FindByName<Text>("NutrientText");
    _apText = FindByName<Text>("APText");
    _remainingDays = FindByName<Text>("RemainingDays");
    _installmentPayment = FindByName<Text>("InstallmentPayment");

    _view.playerButton->clicked.Connect(this, &HUDPanel::TogglePlayer);
    GroupButton("Backpack").clicked.Connect(this, &TogglePanel<BackpackPanel>);
    GroupButton("Settings").clicked.Connect(this, &TogglePanel<SettingsPanel>);
    GroupButton("DialogueHistory").clicked.Connect(this, &ToggleHistory);
    _archiveButton = GroupButton("CharacterArchive");
    _archiveButton->clicked.Connect(this, &HUDPanel::ToggleArchive);
    // Its picture is greyed directly, and would turn black under the usual tint as well.
    _archiveButton->colors.disabled = Color::White();
}

// "Backpack" leads to "Backpack/BackpackButton". Both the node and its button are dereferenced, so
// the group must exist under ButtonRoot.
Button& HUDPanel::GroupButton(const std::string& group) const {
    const Handle<Node> node = _view.ButtonRoot->FindChild(group + "/" + group + "Button");
    return *Handle<Button>(node->Get<Button>());
}

void HUDPanel::OnEnable() {
    NextDayEvent::Register(this, &HUDPanel::RefreshTopBar);
    TopBarRefreshEvent::Register(this, &HUDPanel::RefreshTopBar);
}

// Mirrors OnEnable, so a disabled bar receives no events; an event added to one must be added to
// the other.
void HUDPanel::OnDisable() {
    NextDayEvent::UnRegister(this, &HUDPanel::RefreshTopBar);
    TopBarRefreshEvent::UnRegister(this, &HUDPanel::RefreshTopBar);
}

void HUDPanel::OnStart() {
    // Goes before the first redraw, so that whatever it changes in the run is already in the
    // figures shown.
    if (ScheduleSystem* schedule = SystemManager::Instance().Schedule())
        schedule->RefreshScheduleData();
    RefreshTopBar();
}

void HUDPanel::OnClose() {
    // The bar is meant to stay open for the whole scene, so the call stack is logged to show what
    // closed it.
    Log::Info("[HUDPanel] OnClose 调用栈:\n{}", CallStack());
    PanelBase::OnClose();
}

void HUDPanel::OnUpdate() {
    RefreshPlayerEntry();
    // A visitor comes and goes without any figure changing, so the archive is not left to the next redraw.
    RefreshArchiveButton();
    RefreshRevengeWarning();

    if (Input::ButtonWentDown(InventoryButton) && AcceptsInventoryKey())
        TogglePanel<BackpackPanel>();
}

void HUDPanel::RefreshTopBar() {
    // Both buttons are refreshed before the check for a run, because the archive's state does not
    // depend on one. Without a run the figures keep their last text.
    RefreshPlayerEntry();
    RefreshArchiveButton();
    const auto& run = RunStateManager::Instance().run;
    if (!run)
        return;
    ShowFigure(_dayText, " {} ", run->currentDay);
    ShowFigure(_phaseText, " {}", run->currentPhase);
    ShowFigure(_cashText, " {}", run->cash);
    ShowFigure(_nutrientText, "养分 {}", run->nutrient);
    ShowFigure(_apText, " {}", run->actionPoint);
    ShowFigure(_remainingDays, "当前阶段剩余经营日 {}", run->remainingDays);
    ShowFigure(_installmentPayment, "分期金额 {}", run->installmentPayment);
}

void HUDPanel::RefreshPlayerEntry() {
    const auto& run = RunStateManager::Instance().run;
    if (!run)
        return;
    // Without a character the button is shown but disabled while the day is below 4, so day 3
    // still has it and day 4 hides it. With a character it is always shown.
    _view.playerButton->GetNode().SetActive(run->player.created || run->currentDay < FirstDayWithoutPlayerHint);
    _view.playerButton->interactable = CanOpenPlayer();
    _view.playerText->text = "自身状态　›";
}

void HUDPanel::RefreshRevengeWarning() {
    const NarrativeSystem* narrative = SystemManager::Instance().Narrative();
    const std::string text = narrative ? narrative->RevengeWarning() : "";
    // Runs on every update, so the tab is touched and measured only when the text changes. No
    // narrative counts as no warning.
    if (!_view.revengeWarning || _view.revengeWarning->text == text)
        return;
    _view.revengeWarning->text = text;
    Node& tab = *_view.revengeWarning->GetNode().Parent();
    tab.SetActive(!text.empty());
    // Measured after the new text is set, or the tab would keep the width of the previous warning.
    tab.SetWidth(_view.revengeWarning->PreferredWidth() + Theme::Padding);
}

void HUDPanel::RefreshArchiveButton() {
    _archiveButton->interactable = CanBrowseArchive();
    // The button's own disabled tint is white, so this colour alone makes the icon look
    // unavailable.
    _archiveButton->targetGraphic->color = _archiveButton->interactable ? Color::White() : Unavailable;
}

void HUDPanel::TogglePlayer() {
    // An overlay does not grey the button, so it has to be checked at the click.
    if (!IsOverlayUp() && CanOpenPlayer())
        TogglePanel<PlayerBuildPanel>();
}

void HUDPanel::ToggleArchive() {
    // Story mode asks again at the click; otherwise the button's interactable state, updated every
    // frame, is the gate.
    if (SystemManager::Instance().IsStoryMode() && !CanBrowseArchive())
        return;
    if (TalkPanel* talk = UIManager::Instance()->Get<TalkPanel>())
        talk->ToggleCharacterArchive();
    else
        Log::Warning("[HUDPanel] 场景中不存在 TalkPanel，无法打开角色档案");
}

} // namespace dungeon
