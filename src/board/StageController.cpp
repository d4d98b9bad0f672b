/*
 * Moves the board from stage to stage as phases end. Each change empties the board into the
 * storage, lays the new terrain and then records the stage. The recorded number decides which
 * phase's end is acted on next.
 */
#include "board/StageController.h"

#include "board/BackpackBoard.h"
#include "board/ItemView.h"
#include "board/ShopPanel.h"
#include "board/StageTileApplier.h"
#include "core/Events.h"
#include "engine/Log.h"
#include "ui/UIManager.h"

namespace dungeon {

using namespace engine;

StageController::StageController(Handle<BackpackBoard> board, std::optional<StageTileLayoutConfig> config,
                                 int startStage)
    : _board(std::move(board)), _config(std::move(config)), _currentStage(startStage) {}

void StageController::OnEnable() {
    PhaseEndedEvent::Register(this, &StageController::OnPhaseEnded);
}

void StageController::OnDisable() {
    PhaseEndedEvent::UnRegister(this, &StageController::OnPhaseEnded);
}

void StageController::OnPhaseEnded(int phase) {
    // Ending phase 1 in stage 1 leads to stage 2; a repeated event for phase 1 then no longer
    // matches and is ignored.
    if (phase == _currentStage)
        NextStage();
}

void StageController::ApplyStage(int stage) {
    // Without a board or config the stage number stays as it was.
    if (!_board || !_config) {
        Log::Error("[StageController] {} 未绑定", _board ? "config" : "board");
        return;
    }
    // Monsters leave first, so none is standing on a cell whose terrain changes.
    ReturnMonstersToStorage();
    StageTileApplier::Apply(_board, &*_config, stage);
    _currentStage = stage;
    Log::Info("[StageController] 已切到阶段 {}", stage);
    if (auto* shop = UIManager::Showing<ShopPanel>())
        shop->SwitchToStorage();
}

void StageController::ReturnMonstersToStorage() {
    // A monster in the hand would otherwise come down on the new terrain.
    _board->CancelPlacement();
    for (ItemView* view : _board->Items())
        view->SendToStorage();
}

} // namespace dungeon
