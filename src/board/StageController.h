#pragma once

#include "board/StageTileLayoutConfig.h"
#include "engine/scene/Component.h"

namespace dungeon {

class BackpackBoard;

// Lays out the board's terrain when the scene starts and whenever a phase ends. A new layout sends every monster back
// to the storage.
class StageController : public engine::Component {
public:
    StageController(engine::Handle<BackpackBoard> board, std::optional<StageTileLayoutConfig> config,
                    int startStage = 1);

    int CurrentStage() const { return _currentStage; }
    void ApplyStage(int stage);
    void NextStage() { ApplyStage(_currentStage + 1); }

protected:
    void OnEnable() override;
    void OnStart() override { ApplyStage(_currentStage); }
    void OnDisable() override;

private:
    void OnPhaseEnded(int phase);
    void ReturnMonstersToStorage();

    engine::Handle<BackpackBoard> _board;
    std::optional<StageTileLayoutConfig> _config;
    int _currentStage;
};

} // namespace dungeon
