/*
 * Runs the title commands, and settles which save the game scene will find before that scene
 * loads. A new game deletes the automatic save, ContinueGame calls PrepareContinue, and LoadSystem
 * activates a slot; when that step fails, the scene is not loaded. These three routes need a scene
 * name and call PrepareSceneChange before the load.
 */
#include "ui/StartGame.h"

#include "core/MonsterStorageModel.h"
#include "core/RunStateManager.h"
#include "core/SaveAndLoadManager.h"
#include "core/SystemManager.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "narrative/DialogueHistoryModel.h"
#include "screens/CGGalleryPanel.h"
#include "screens/CGGalleryProgress.h"
#include "ui/PresentationEffects.h"
#include "ui/SessionNavigation.h"
#include "ui/ToastManager.h"
#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {
namespace {

constexpr float UnavailableAlpha = 0.42f;

Handle<StartGame>& Current() {
    return ProcessState<Handle<StartGame>>();
}

} // namespace

StartGame::StartGame(std::string targetGameSceneName, View view)
    : targetGameSceneName(std::move(targetGameSceneName)), _view(std::move(view)) {}

StartGame* StartGame::Instance() {
    return Current();
}

void StartGame::ShowAvailability(Button& continueButton) {
    const float alpha = continueButton.interactable ? 1 : UnavailableAlpha;
    // Graphic and caption fade together, to 0.42 or back to 1. Nothing here watches interactable,
    // so call this again after changing it.
    if (continueButton.targetGraphic)
        continueButton.targetGraphic->color.a = alpha;
    if (Text* caption = continueButton.GetNode().GetInChildren<Text>())
        caption->color.a = alpha;
}

void StartGame::OnCreate() {
    // The first component to arrive keeps the place; a later one takes it only when the handle is
    // empty.
    if (!Current())
        Current() = this;
    if (_view.galleryButton)
        _view.galleryButton->clicked.Connect(this, &StartGame::OpenCGGallery);
    CGGalleryProgress::MigrateCompletedSaves();
}

void StartGame::OnStart() {
    if (_view.continueButton)
        ShowAvailability(*_view.continueButton);
}

void StartGame::StartNewGame() {
    if (SessionNavigation::BlocksInput())
        return;
    // Without an automatic save there is nothing to replace, so the game begins unasked.
    if (!SaveAndLoadManager::Exists(SaveAndLoadManager::AutomaticKey)) {
        BeginNewGame();
        return;
    }
    SessionNavigation::Confirm("开始新游戏？\n自动进度将被替换，手动存档保留。",
                               WhileAlive(this, &StartGame::BeginNewGame), "开始新游戏", "取消");
}

void StartGame::BeginNewGame() {
    // Tested before the deletion, so a missing scene name does not cost the player the automatic
    // save.
    if (targetGameSceneName.empty()) {
        Log::Warning("Game: 未设置目标游戏场景名称！");
        return;
    }
    try {
        SaveAndLoadManager::Delete(SaveAndLoadManager::AutomaticKey);
    } catch (const FileError& error) {
        // The game scene would load the old run.
        Log::Error("{}", error.what());
        ToastManager::ShowFeedback("无法替换自动存档，请稍后重试");
        return;
    }
    // Cleared after the deletion has succeeded: a failed one leaves the stored monsters and the
    // dialogue history as they were.
    MonsterStorageModel::Instance().Clear();
    if (DialogueHistoryModel* history = DialogueHistoryModel::Instance())
        history->Clear();

    SessionNavigation::PrepareSceneChange();
    PresentationEffects::PrepareOpening();
    Scenes::Load(targetGameSceneName);
}

void StartGame::ContinueGame() {
    if (SessionNavigation::BlocksInput() || targetGameSceneName.empty())
        return;
    if (SaveAndLoadManager::PrepareContinue())
        EnterGame();
    else
        ToastManager::ShowFeedback("存档无法读取，请稍后重试");
}

void StartGame::OpenCGGallery() {
    CGGalleryPanel::Show();
}

void StartGame::SaveSystem() {
    if (SystemManager::Instance().IsInitialized())
        RunStateManager::Instance().Save();
}

void StartGame::LoadSystem(int saveSlotId) {
    // The name is tested first, so no slot is activated when there is no scene to enter.
    if (!targetGameSceneName.empty() && SaveAndLoadManager::ActivateSlot(saveSlotId))
        EnterGame();
}

void StartGame::QuitGame() {
    SessionNavigation::RequestQuit();
}

void StartGame::EnterGame() {
    SessionNavigation::PrepareSceneChange();
    Scenes::Load(targetGameSceneName);
}

} // namespace dungeon
