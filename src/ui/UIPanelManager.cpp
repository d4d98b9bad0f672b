/*
 * Runs the title menu: it sets which panels are visible at the start, connects the buttons to
 * StartGame and the settings, and keeps the continue button in step with the saves. The back key
 * goes first to the overlays, then to the settings and last to the title's exit handling.
 */
#include "ui/UIPanelManager.h"

#include "board/TouchDragOverlay.h"
#include "core/SaveAndLoadManager.h"
#include "engine/widgets/Control.h"
#include "screens/CGGalleryPanel.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/SaveSlotsPanel.h"
#include "ui/SessionNavigation.h"
#include "ui/SettingsPanel.h"
#include "ui/StartGame.h"
#include "ui/UIManager.h"

using namespace engine;

namespace dungeon {

UIPanelManager::UIPanelManager(View view) : _view(std::move(view)) {}

void UIPanelManager::OnCreate() {
    // Comes before RefreshContinue below, which asks whether there is a save to continue.
    SaveAndLoadManager::MigrateLegacy();
    _view.pnl_start_game->SetActive(true);
    _view.pnl_settings->SetActive(false);
    _view.pnl_load_game->SetActive(false);

    _view.btn_start_game->clicked.Connect(StartGame::Instance(), &StartGame::StartNewGame);
    _view.btn_continue_game->clicked.Connect(StartGame::Instance(), &StartGame::ContinueGame);
    // Opened directly, as the title scene has no UIManager to do it.
    _view.btn_settings->clicked.Connect(this, [this] { _view.pnl_settings->Get<SettingsPanel>()->OnOpen({}); });
    SaveAndLoadManager::Changed().Connect(this, &UIPanelManager::RefreshContinue);
    RefreshContinue();
}

void UIPanelManager::RefreshContinue() {
    _view.btn_continue_game->interactable = SaveAndLoadManager::HasContinue();
    StartGame::ShowAvailability(*_view.btn_continue_game);
}

void UIPanelManager::OnUpdate() {
    // Where a UIManager exists, the key is left to it.
    if (!UIManager::Instance() && Input::WentDown(Key::Back))
        HandleEscape();
}

void UIPanelManager::HandleEscape() {
    if (SessionNavigation::HandleEscape() || GuideHelpOverlay::BlocksInput() || CGGalleryPanel::HandleEscape() ||
        SaveSlotsPanel::HandleEscape())
        return;
    if (SettingsPanel* settings = SettingsPanel::Visible())
        settings->OnEscapePressed();
    else
        TouchDragOverlay::HandleTitleExit();
}

} // namespace dungeon
