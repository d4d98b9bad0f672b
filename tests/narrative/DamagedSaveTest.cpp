#include "core/SaveAndLoadManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Record.h"
#include "narrative/ReceptionTest.h"
#include "screens/CommissionPanel.h"
#include "screens/DailySettlementPanel.h"
#include "ui/SessionNavigation.h"

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

using Damage = std::function<void(RunState& run, NarrativeSaveData& story)>;

// The saves here pass the title's validation.
class DamagedSaveTest : public ReceptionTest {
protected:
    static void Write(RunState run, const Damage& damage) {
        auto story = FromJson<NarrativeSaveData>(run.narrativeSave);
        damage(run, story);
        run.narrativeSave = ToJson(story);
        SaveAndLoadManager::Save(SaveAndLoadManager::AutomaticKey, run);
    }
    static RunState SavedRun() { return SaveAndLoadManager::Load(SaveAndLoadManager::AutomaticKey); }

    void ExpectToBeSentToTheTitle() {
        EXPECT_TRUE(Toasts("存档无法恢复，原存档已保留"));
        EXPECT_EQ(Scenes::Active().name, SessionNavigation::TitleScene);
        EXPECT_THAT(TakeLog(Log::Level::Error), Not(IsEmpty()));
    }

    void ReachSettlement() {
        RefuseCommission();
        RefuseCommission();
        ReadUntil([] { return UI().IsOpen<DailySettlementPanel>(); });
        Settle();
    }
};

TEST_F(DamagedSaveTest, ASaveThatContradictsItselfIsReportedAndKept) {
    const std::map<std::string, Damage> damages{
        {"a day before the first", [](auto& run, auto&) { run.currentDay = -5; }},
        {"an unknown stage", [](auto&, auto& story) { story.stage = "lunch"; }},
        {"dice without a check", [](auto&, auto& story) { story.stage = NarrativeStage::Dice; }},
        {"routing without a route", [](auto&, auto& story) { story.stage = NarrativeStage::Routing; }},
        {"waiting for no screen", [](auto&, auto& story) { story.stage = NarrativeStage::Function; }},
        {"nobody's check", [](auto& run, auto&) { run.pendingDice = std::make_shared<CheckPresentation>(); }},
        {"a frame without a start", [](auto&, auto& story) { story.frame->nodes.clear(); }},
        {"an option too many", [](auto&, auto& story) { story.frame->nodes.at(0).options.at(0).param = 99; }},
        {"an unknown visitor", [](auto&, auto& story) { story.currentVisitor = 99; }},
        {"an unknown commission", [](auto&, auto& story) { story.normal.emplace_back(1, 99, 1.0f); }},
    };

    ReachMenu();
    const RunState sound = SavedRun();
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        Launch();
        Write(sound, damage);
        const std::string written = ToJson(SavedRun());
        Tap("ContinueGame");
        ExpectToBeSentToTheTitle();
        EXPECT_EQ(ToJson(SavedRun()), written);
    }
}

TEST_F(DamagedSaveTest, AStoryThatFailsLaterEndsTheSceneWithoutSavingTheBrokenStep) {
    ReachMenu();
    ReachEvening();
    Launch();
    Write(SavedRun(), [](RunState& run, NarrativeSaveData&) { run.currentDay = 9; });
    Continue();

    std::string lastWhole;
    TalkUntil([&] {
        if (!UIManager::Instance() || SessionNavigation::IsLeavingScene())
            return true;
        lastWhole = SavedStory().storyState;
        return false;
    });
    ExpectToBeSentToTheTitle();
    Send(Lifecycle::Quit);
    EXPECT_EQ(SavedStory().storyState, lastWhole);
}

TEST_F(DamagedSaveTest, AResultThatTheStoryDoesNotAskForIsDropped) {
    ReachMenu();
    Launch();
    Write(SavedRun(), [](RunState& run, NarrativeSaveData&) {
        run.pendingDice =
            std::make_shared<CheckPresentation>(CheckPresentation{.context = "narrative", .confirmed = true});
    });
    Continue();
    Choose("查看委托");
    EXPECT_TRUE(StepUntil([] { return UI().IsOpen<CommissionPanel>(); }));
}

TEST_F(DamagedSaveTest, ADayThatCountsAsPaidStillEndsButPaysNothing) {
    ReachMenu();
    ReachSettlement();
    Launch();
    Write(SavedRun(), [](RunState& run, NarrativeSaveData& story) {
        story.settledDays.insert(run.currentDay);
        story.settlement->totalIncome = 1'000'000;
    });
    Continue();
    const int cash = CurrentRun().cash;

    Tap("CompleteSettlement");
    EXPECT_EQ(Narrative().Stage(), NarrativeStage::Playing);
    EXPECT_LE(CurrentRun().cash, cash);
}

} // namespace
