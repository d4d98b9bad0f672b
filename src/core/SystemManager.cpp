/*
 * Builds the game's systems in the order of their dependencies, starts them and later takes them
 * off their events. Init drops the old set, loads the tables, fills the run from the automatic
 * save or begins a new one, and only then makes the systems, whose constructors take references to
 * tables, run and one another. Dispose leaves the objects standing, so the accessors still answer
 * after it.
 */
#include "core/SystemManager.h"

#include "core/ActionPointSystem.h"
#include "core/AdventureResolver.h"
#include "core/ConfigDatabase.h"
#include "core/D20Service.h"
#include "core/DailyCommissionSystem.h"
#include "core/DailyDebriefSystem.h"
#include "core/EconomySystem.h"
#include "core/MemorySystem.h"
#include "core/ReceptionController.h"
#include "core/RunStateManager.h"
#include "core/SaveAndLoadManager.h"
#include "core/ScheduleSystem.h"
#include "core/VisitSystem.h"
#include "engine/ProcessState.h"
#include "narrative/NarrativeSystem.h"

using namespace engine;

namespace dungeon {

SystemManager& SystemManager::Instance() {
    return ProcessState<SystemManager>();
}

SystemManager::SystemManager() = default;
SystemManager::~SystemManager() = default;
SystemManager& SystemManager::operator=(SystemManager&&) noexcept = default;

// The reset clears _isInitialized and only the last line sets it, so an Init that throws halfway
// leaves the manager uninitialized.
void SystemManager::Init() {
    *this = SystemManager(); // the last scene's systems must not outlive their tables
    _config = ConfigDatabase::Load().shared_from_this();
    // Borrowed, not owned: the reset above does not end the run state.
    _runState = &RunStateManager::Instance();
    if (SaveAndLoadManager::Exists(SaveAndLoadManager::AutomaticKey))
        _runState->Load();
    else
        _runState->NewRun();
    CreateSystems();

    // The schedule registers first, so that a day has begun before its action points are refilled.
    _schedule->Init();
    _schedule->RefreshScheduleData();
    _actionPoint->Init();
    _economy->Init();
    // Comes after the schedule's refresh, because VisitSystem::Init builds its queue from a
    // visitor list that the run already holds.
    _visits->Init();
    _dailyDebrief->Init();
    _narrative->Init();
    _isInitialized = true;
}

// Each dereferenced pointer must be filled by an earlier line: the resolver needs _d20, the
// debrief needs _visits, and the reception needs five of the systems above it.
void SystemManager::CreateSystems() {
    _d20 = std::make_unique<D20Service>();
    _resolver = std::make_unique<AdventureResolver>(*_d20);
    _economy = std::make_unique<EconomySystem>(*_runState);
    _actionPoint = std::make_unique<ActionPointSystem>(*_runState);
    _memory = std::make_unique<MemorySystem>(*_runState, *_config);
    _schedule = std::make_unique<ScheduleSystem>(*_runState, *_config);
    _reception = std::make_unique<ReceptionController>(*_runState, *_config, *_resolver, *_economy, *_actionPoint,
                                                       *_memory, *_d20);
    _visits = std::make_unique<dungeon::VisitSystem>(*_runState, *_config);
    _dailyCommission = std::make_unique<DailyCommissionSystem>();
    _dailyDebrief = std::make_unique<DailyDebriefSystem>(*_runState, *_visits);
    // Made last, since it gets the manager itself and may reach the others through the accessors.
    _narrative = std::make_unique<NarrativeSystem>(*this);
}

// The tests let it be called before the first Init or after one that failed. A second call reaches
// the same systems again.
void SystemManager::Dispose() {
    if (_schedule)
        _schedule->Dispose();
    if (_actionPoint)
        _actionPoint->Dispose();
    if (_economy)
        _economy->Dispose();
    if (_visits)
        _visits->Dispose();
    if (_dailyDebrief)
        _dailyDebrief->Dispose();
    _isInitialized = false;
}

bool SystemManager::IsStoryMode() const {
    return _narrative && _narrative->Enabled();
}

} // namespace dungeon
