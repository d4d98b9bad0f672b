/*
 * Drives a component's callbacks and its routines. SyncWithNode compares the node's state and the
 * enabled flag with what the component was last told, and calls back only for the difference.
 * Start runs a routine to its first wait, and AdvanceRoutines carries it on until it is finished.
 */
#include "engine/scene/Component.h"

#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/scene/Stage.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled && _node)
        SyncWithNode();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return _node->IsActiveInScene() ? Start(std::move(routine), true) : RoutineHandle();
}

RoutineHandle Component::StartTask(Routine routine) {
    return Start(std::move(routine), false);
}

void Component::StopRoutines() {
    // Only marked here; AdvanceRoutines removes them, so a routine may call this while it runs.
    // Tasks go on.
    for (const auto& run : _routines)
        run->finished |= run->stopsWhenHidden;
}

RoutineHandle Component::Start(Routine routine, bool stopsWhenHidden) {
    const auto run = std::make_shared<detail::RoutineRun>(std::move(routine), stopsWhenHidden);
    if (_routines.empty())
        ProcessState<Stage>().WatchRoutines(*this);
    _routines.push_back(run);
    run->Advance();
    return RoutineHandle(run);
}

void Component::AdvanceRoutines() {
    // Runs over a copy, since a routine may start another and so change the list.
    for (const auto& run : std::vector(_routines))
        Log::Guarded([&] { run->Advance(); });
    std::erase_if(_routines, [](const auto& run) { return run->finished; });
}

void Component::SyncWithNode() {
    if (_retired)
        return;
    if (_node->IsActiveInScene() && !_created) {
        _created = true;
        Log::Guarded([this] { OnCreate(); });
    }
    // The callback above may have changed both conditions.
    if (!_node->IsActiveInScene())
        StopRoutines();
    const bool live = _enabled && _node->IsActiveInScene();
    if (std::exchange(_live, live) != live)
        Log::Guarded([&] { live ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (!std::exchange(_retired, true) && _created)
        Log::Guarded([this] { OnDestroy(); });
}

} // namespace engine
