#pragma once

#include "core/ConfigRecords.h"

namespace dungeon {

class ActionPointSystem;
class AdventureResolver;
class ConfigDatabase;
class D20Service;
class EconomySystem;
class MemorySystem;
class RunStateManager;

struct ReceptionResult {
    bool Success = false;
    std::string Message;
    int SpendAP = 0;
    bool ShouldEndVisit = false;

    static ReceptionResult Ok(std::string message, int spendAP, bool endVisit) {
        return {true, std::move(message), spendAP, endVisit};
    }
    static ReceptionResult Fail(std::string message) { return {false, std::move(message)}; }
};

// The early reception: simple rules for talking to an adventurer, investigating them and giving them a route, driven
// by tables alone. The story has taken its place in the game; the self-test still plays it.
class ReceptionController {
public:
    ReceptionController(RunStateManager& runState, const ConfigDatabase& config, const AdventureResolver& resolver,
                        EconomySystem& economy, ActionPointSystem& actionPoints, MemorySystem& memory,
                        const D20Service& dice);

    void Init() {}
    void Dispose() {}

    void StartVisitor(int adventurerId) const;
    std::vector<DialogueOptionConfig> GetTalkOptions(int adventurerId) const;
    ReceptionResult Talk(int adventurerId, int optionId);
    ReceptionResult Investigate(int adventurerId);
    ReceptionResult Refuse(int adventurerId);
    ReceptionResult GiveRoute(int adventurerId, bool isTruth);

    // These see the run's own item counts, not the backpack.
    bool HasItem(int itemId) const;
    void ConsumeItem(int itemId);

    static MemoryTrigger MapResultToMemoryTrigger(AdventureResult result, bool isTruth);
    static std::string ResultToText(AdventureResult result);

private:
    RunStateManager& _runState;
    const ConfigDatabase& _config;
    const AdventureResolver& _resolver;
    EconomySystem& _economy;
    ActionPointSystem& _actionPoints;
    MemorySystem& _memory;
    const D20Service& _dice;
};

} // namespace dungeon
