/*
 * Takes the game's systems through a fixed script and logs the state along the way, mostly for a
 * reader to judge. OnStart switches to the scratch folder and starts RunSteps, which lets frames
 * pass between the later steps. The steps share one run, so each works on what the last one left,
 * and StartSystems must come first because the others use the systems and tables that it sets up.
 */
#include "core/diagnostics/TestBootstrap.h"

#include "core/ActionPointSystem.h"
#include "core/ConfigDatabase.h"
#include "core/Events.h"
#include "core/ReceptionController.h"
#include "core/RunStateManager.h"
#include "core/SaveAndLoadManager.h"
#include "core/SystemManager.h"
#include "engine/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Record.h"

using namespace engine;

namespace dungeon {

namespace {

constexpr int Subject = 1; // the adventurer whom the test receives

SystemManager& Systems() {
    return SystemManager::Instance();
}

RunState& Run() {
    return RunStateManager::Instance().Run();
}

void Header(const char* title) {
    Log::Info("---------- {} ----------", title);
}

// Logs the table sizes, then one row as a sample of how enums, lists and the stats dictionary were
// read. Without that row it stops, as the rest reads from it.
void LogTables() {
    Header("1. 配置表");
    const ConfigDatabase& config = ConfigDatabase::Require();
    Log::Info("[配置] 冒险者:{} 委托:{} 魔物:{} 区域:{} 道具:{} 对话:{} 有效信息:{} 调查:{} 检定:{} 日程:{} 记忆:{}",
              config.Adventurers.size(), config.Contracts.size(), config.Monsters.size(), config.Zones.size(),
              config.Items.size(), config.Dialogues.size(), config.ValidInfos.size(), config.Investigations.size(),
              config.D20Checks.size(), config.Schedules.size(), config.Memories.size());
    const AdventurerConfig* row = config.Adventurers.Find(Subject);
    if (!row) {
        Log::Error("[配置] 没读到 id=1 的冒险者");
        return;
    }
    Log::Info("[配置] {} 等级:{} 小队:{} 背景:{} 主属性:{} 副属性:{}", row->name, NameOf(row->baseLevel), row->isParty,
              row->backgrounds.size(), NameOf(row->mainDimension), NameOf(row->secondaryDimension));
    // Empty stats count as a failed read of the dictionary, so they are logged as an error.
    if (row->initialStats.empty())
        Log::Error("[配置] initialStats 为 null，Dictionary 反序列化失败");
    else
        Log::Info("[配置] 初始属性:{}", ToJson(row->initialStats));
}

void LogRun() {
    Header("2. 运行时状态");
    Log::Info("[状态] 天数:{} 阶段:{} 现金:{} 养分:{} 行动点:{}", Run().currentDay, Run().currentPhase, Run().cash,
              Run().nutrient, Run().actionPoint);
    for (const auto& [id, adventurer] : Run().adventurers)
        Log::Info("[状态] 冒险者{} 死亡:{} 健康:{} 装备:{} 关系:{} 属性:{}", id, adventurer.isDead,
                  NameOf(adventurer.health), NameOf(adventurer.equipment), NameOf(adventurer.relationship),
                  ToJson(adventurer.currentSevenStats));
    for (const auto& [id, monster] : Run().monsters)
        Log::Info("[状态] 魔物{} 存活:{} 已接待:{}", id, monster.alive, monster.isReception);
}

// Spends 1 and then 2, three points in all, and logs after each. The reset at the end keeps later
// steps from running on the remainder.
void SpendActionPoints() {
    Header("4. 行动点");
    ActionPointSystem& points = *Systems().ActionPoint();
    Log::Info("[行动点] 当前:{}", points.Current());
    for (const int cost : {1, 2}) {
        points.Spend(cost);
        Log::Info("[行动点] 消耗{}后:{}", cost, points.Current());
    }
    points.ResetDaily();
    Log::Info("[行动点] 重置后:{}", points.Current());
}

// Sets the day to 2 by hand, whatever it was, and leaves the rest to the listeners of
// NextDayEvent. The line logged afterwards reads the run again and so shows what they made of it.
// The scene's StratGameController counts this event too.
void AdvanceDay() {
    Header("5. 推进一天");
    Run().currentDay = 2;
    NextDayEvent::Trigger();
    Log::Info("[日程] 天数:{} 行动点:{} 今日访客:{}", Run().currentDay, Run().actionPoint, ToJson(Run().todayVisitors));
}

// Runs twice on the same adventurer, first with the true route and then with the invented one. The
// second pass starts from the cash, nutrient and memories that the first left.
void GiveRoute(bool isTruth) {
    Header(isTruth ? "6. 接待冒险者（真实路线）" : "7. 接待冒险者（编造路线）");
    AdventurerRuntimeData& adventurer = Run().adventurers.at(Subject);
    // Set on each pass, so both routes begin with the same health.
    adventurer.health = HealthState::Damaged;
    Log::Info("[接待] 之前 现金:{} 养分:{}", Run().cash, Run().nutrient);
    Log::Info("[接待] {}", Systems().Reception()->GiveRoute(Subject, isTruth).Message);
    Log::Info("[接待] 之后 现金:{} 养分:{} 记忆:{} 复仇:{}", Run().cash, Run().nutrient,
              adventurer.memoryTimeline.size(), NameOf(adventurer.revenge));
    for (const std::string& memory : adventurer.memoryTimeline)
        Log::Info("[记忆] {}", memory);
}

// The last line reads the run afresh, so it shows the cash and phase as the listeners of
// PhaseEndedEvent left them.
void EndPhase() {
    Header("8. 阶段结算");
    RunStateManager::Instance().AddCash(500);
    PhaseEndedEvent::Trigger(Run().currentPhase);
    Log::Info("[阶段] 现金:{} 阶段:{}", Run().cash, Run().currentPhase);
}

// Saves 999 and 5, overwrites them with 0 and 1, then loads. Without the overwriting, a Load that
// did nothing would log the expected numbers as well.
void SaveAndLoad() {
    Header("9. 存档 / 读档");
    Run().cash = 999;
    Run().currentDay = 5;
    RunStateManager::Instance().Save();
    Run().cash = 0;
    Run().currentDay = 1;
    RunStateManager::Instance().Load();
    Log::Info("[读档] 现金:{} 天数:{}（应为 999 和 5）", Run().cash, Run().currentDay);
}

} // namespace

// The player's folder must be noted before the switch, for OnDestroy to restore it. The switch
// must come before the routine, whose first step deletes the automatic save.
void TestBootstrap::OnStart() {
    _playerFolder = Files::DataFolder();
    Files::SetDataFolder(_scratchFolder);
    StartRoutine(RunSteps());
}

// _inited is set only after Init has returned, so a test that never got that far disposes nothing.
void TestBootstrap::OnQuit() {
    if (_inited)
        Systems().Dispose();
}

// Disposes here too, since the component can go without the application quitting; after a quit,
// Dispose is simply called again. The systems stop while the scratch folder is still set, and only
// then does the player's folder return.
void TestBootstrap::OnDestroy() {
    OnQuit();
    // Empty when OnStart never ran, and then no folder was switched.
    if (!_playerFolder.empty())
        Files::SetDataFolder(_playerFolder);
}

// The listeners are registered after StartSystems, so events raised while the systems start are
// not logged, while those of the later steps are. Each wait gives the other components a frame to
// react to the step before.
Routine TestBootstrap::RunSteps() {
    Log::Info("================ 测试开始 ================");
    StartSystems();
    LogTables();
    LogRun();
    ListenToEvents();
    co_await NextFrame();
    SpendActionPoints();
    co_await NextFrame();
    AdvanceDay();
    co_await NextFrame();
    GiveRoute(true);
    co_await NextFrame();
    GiveRoute(false);
    co_await NextFrame();
    EndPhase();
    co_await NextFrame();
    SaveAndLoad();
    Log::Info("================ 测试结束 ================");
}

// The save is deleted first, so that Init finds none and begins a new run. Otherwise the numbers
// of an earlier test would carry over into this one.
void TestBootstrap::StartSystems() {
    SaveAndLoadManager::Delete(SaveAndLoadManager::AutomaticKey);
    Systems().Init();
    // Comes on top of the new run's own cash, so the amount logged may be more than 2000.
    RunStateManager::Instance().AddCash(2000);
    Log::Info("获得金钱 现有金钱为{}", Run().cash);
    _inited = true;
    Log::Info("SystemManager 初始化完成");
}

void TestBootstrap::ListenToEvents() {
    Header("3. 事件注册");
    NextDayEvent::Register(this, [] { Log::Info("[事件] NextDayEvent"); });
    TodayVisitorsReadyEvent::Register(
        this, [](const std::vector<int>& ids) { Log::Info("[事件] TodayVisitorsReadyEvent {}", ToJson(ids)); });
    PhaseEndedEvent::Register(this, [](int phase) { Log::Info("[事件] PhaseEndedEvent {}", phase); });
    GamePassEvent::Register(this, [] { Log::Info("[事件] GamePassEvent"); });
    Log::Info("[事件] 监听已注册");
}

} // namespace dungeon
