/*
 * Owns the current run and carries it through its life: NewRun or Load puts one in place, AddCash
 * and TrySpendCash change its money, and Save and SaveSlot write it out. Run throws while there is
 * none, whereas the cash and save methods test for that themselves. Both saves go through Write.
 */
#include "core/RunStateManager.h"

#include "audio/AudioManager.h"
#include "core/ConfigDatabase.h"
#include "core/D20Service.h"
#include "core/Events.h"
#include "core/Ids.h"
#include "core/Saturate.h"
#include "core/SaveAndLoadManager.h"
#include "core/SystemManager.h"
#include "engine/Calendar.h"
#include "engine/Log.h"
#include "narrative/NarrativeSystem.h"
#include "ui/SessionNavigation.h"
#include "ui/ToastManager.h"

using namespace engine;

namespace dungeon {

namespace {

// The first phase's figures, until the schedule has been asked.
constexpr int InitialRemainingDays = 3;
constexpr int InitialInstallment = 325;

// Loads the tables when no instance is set up yet, so a run can be started or read without one.
const ConfigDatabase& Tables() {
    const ConfigDatabase* config = ConfigDatabase::Instance();
    return config ? *config : ConfigDatabase::Load();
}

} // namespace

RunStateManager& RunStateManager::Instance() {
    return ProcessState<RunStateManager>();
}

RunState& RunStateManager::Run() const {
    if (!run)
        throw std::runtime_error("当前没有运行状态。");
    return *run;
}

// Replaces any current run. Every adventurer and monster in the tables gets a state, so later
// lookups by configured id find one.
void RunStateManager::NewRun() {
    run = std::make_shared<RunState>();
    run->cash = InitialCash;
    run->actionPoint = InitialActionPoint;
    run->remainingDays = InitialRemainingDays;
    run->installmentPayment = InitialInstallment;
    run->itemInventory = {{ItemIds::Lens, 2}, {ItemIds::Coin, 1}, {ItemIds::ApologyGift, 1}};

    const ConfigDatabase& config = Tables();
    for (const auto& [id, row] : config.Adventurers)
        run->adventurers[id] = {.configId = id,
                                .trust = D20Service::Balance().initialTrust,
                                .Config = config.ShareAdventurer(id),
                                .currentSevenStats = row.initialStats};
    for (const auto& [id, row] : config.Monsters)
        run->monsters[id] = {.id = id};
}

void RunStateManager::Load() {
    // Read into a local first, so the current run is replaced only by a complete load or, on
    // failure, by a new game.
    std::shared_ptr<RunState> loaded;
    if (std::string error; !SaveAndLoadManager::TryLoadRun(SaveAndLoadManager::AutomaticKey, loaded, error)) {
        Log::Warning("未找到有效存档，自动开启新游戏：{}", error);
        NewRun();
        return;
    }
    run = std::move(loaded);
    for (auto& [id, adventurer] : run->adventurers) {
        // The configuration is looked up again by configId and attached to the loaded data. If the
        // id is no longer in the tables, the adventurer stays in the run with a null Config, and
        // only the log tells of it.
        adventurer.Config = Tables().ShareAdventurer(adventurer.configId);
        if (!adventurer.Config)
            Log::Error("读档时找不到冒险者配置，configId: {}", adventurer.configId);
    }
    Log::Info("游戏已读取");
}

void RunStateManager::Save() {
    if (SessionNavigation::IsLeavingScene())
        return;
    if (!run) {
        Log::Error("当前没有运行状态，无法保存！");
        return;
    }
    Write(SaveAndLoadManager::AutomaticKey);
    Log::Info("游戏已保存");
}

// Reports failure by returning false, and also turns an exception from writing into false. Save
// has no such handler and lets it reach the caller.
bool RunStateManager::SaveSlot(int id) {
    if (SessionNavigation::IsLeavingScene() || !run)
        return false;
    try {
        Write(SaveAndLoadManager::SlotKey(id));
        return true;
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

// Needs a run, which both callers check. The story's Capture and the time stamp come before the
// save call, so that what they set is part of what is written.
void RunStateManager::Write(const std::string& key) {
    if (NarrativeSystem* narrative = SystemManager::Instance().Narrative())
        narrative->Capture();
    run->savedUtc = Calendar::UtcNow();
    SaveAndLoadManager::Save(key, *run);
}

void RunStateManager::AddCash(int amount) {
    if (!run || amount == 0)
        return;
    run->cash = SaturatingAdd(run->cash, amount);
    if (AudioManager* audio = AudioManager::Instance())
        audio->CashChanged(amount);
    const char* change = amount > 0 ? "你获得了" : "你消耗了";
    // Widened before abs, since the absolute value of the smallest int does not fit in an int.
    ToastManager::Show(fmt::format("{}{}金币", change, std::abs(std::int64_t{amount})), Random::NewId());
    TopBarRefreshEvent::Trigger();
}

// Only a price above the cash in hand, or having no run, plays the denied sound. A price equal to
// the cash is accepted and leaves 0.
bool RunStateManager::TrySpendCash(int amount) {
    if (!run || run->cash < amount) {
        AudioManager::Play("denied");
        return false;
    }
    // A negative price would turn into income in the AddCash call below. A price of 0 passes and
    // succeeds without a sound or toast, because AddCash ignores it.
    if (amount < 0)
        return false;
    AddCash(-amount);
    return true;
}

} // namespace dungeon
