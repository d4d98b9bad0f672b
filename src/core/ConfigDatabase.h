#pragma once

#include "core/ConfigRecords.h"

#include <memory>

namespace dungeon {

class ShapeDatabase;

// The game's static tables, each walked in file order. They are read anew on every entry into the game scene; a table
// that is missing or unreadable is logged and left empty. Only the story's rules overwrite rows.
class ConfigDatabase : public std::enable_shared_from_this<ConfigDatabase> {
public:
    template <class Row>
    using Table = engine::OrderedMap<int, Row>;

    // None before the first Load.
    static ConfigDatabase* Instance();
    // Throws when there is none.
    static const ConfigDatabase& Require();
    // Replaces the instance.
    static ConfigDatabase& Load();

    Table<AdventurerConfig> Adventurers;
    Table<ContractConfig> Contracts;
    Table<MonsterConfig> Monsters;
    Table<ZoneConfig> Zones;
    Table<ItemConfig> Items;
    Table<DialogueOptionConfig> Dialogues;
    Table<ValidInfoConfig> ValidInfos;
    Table<InvestigationConfig> Investigations;
    Table<D20CheckConfig> D20Checks;
    std::vector<ScheduleConfig> Schedules;
    Table<MemoryConfig> Memories;
    Table<VisitOrder> VisitOrders;
    std::vector<MonsterDropConfig> MonsterDrops;
    // None when it could not be loaded.
    std::shared_ptr<const ShapeDatabase> ShapeDb;

    void LoadAll();

    const ScheduleConfig* GetSchedule(int phase) const;
    // The phase of the first row whose deadline has not passed on that day, or else the last phase.
    int GetPhaseOfDay(int day) const;
    // Negative once the phase is overdue.
    int GetRemainingDays(int currentDay, int currentPhase) const;
    int GetInstallmentPayment(int phase) const;
    // A monster has a row in both the monster and the item tables.
    bool HasMonster(int id) const { return Monsters.contains(id) && Items.contains(id); }
    std::vector<std::string> GetDrops(MonsterType monsterType) const;

    // An adventurer's row, or none, in a form that stays valid when the tables are loaded again.
    std::shared_ptr<const AdventurerConfig> ShareAdventurer(int id) const;
};

} // namespace dungeon
