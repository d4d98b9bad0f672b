/*
 * Brings the game up and down with the scene's entry node. OnCreate lets a surplus entry give way
 * and otherwise initializes the systems, OnStart puts off the opening by a frame, and the routine
 * then boots the story or, without one, announces the next day. _inited records that this entry
 * started the systems; without it the shutdown methods do nothing, so a surplus entry cannot take
 * down the systems of the one that stays.
 */
#include "core/GameBootstrap.h"

#include "audio/AudioManager.h"
#include "core/Events.h"
#include "core/RunStateManager.h"
#include "core/SaveAndLoadManager.h"
#include "core/SystemManager.h"
#include "engine/Log.h"
#include "engine/scene/Scenes.h"
#include "narrative/NarrativeSystem.h"
#include "ui/PresentationEffects.h"

using namespace engine;

namespace dungeon {

void GameBootstrap::OnCreate() {
    const auto isActive = [](const GameBootstrap* other) {
        // An entry already marked for destruction does not count, so once a duplicate has given
        // way, the one left does not give way too.
        return other->GetNode().IsActiveInScene() && !other->GetNode().IsDoomed();
    };
    if (std::ranges::count_if(Scenes::FindAll<GameBootstrap>(), isActive) > 1) {
        Log::Warning("[GameBootstrap] 场景中存在多个入口，销毁多余的。");
        SetEnabled(false);
        GetNode().Destroy();
        return;
    }
    InitGame();
}

void GameBootstrap::InitGame() {
    AudioManager::Ensure();
    Log::Info("[GameBootstrap] 开始初始化");
    if (_newGameOnStart) {
        // Deleted before the systems start, so that they do not find the old run.
        SaveAndLoadManager::Delete(SaveAndLoadManager::AutomaticKey);
        Log::Info("[GameBootstrap] 已删除存档，本次为新局");
    }
    SystemManager::Instance().Init();
    _inited = true;
}

void GameBootstrap::OnStart() {
    StartRoutine(BootNextFrame());
}

// By the next frame every screen of the scene has started and is listening.
Routine GameBootstrap::BootNextFrame() {
    co_await NextFrame();
    SystemManager& systems = SystemManager::Instance();
    if (systems.IsStoryMode()) {
        systems.Narrative()->Boot();
        co_return;
    }
    NextDayEvent::Trigger();
    // A new game arrives behind a black screen, which is otherwise the story's to lift.
    PresentationEffects::RevealOpening();
}

void GameBootstrap::OnQuit() {
    if (!_inited)
        return;
    // The run is saved while the systems are still up.
    RunStateManager::Instance().Save();
    SystemManager::Instance().Dispose();
}

void GameBootstrap::OnDestroy() {
    if (_inited)
        SystemManager::Instance().Dispose();
}

} // namespace dungeon
