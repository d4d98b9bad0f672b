/*
 * Reads the game's JSON tables into one process-wide ConfigDatabase and answers lookups over them.
 * Load puts a new instance in the slot behind Current(), fills it through LoadDict and LoadList,
 * then adds the shape table. Tables that are missing or fail to parse are logged and stay empty,
 * so the lookups have to cope with absent rows.
 */
#include "core/ConfigDatabase.h"

#include "board/ShapeDatabase.h"
#include "core/Ids.h"
#include "core/Saturate.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Record.h"
#include "engine/storage/Resources.h"

using namespace engine;

namespace dungeon {

namespace {

std::shared_ptr<ConfigDatabase>& Current() {
    return ProcessState<std::shared_ptr<ConfigDatabase>>();
}

// A missing file and malformed JSON both come back as an empty list, so a caller cannot tell them
// from an empty table.
template <class Row>
std::vector<Row> LoadList(const std::string& name) {
    const std::optional<std::string> text = Resources::LoadText("Config/" + name);
    if (!text) {
        Log::Error("配置表缺失: Config/{}.json", name);
        return {};
    }
    try {
        return FromJson<std::vector<Row>>(*text);
    } catch (const JsonError& error) {
        Log::Error("解析配置表 [{}] 失败！错误信息: {}", name, error.what());
        return {};
    }
}

// A later row with a repeated id overwrites the earlier one. The row type needs an id member,
// which is why schedules and monster drops go through LoadList instead.
template <class Row>
ConfigDatabase::Table<Row> LoadDict(const std::string& name) {
    ConfigDatabase::Table<Row> table;
    for (const Row& row : LoadList<Row>(name))
        table[row.id] = row;
    return table;
}

std::shared_ptr<const ShapeDatabase> LoadShapes() {
    AssetHandle<std::string> request = Assets::LoadText("ShapeDatabase");
    const AssetResult<std::string> result = request.LoadNow();
    request.Release();
    if (!result.asset) {
        Log::Error("[ConfigDatabase] 无法加载 ShapeDatabase。{}", result.error);
        return nullptr;
    }
    try {
        return FromJson<std::shared_ptr<ShapeDatabase>>(*result.asset);
    } catch (const JsonError& error) {
        Log::Error("[ConfigDatabase] 无法解析 ShapeDatabase。{}", error.what());
        return nullptr;
    }
}

} // namespace

// The pointer owns nothing. The next Load lets go of this instance, so do not keep the pointer
// across it.
ConfigDatabase* ConfigDatabase::Instance() {
    return Current().get();
}

const ConfigDatabase& ConfigDatabase::Require() {
    if (!Current())
        throw std::runtime_error("配置表尚未加载。");
    return *Current();
}

ConfigDatabase& ConfigDatabase::Load() {
    // The slot is filled before the tables are, so Instance already returns the new object while
    // LoadAll runs. The object must come from make_shared for ShareAdventurer to work.
    ConfigDatabase& database = *(Current() = std::make_shared<ConfigDatabase>());
    database.LoadAll();
    database.ShapeDb = LoadShapes();
    return database;
}

void ConfigDatabase::LoadAll() {
    Adventurers = LoadDict<AdventurerConfig>("adventurers");
    Contracts = LoadDict<ContractConfig>("contracts");
    Monsters = LoadDict<MonsterConfig>("monsters");
    Zones = LoadDict<ZoneConfig>("zones");
    Items = LoadDict<ItemConfig>("items");
    Dialogues = LoadDict<DialogueOptionConfig>("dialogues");
    ValidInfos = LoadDict<ValidInfoConfig>("validInfos");
    Investigations = LoadDict<InvestigationConfig>("investigations");
    D20Checks = LoadDict<D20CheckConfig>("d20Checks");
    Schedules = LoadList<ScheduleConfig>("schedules");
    Memories = LoadDict<MemoryConfig>("memories");
    VisitOrders = LoadDict<VisitOrder>("visitOrders");
    MonsterDrops = LoadList<MonsterDropConfig>("monsterDrops");
}

const ScheduleConfig* ConfigDatabase::GetSchedule(int phase) const {
    const auto found = std::ranges::find(Schedules, phase, &ScheduleConfig::phase);
    return found == Schedules.end() ? nullptr : &*found;
}

// Relies on rows sorted by deadline. With deadlines 7 and 14, day 7 still belongs to the first
// row, day 8 to the second, and day 15 falls through to LastPhase.
int ConfigDatabase::GetPhaseOfDay(int day) const {
    for (const ScheduleConfig& row : Schedules)
        if (row.deadlineDay >= day)
            return row.phase;
    return LastPhase;
}

// Sums dayCount up to and including the phase's row. With two phases of 7 days, day 10 of the
// second leaves 14 - 10 = 4, and day 16 gives -2. An unlisted phase gives 0, just like a last day.
int ConfigDatabase::GetRemainingDays(int currentDay, int currentPhase) const {
    std::int64_t lastDay = 0;
    for (const ScheduleConfig& row : Schedules) {
        lastDay += row.dayCount;
        if (row.phase == currentPhase)
            return Saturate(lastDay - currentDay);
    }
    return 0;
}

int ConfigDatabase::GetInstallmentPayment(int phase) const {
    const ScheduleConfig* row = GetSchedule(phase);
    return row ? row->installmentAmount : 0;
}

std::vector<std::string> ConfigDatabase::GetDrops(MonsterType monsterType) const {
    const auto found = std::ranges::find(MonsterDrops, monsterType, &MonsterDropConfig::monsterType);
    return found == MonsterDrops.end() ? std::vector<std::string>() : found->materials;
}

std::shared_ptr<const AdventurerConfig> ConfigDatabase::ShareAdventurer(int id) const {
    const AdventurerConfig* row = Adventurers.Find(id);
    // The shared_ptr points at the row but shares ownership of the whole database, so one held row
    // keeps every table of a replaced instance in memory.
    return row ? std::shared_ptr<const AdventurerConfig>(shared_from_this(), row) : nullptr;
}

} // namespace dungeon
