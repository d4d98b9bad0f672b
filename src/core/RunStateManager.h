#pragma once

#include "core/RunState.h"

namespace dungeon {

// Owns the current run: starts, loads and saves it, and is the one way in which its cash changes.
class RunStateManager {
public:
    static constexpr int InitialCash = 2500;
    static constexpr int InitialActionPoint = 5;

    static RunStateManager& Instance();

    // None before the first NewRun or Load, which both replace the record as a whole.
    std::shared_ptr<RunState> run;

    // Throws when there is no run.
    RunState& Run() const;

    void NewRun();
    // Starts a new run when the automatic save is not valid.
    void Load();
    // Writes the automatic save, except during a scene change. A file error reaches the caller.
    void Save();
    bool SaveSlot(int id);

    // May take the cash below zero.
    void AddCash(int amount);
    bool TrySpendCash(int amount);

private:
    void Write(const std::string& key);
};

} // namespace dungeon
