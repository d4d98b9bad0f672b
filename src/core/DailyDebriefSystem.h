#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace dungeon {

class DialogueController;
class RunStateManager;
class VisitSystem;

// Closes a day of the game without a story: rolls the battles, fades out and in, lets the narrator report on each
// visitor, and hands over to the settlement. The controller asks for it only once in each game scene, and on the later
// days rolls the battles itself.
class DailyDebriefSystem : public engine::Tracked {
public:
    DailyDebriefSystem(RunStateManager& runState, VisitSystem& visits) : _runState(runState), _visits(visits) {}

    void Init();
    void Dispose();

    void OnAllVisitorsFinished(DialogueController& controller);
    bool RunCheck(int /*visitorId*/) const { return false; }

private:
    void FadeBackIn();
    void PlaySummary();
    void PlayNextReport();
    void Finish();

    RunStateManager& _runState;
    VisitSystem& _visits;
    bool _running = false;
    engine::Handle<DialogueController> _controller;
    std::vector<int> _unreported;
};

} // namespace dungeon
