#pragma once

#include <memory>

namespace dungeon {

class ActionPointSystem;
class AdventureResolver;
class ConfigDatabase;
class D20Service;
class DailyCommissionSystem;
class DailyDebriefSystem;
class EconomySystem;
class MemorySystem;
class NarrativeSystem;
class ReceptionController;
class RunStateManager;
class ScheduleSystem;
class VisitSystem;

// Creates, wires and owns the game's systems. Every entry into the game scene makes a fresh set; the accessors give
// none before the first.
class SystemManager {
public:
    static SystemManager& Instance();

    SystemManager();
    ~SystemManager();

    // Loads the tables, loads or starts the run, and starts the systems. Catches nothing.
    void Init();
    // The systems stop listening, but stay until the next Init.
    void Dispose();
    bool IsInitialized() const { return _isInitialized; }

    ConfigDatabase* Config() const { return _config.get(); }
    RunStateManager* RunState() const { return _runState; }
    ScheduleSystem* Schedule() const { return _schedule.get(); }
    ActionPointSystem* ActionPoint() const { return _actionPoint.get(); }
    ReceptionController* Reception() const { return _reception.get(); }
    MemorySystem* Memory() const { return _memory.get(); }
    EconomySystem* Economy() const { return _economy.get(); }
    dungeon::VisitSystem* VisitSystem() const { return _visits.get(); }
    DailyCommissionSystem* DailyCommission() const { return _dailyCommission.get(); }
    DailyDebriefSystem* DailyDebrief() const { return _dailyDebrief.get(); }
    NarrativeSystem* Narrative() const { return _narrative.get(); }

    // A story was loaded, and drives the run.
    bool IsStoryMode() const;

private:
    SystemManager& operator=(SystemManager&&) noexcept;

    void CreateSystems();

    std::shared_ptr<ConfigDatabase> _config;
    RunStateManager* _runState = nullptr;
    std::unique_ptr<D20Service> _d20;
    std::unique_ptr<AdventureResolver> _resolver;
    std::unique_ptr<EconomySystem> _economy;
    std::unique_ptr<ActionPointSystem> _actionPoint;
    std::unique_ptr<MemorySystem> _memory;
    std::unique_ptr<ScheduleSystem> _schedule;
    std::unique_ptr<ReceptionController> _reception;
    std::unique_ptr<dungeon::VisitSystem> _visits;
    std::unique_ptr<DailyCommissionSystem> _dailyCommission;
    std::unique_ptr<DailyDebriefSystem> _dailyDebrief;
    std::unique_ptr<NarrativeSystem> _narrative;
    bool _isInitialized = false;
};

} // namespace dungeon
