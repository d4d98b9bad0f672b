/*
 * Damages the automatic save on disk and checks what the game makes of it: it refuses the save at
 * the title, repairs it and plays on, or ends the scene while the last whole state stays stored. A
 * save is nested text: the run holds the narrative save as a JSON string, which in turn holds the
 * story state as a JSON string. Write edits it through typed records, while Apply edits the raw
 * JSON and so can also store values of the wrong type. The usual order is to play to a point,
 * relaunch, alter the save and only then continue.
 */
#include "core/SaveAndLoadManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Record.h"
#include "engine/widgets/Control.h"
#include "narrative/ReceptionTest.h"
#include "screens/CommissionPanel.h"
#include "screens/DailySettlementPanel.h"
#include "ui/SessionNavigation.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

using Json = nlohmann::ordered_json;
using Edit = std::function<void(RunState& run, NarrativeSaveData& story)>;

// The saves here pass the title's validation.
class DamagedSaveTest : public ReceptionTest {
protected:
    // The run is taken by value, so the caller's copy stays as it was. The story is decoded before
    // the edit and encoded after it, so an edit has to change the story argument: what it writes
    // to run.narrativeSave is overwritten.
    static void Write(RunState run, const Edit& edit) {
        auto story = FromJson<NarrativeSaveData>(run.narrativeSave);
        edit(run, story);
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

// One member of the automatic save, given a value that it should not have. No value removes the member.
struct Damage {
    const char* layer; // "run", "narrativeSave" or "storyState", each a text inside the one before
    const char* member;
    // Parsed as JSON, so a string brings its own quotes: true sets a boolean, and "x" with its
    // quotes sets a string.
    const char* value;
    bool playsOn = false; // the game repairs it, and the day goes on
};

// Goes down one layer per call: it parses the inner text, damages it and writes it back as text.
// Damage to the story state takes two such steps from the run. The descent stops only when the
// names match, so the layer must be one of the three listed.
void Apply(Json& record, const Damage& damage, std::string_view layer = "run") {
    if (layer != damage.layer) {
        const char* inner = layer == "run" ? "narrativeSave" : "storyState";
        Json text = Json::parse(record[inner].get<std::string>());
        Apply(text, damage, inner);
        record[inner] = text.dump();
    } else if (*damage.value) {
        // Assigning through a pointer replaces the member, or adds it if it is missing.
        record[Json::json_pointer(damage.member)] = Json::parse(damage.value);
    } else {
        const Json::json_pointer member(damage.member);
        // For "/variables/day" the parent is "/variables" and the key is "day". Erasing by key
        // works on objects only, so an array element cannot be removed this way.
        record[member.parent_pointer()].erase(member.back());
    }
}

TEST_F(DamagedSaveTest, ADamagedSaveIsRefusedAtTheTitleOrPlaysOn) {
    const std::vector<Damage> damages{
        {"run", "/currentDay", "-1"},
        {"run", "/currentDay", "28"},
        {"run", "/currentPhase", "0"},
        {"run", "/pendingDice", "{}"},
        {"run", "/monsterOffers/0", "-1"},
        {"run", "/shopStock/999", "1"},
        {"run", "/itemInventory/999", "1", true},
        {"narrativeSave", "/stage", R"("x")"},
        {"narrativeSave", "/stage", R"("dice")"},
        {"narrativeSave", "/stage", R"("commission")"}, // at the visitor's menu, not at the decision
        {"narrativeSave", "/stage", R"("function")"},   // waiting for no screen
        {"narrativeSave", "/pendingRoute", "{}"},
        {"narrativeSave", "/uiVersion", "-1"},
        {"narrativeSave", "/frame/nodes", "[]"},
        {"narrativeSave", "/frame/nodes/0/options/0/param", "99"},
        {"narrativeSave", "/currentVisitor", "99"},
        {"narrativeSave", "/normal/0", R"({"contractId": 99, "adventurerId": 1})"},
        {"narrativeSave", "/storedInstances/0", R"({"monsterId": 999})"},
        {"narrativeSave", "/board/0/shape", R"("999")", true},
        {"narrativeSave", "/inventory/0/id", "999", true},
        {"storyState", "/variables/day", "true"},
        {"storyState", "/variables/day", ""},
        {"storyState", "/variables/current_scene", R"("999")"},
        {"storyState", "/variables/current_scene", ""},
        {"storyState", "/variables/no_longer_told", "1", true},
        {"storyState", "/choices/0/target", R"("MY01_COMMISSION.0.10")"}, // past the end of the knot
    };

    ReachMenu();
    Send(Lifecycle::Quit);
    const Files::Path file = SaveAndLoadManager::GetPath(SaveAndLoadManager::AutomaticKey);
    const Json sound = Json::parse(Files::ReadAll(file));
    for (const Damage& damage : damages) {
        SCOPED_TRACE(fmt::format("{} {} = {}", damage.layer, damage.member, damage.value));
        // Each round starts from a copy of the sound save, so the damages do not add up.
        Json damaged = sound;
        Apply(damaged, damage);
        // The backup stays sound, which gives the title something to recover from.
        Files::WriteAll(Files::BackupOf(file), sound.dump());
        Files::WriteAll(file, damaged.dump());
        Launch();

        if (damage.playsOn) {
            Continue();
            ReachEvening();
            // Playing on into the second day's preparation shows that the repaired save carries a
            // whole day.
            TalkUntil([] { return CurrentRun().currentDay == 2 && Narrative().IsPreparing(); });
            EXPECT_THAT(TakeLog(Log::Level::Error), IsEmpty());
            continue;
        }
        EXPECT_FALSE(Find("ContinueGame").Get<Button>()->interactable);
        // The button is disabled and the tap is deliberate: it must not lead out of the title.
        Tap("ContinueGame");
        Step(5);
        EXPECT_EQ(Scenes::Active().name, SessionNavigation::TitleScene);
        Tap("OpenSettings");
        Tap("ReadSave");
        EXPECT_NE(TryFind("RecoverAutomaticBackup"), nullptr);
        // A refusal leaves the file exactly as it was found, neither repaired nor overwritten.
        EXPECT_EQ(Files::ReadAll(file), damaged.dump());
    }
}

TEST_F(DamagedSaveTest, AStoryThatFailsInPlayEndsTheSceneWithoutSavingTheBrokenStepAndIsNotOfferedAgain) {
    ReachMenu();
    ReachEvening();
    // The story will find the calendar out of step only when the next day begins.
    CurrentRun().currentDay = 9;

    std::string lastWhole;
    TalkUntil([&] {
        // Checked before the save is read, so that lastWhole keeps the state from the last poll
        // before the scene began to close.
        if (!UIManager::Instance() || SessionNavigation::IsLeavingScene())
            return true;
        lastWhole = SavedStory().storyState;
        return false;
    });
    ExpectToBeSentToTheTitle();
    EXPECT_FALSE(Find("ContinueGame").Get<Button>()->interactable);
    // Quitting must not write the broken step into the save either.
    Send(Lifecycle::Quit);
    EXPECT_EQ(SavedStory().storyState, lastWhole);
}

TEST_F(DamagedSaveTest, AResultThatTheStoryDoesNotAskForIsDropped) {
    ReachMenu();
    Launch();
    Write(SavedRun(), [](RunState& run, NarrativeSaveData&) {
        // A confirmed die result is waiting, although the story stands at the menu and has asked
        // for no check.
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
    // The day is marked as paid while its settlement is still open. The income is made huge so
    // that paying it again could not be missed. The settlement must exist, hence the play up to it
    // beforehand.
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
