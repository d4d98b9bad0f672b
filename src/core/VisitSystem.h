#pragma once

#include "engine/scene/Signal.h"

#include <string>
#include <vector>

namespace dungeon {

class ConfigDatabase;
class RunStateManager;

// The order in which today's visitors arrive, and who is at the counter now.
// Not saved: a loaded run rebuilds it from the run's visitor list.
class VisitSystem : public engine::Tracked {
public:
    static constexpr int NoVisitor = -1;

    VisitSystem(RunStateManager& runState, const ConfigDatabase& config) : _runState(runState), _config(config) {}

    engine::Signal<int> OnCurrentVisitorChanged;
    engine::Signal<> OnDayVisitsFinished;

    void Init();
    void Dispose();

    // The living ones.
    const std::vector<int>& TodayVisitors() const { return _todayVisitors; }
    int VisitorIndex() const { return _visitorIndex; }
    int CurrentVisitorId() const { return _currentVisitorId; }
    int GetCurrentVisitorId() const { return _currentVisitorId; }
    int CurrentDay() const;
    bool HasNextVisitor() const;
    // The address of the visitor's data-driven dialogue; empty without a visitor.
    std::string GetCurrentDialogueKey() const;

    void OnVisitorsReady(const std::vector<int>& ids);
    void NotifyCurrent();
    // Moves on in the queue. True when somebody follows.
    bool OnVisitorFinished();
    void OnRefuseCurrentVisitor();

    // A story calls its visitors itself.
    void SelectNarrativeVisitor(int id);
    void FinishNarrativeVisitor(int id) { TickInjuryOnVisit(id); }

    // Every finished visit heals: a light injury at once, a severe one when its countdown ends.
    void TickInjuryOnVisit(int id);

private:
    bool IsInQueue(int index) const;

    RunStateManager& _runState;
    const ConfigDatabase& _config;
    std::vector<int> _todayVisitors;
    int _visitorIndex = 0;
    int _currentVisitorId = NoVisitor;
};

} // namespace dungeon
