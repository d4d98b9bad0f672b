#pragma once

#include "core/ConfigDatabase.h"
#include "core/InventoryModel.h"
#include "core/RunStateManager.h"
#include "core/SystemManager.h"
#include "engine/Random.h"
#include "engine/storage/Assets.h"
#include "support/EngineTest.h"

// The systems without a story and without screens, on the built tables or on those that a test writes first.
class CoreTest : public EngineTest {
protected:
    CoreTest() { RemoveResource("Narrative/story27.json"); }

    void StartApplication(engine::Application& application) override {
        EngineTest::StartApplication(application);
        engine::Assets::AddSearchFolder("Config");
        dungeon::InventoryModel::Initialize(20, 99);
        Systems().Init();
    }

    static dungeon::SystemManager& Systems() { return dungeon::SystemManager::Instance(); }
    static dungeon::RunStateManager& Runs() { return dungeon::RunStateManager::Instance(); }
    static dungeon::RunState& CurrentRun() { return Runs().Run(); }
    static dungeon::ConfigDatabase& Tables() { return *Systems().Config(); }
    static dungeon::InventoryModel& Backpack() { return *dungeon::InventoryModel::Instance(); }
    static dungeon::AdventurerRuntimeData& Adventurer(int id) { return CurrentRun().adventurers.at(id); }

    // Seeds chance so that the next throw of the die shows this face.
    static void NextRoll(int face) {
        std::uint64_t seed = 0;
        do
            engine::Random::Seed(++seed);
        while (engine::Random::Between(1, 100) != face);
        engine::Random::Seed(seed);
    }
};
