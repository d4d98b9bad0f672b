#include "core/CoreTest.h"
#include "core/SaveAndLoadManager.h"
#include "core/diagnostics/DiagnosticsScene.h"
#include "core/diagnostics/EventTestButton.h"

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

class DiagnosticsTest : public CoreTest {
protected:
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

    Scenes::Load("Empty");
    Step();
    EXPECT_FALSE(Systems().IsInitialized());
    EXPECT_EQ(SaveAndLoadManager::Load(SaveAndLoadManager::AutomaticKey).cash, 12345);
}

TEST_F(DiagnosticsTest, TheDebugButtonRaisesDaysUntilTheCounterCallsTheGameOver) {
    RunSelfTest();
    CurrentRun().cash = 1'000'000;
    for (int day = 2; day <= 5; ++day) {
        EXPECT_THAT(TakeLog(Log::Level::Info), Not(Contains("[事件] GamePassEvent")));
        Tap("RaiseEvent");
    }
    EXPECT_THAT(TakeLog(Log::Level::Info), IsSupersetOf({"到达第五天 游戏结束", "[事件] GamePassEvent",
                                                         "[EventTestButton] 已触发 NextDayEvent.Trigger()"}));
}

TEST_F(DiagnosticsTest, TheDebugButtonConvertsItsArgumentOrSaysWhyNot) {
    auto& button = Scenes::CreateRoot("Button").Add<EventTestButton>();
    const int cash = CurrentRun().cash;
    for (const auto& [name, argument] :
         {std::pair(" ", ""), {"Nothing", ""}, {"PhaseEndedEvent", "one"}, {"dungeon::PhaseEndedEvent", "1"}}) {
        button.eventTypeName = name;
        button.argument = argument;
        button.Trigger();
    }
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(EndsWith("事件类名为空"), EndsWith("找不到类型：Nothing"),
                                                        EndsWith("参数 'one' 无法转换为 int（PhaseEndedEvent）")));
    EXPECT_EQ(CurrentRun().cash, cash - Tables().GetInstallmentPayment(1));
}

} // namespace
