/*
 * Checks the two debugging aids: the self-test scene, which runs a script and logs its findings,
 * and the button that raises an event from a typed name and argument. The scene tests work on the
 * whole game and look at its log and saves. The button tests need no game; they register small
 * channels, one for each kind of argument, and compare the line that the button logs.
 */
#include "core/CoreTest.h"
#include "core/Events.h"
#include "core/SaveAndLoadManager.h"
#include "core/diagnostics/DiagnosticsScene.h"
#include "core/diagnostics/EventTestButton.h"

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

// Channels that differ in the type of their argument, so that each conversion can be tried. Moved
// takes two arguments, which the button does not support.
struct Counted : Event<Counted, std::int64_t> {};
struct Weighed : Event<Weighed, float> {};
struct Measured : Event<Measured, double> {};
struct Switched : Event<Switched, bool> {};
struct Spawned : Event<Spawned, MonsterType> {};
struct Moved : Event<Moved, int, int> {};
// Its Trigger is a member function and not a static one, so the button finds the type but nothing
// that it can call.
struct NoChannel {
    void Trigger() {}
};

class DiagnosticsTest : public CoreTest {
protected:
    // The scene gets a folder of its own for its files, apart from the player's data. Ten steps
    // are enough for the script to reach its last line.
    void RunSelfTest() {
        DiagnosticsScene::Register(DataFolder() / "scratch");
        Scenes::Load(DiagnosticsScene::Name);
        Step(10);
    }
};

TEST_F(DiagnosticsTest, TheSelfTestRunsToItsLastLineAndLeavesThePlayersSaveAlone) {
    CurrentRun().cash = 12345;
    Runs().Save();
    RunSelfTest();
    EXPECT_THAT(TakeLog(Log::Level::Info), IsSupersetOf({"获得金钱 现有金钱为4500", "[行动点] 消耗2后:2",
                                                         "[读档] 现金:999 天数:5（应为 999 和 5）",
                                                         "================ 测试结束 ================"}));

    // Leaving the scene shuts its systems down. The player's save is read after that and must
    // still hold 12345, not the 999 which the self-test saved and loaded.
    Scenes::Load("Empty");
    Step();
    EXPECT_FALSE(Systems().IsInitialized());
    EXPECT_EQ(SaveAndLoadManager::Load(SaveAndLoadManager::AutomaticKey).cash, 12345);
}

TEST_F(DiagnosticsTest, TheDebugButtonRaisesDaysUntilTheCounterCallsTheGameOver) {
    RunSelfTest();
    // Ample cash keeps an unpaid instalment from raising GamePassEvent before the fifth day does.
    CurrentRun().cash = 1'000'000;
    // The self-test leaves the run on day 1, so four taps lead to day 5. The log is checked before
    // each tap and must not show the end of the game yet.
    for (int day = 2; day <= 5; ++day) {
        EXPECT_THAT(TakeLog(Log::Level::Info), Not(Contains("[事件] GamePassEvent")));
        Tap("RaiseEvent");
    }
    EXPECT_THAT(TakeLog(Log::Level::Info), IsSupersetOf({"到达第五天 游戏结束", "[事件] GamePassEvent",
                                                         "[EventTestButton] 已触发 NextDayEvent.Trigger()"}));
}

class EventTestButtonTest : public EngineTest {
protected:
    EventTestButton button;

    EventTestButtonTest() {
        button.AddChannels<Counted, Weighed, Measured, Switched, Spawned, Moved, NoChannel>("tests");
        // An empty filter lets the button find the channels of the tests as well as those of the
        // game.
        button.assemblyFilter.clear();
    }

    // The one line that the button logs at that level.
    std::string Raise(const std::string& name, const std::string& argument, Log::Level level) {
        // The log is emptied by reading it, so lines of an earlier call cannot mix in. A second
        // line from this call would be joined on and fail the comparison.
        button.eventTypeName = name;
        button.argument = argument;
        button.Trigger();
        return ReplaceAll(Join(TakeLog(level), "\n"), "[EventTestButton] ", "");
    }
};

TEST_F(EventTestButtonTest, TheArgumentIsConvertedToTheChannelsType) {
    // A qualified name is found and logged without its namespace. Numbers may have a leading space
    // and a plus sign, whereas a string keeps its space. The values -5000000000 and 1e300 would
    // not fit into an int and a float, and FALSE shows that case does not matter.
    for (const auto& [name, argument, call] :
         {std::tuple("dungeon::PhaseEndedEvent", " +2", "PhaseEndedEvent.Trigger(2)"),
          {"UseItemRequested", " 药", "UseItemRequested.Trigger( 药)"},
          {"Counted", "-5000000000", "Counted.Trigger(-5000000000)"},
          {"Weighed", "0.250", "Weighed.Trigger(0.25)"},
          {"Measured", "1e300", "Measured.Trigger(1e+300)"},
          {"Switched", "FALSE", "Switched.Trigger(false)"}})
        EXPECT_EQ(Raise(name, argument, Log::Level::Info), std::string("已触发 ") + call);

    std::optional<MonsterType> received;
    Spawned::Register(&button, [&](MonsterType type) { received = type; });
    // The enumerator Dragon is matched without regard to case, and the handler receives the
    // converted value.
    Raise("Spawned", "dragon", Log::Level::Info);
    EXPECT_EQ(received, MonsterType::Dragon);
}

TEST_F(EventTestButtonTest, WhatCannotBeRaisedIsLoggedWithItsReason) {
    // One handler throws a standard exception, whose text ends up in the message, and the other a
    // plain int, which can only be reported as unknown.
    GamePassEvent::Register(&button, [] { throw std::runtime_error("broken"); });
    OpenBackPack::Register(&button, [] { throw 7; });
    // A blank name counts as empty. A number must be used up to its last character, so 1kg fails,
    // and 5000000000 fails because it exceeds an int.
    for (const auto& [name, argument, message] :
         {std::tuple(" ", "", "事件类名为空"),
          {"Nothing", "", "找不到类型：Nothing"},
          {"NoChannel", "", "NoChannel 没有找到静态 Trigger 方法"},
          {"Moved", "1", "Trigger 参数数量不支持：2"},
          {"PhaseEndedEvent", "5000000000", "参数 '5000000000' 无法转换为 int（PhaseEndedEvent）"},
          {"Weighed", "1kg", "参数 '1kg' 无法转换为 float（Weighed）"},
          {"Switched", "yes", "参数 'yes' 无法转换为 bool（Switched）"},
          {"Spawned", "Cat", "参数 'Cat' 无法转换为 MonsterType（Spawned）"},
          {"TodayVisitorsReadyEvent", "1", "参数 '1' 无法转换为 vector<int>（TodayVisitorsReadyEvent）"},
          {"GamePassEvent", "", "触发 GamePassEvent 时异常：broken"},
          {"OpenBackPack", "", "触发 OpenBackPack 失败：未知异常"}})
        EXPECT_EQ(Raise(name, argument, Log::Level::Error), message);

    // With the filter set to the game's module, a channel registered under another module is no
    // longer found.
    button.assemblyFilter = EventTestButton::GameModule;
    EXPECT_EQ(Raise("Switched", "true", Log::Level::Error), "找不到类型：Switched");
}

} // namespace
