#pragma once

#include "core/AdventurerRuntimeData.h"
#include "core/CheckPresentation.h"
#include "core/PlayerBuildState.h"
#include "engine/Random.h"

#include <cstdint>

namespace dungeon {

class ConfigDatabase;

struct MonsterState {
    int id = 0;
    bool alive = true;
    bool isReception = false; // the early reception sent somebody to it today

    template <class Visit>
    void Fields(Visit& visit) {
        visit("id", id);
        visit("alive", alive);
        visit("isReception", isReception);
    }
};

// One play-through, and the one thing that a save file holds. The defaults are what a member missing from a save gets;
// RunStateManager::NewRun sets what a new game starts with.
struct RunState {
    // What the shop needs to know of one of the story's visits.
    struct ShopDemand {
        int day = 0;
        std::string actor;
        int order = 0;
        int targetMonsterId = 0;
        std::optional<MonsterType> targetMonsterType;

        template <class Visit>
        void Fields(Visit& visit) {
            visit("day", day);
            visit("actor", actor);
            visit("order", order);
            visit("targetMonsterId", targetMonsterId);
            visit("targetMonsterType", targetMonsterType);
        }
    };

    std::int64_t savedUtc = 0; // in the ticks of engine::Calendar; 0 in old saves
    int saveVersion = 9;
    PlayerBuildState player;
    int tradeDay = -1; // the day, and the phase, for which the shop was last set up
    int tradePhase = 0;
    engine::OrderedMap<int, int> shopStock;
    std::vector<int> monsterOffers;
    std::string pendingEvolutionUid;
    std::string pendingEvolutionKind;
    CheckPresentationPtr pendingDice;
    engine::OrderedMap<int, int> injuryAppliedDay; // by adventurer
    int currentDay = 0;
    int currentPhase = 1;
    int cash = 2000;
    int nutrient = 0;
    int actionPoint = 5;
    int remainingDays = 0;
    int installmentPayment = 0;
    int correctAnswerCount = 0;
    std::string narrativeSave; // the story's own save, as JSON text
    engine::OrderedMap<int, AdventurerRuntimeData> adventurers;
    engine::OrderedMap<int, MonsterState> monsters;
    engine::OrderedMap<int, int> itemInventory; // items outside the backpack
    std::vector<int> todayVisitors;
    std::vector<int> resolvedVisitors;
    bool BusinessWorldReady = false; // not saved: the board and the storage hold this run's monsters

    void MarkBusinessWorldReady() { BusinessWorldReady = true; }

    // These concern the visitor at the counter.
    void ModifyCurrentVisitorStat(SevenDimension stat, int delta);
    void AddAdventurerStat(SevenDimension stat, int value);
    void ReduceAdventurerStat(SevenDimension stat, int value);
    int GetAdventurerRuntime(SevenDimension stat) const;

    void AddCorrectAnswer();
    int GetCorrectAnswerCount() const { return correctAnswerCount; }

    // Sets up the shop's stock and monster offers, once a day. This and what follows is in ShopDay.cpp.
    void EnsureBusinessDay();
    std::set<std::string> LivingShopActors() const;
    // The types of the monsters that the player owns and has not used today.
    std::set<MonsterType> AvailableMonsterTypes(const ConfigDatabase& config) const;
    // The visits of the story's rules, read once for the process.
    static const std::vector<ShopDemand>& ShopDemandScenes();
    // The offers that let the player serve today's commissions.
    static std::vector<int> SelectGuaranteedMonsterIds(const std::vector<ShopDemand>& rules, int day,
                                                       Level highestLevel, const std::set<std::string>& living,
                                                       const std::set<MonsterType>& available,
                                                       const engine::OrderedMap<int, MonsterConfig>& monsters,
                                                       const engine::OrderedMap<int, ItemConfig>& items);
    static void Shuffle(std::vector<int>& list, engine::Random::Generator& generator);

    template <class Visit>
    void Fields(Visit& visit) {
        visit("savedUtc", savedUtc);
        visit("saveVersion", saveVersion);
        visit("player", player);
        visit("tradeDay", tradeDay);
        visit("tradePhase", tradePhase);
        visit("shopStock", shopStock);
        visit("monsterOffers", monsterOffers);
        visit.NullWhenEmpty("pendingEvolutionUid", pendingEvolutionUid);
        visit("pendingEvolutionKind", pendingEvolutionKind);
        visit("pendingDice", pendingDice);
        visit("injuryAppliedDay", injuryAppliedDay);
        visit("currentDay", currentDay);
        visit("currentPhase", currentPhase);
        visit("cash", cash);
        visit("nutrient", nutrient);
        visit("actionPoint", actionPoint);
        visit("remainingDays", remainingDays);
        visit("installmentPayment", installmentPayment);
        visit("correctAnswerCount", correctAnswerCount);
        visit.NullWhenEmpty("narrativeSave", narrativeSave);
        visit("adventurers", adventurers);
        visit("monsters", monsters);
        visit("itemInventory", itemInventory);
        visit("todayVisitors", todayVisitors);
        visit("resolvedVisitors", resolvedVisitors);
    }
};

} // namespace dungeon
