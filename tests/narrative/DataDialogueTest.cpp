/*
 * Plays dialogues that come from JSON files instead of the story, from the first visitor to the
 * day's settlement and into the next day. The fixtures remove the story file and write their own
 * dialogues and tables; a test that changes a resource again does so before it starts the game it
 * plays. Input goes through the buttons, options and keys a player has, and the outcome is read
 * from the history, the options, the run and the log. One further test walks the built tables and
 * dialogues without playing them, and the last ones cover a called-off choice in the story and the
 * expansion of templates and shared buttons.
 */
#include "core/ConfigRecords.h"
#include "core/DailyCommissionSystem.h"
#include "core/SystemManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Record.h"
#include "narrative/ButtonExpander.h"
#include "narrative/DialogueCallbackRegistry.h"
#include "narrative/ReceptionTest.h"
#include "screens/BackpackPanel.h"
#include "screens/CommissionPanel.h"
#include "screens/DailySettlementPanel.h"

#include <set>

using namespace dungeon;
using namespace engine;
using namespace testing;

namespace {

// Packs the odd cases into one dialogue: a shared button, a template with a parameter, two nodes
// with the same id of which the later counts, and a node with both contents and lines of which the
// lines are played. The node "circle" links to itself and "dangling" links to a node that does not
// exist; both end the visit after their line.
constexpr const char* MythDialogue = R"({
    "startNodeId": "hello",
    "buttons": {"bag": {"text": "背包", "callbackKey": "open_backpack"}},
    "templates": {"says": {"speakerName": "Myth", "contents": "$lines"}},
    "nodes": [
        {"id": "hello", "use": "says", "params": {"$lines": ["你好。"]}, "nextNodeId": "menu"},
        {"id": "menu", "contents": ["被后一个同名节点取代。"]},
        {"id": "menu", "contents": ["不会播放。"], "lines": [{"speaker": "Myth", "content": "有事吗？"}], "options": [
            {"$ref": "bag"},
            {"text": "交谈", "callbackKey": "myd1_talk3_begin", "targetNodeId": "topics"},
            {"text": "委托", "callbackKey": "open_commission_panel", "targetNodeId": "circle"},
            {"text": "再见", "targetNodeId": "dangling"}]},
        {"id": "topics", "options": [{"text": "返回", "targetNodeId": "menu"}]},
        {"id": "circle", "contents": ["出发。"], "nextNodeId": "circle"},
        {"id": "dangling", "contents": ["再见。"], "nextNodeId": "nowhere"}]})";

// The game without a story, on a day with two visitors.
class DataDialogueTest : public ReceptionTest {
protected:
    // The dialogue files are named after the visitor and the day, as in Myth_day1.
    DataDialogueTest() {
        RemoveResource("Narrative/story27.json");
        WriteResource("Narrative/Dialogues/Myth_day1.json", MythDialogue);
        WriteResource("Narrative/Dialogues/Ferdia_day1.json",
                      R"({"startNodeId": "a", "nodes": [{"id": "a", "contents": ["有活吗？"]}]})");
    }

    void ReadToSettlement() {
        ReadUntil([] { return UI().IsOpen<DailySettlementPanel>(); });
    }
};

TEST_F(DataDialogueTest, TheDayLeadsThroughEveryVisitorToTheSettlement) {
    ReachMenu();
    Choose("委托");
    // Leaving the panel without accepting returns to the menu, which is why the question and the
    // choice appear twice in the history below.
    PressKey(Key::Back);
    Choose("委托");
    Tap("AcceptCommission");
    RouteTo(FirstMonster());
    EXPECT_THAT(SystemManager::Instance().DailyCommission()->All(), SizeIs(1));

    ReadToSettlement();
    Texts history = History();
    // Only the first ten entries are compared, and the tenth may be any text.
    history.resize(10);
    EXPECT_THAT(history, ElementsAre("你好。", "有事吗？", "选择'委托'", "有事吗？", "选择'委托'", "出发。",
                                     "他离开了。", "门再次被推开，新的客人走了进来。", "有活吗？", _));
}

TEST_F(DataDialogueTest, ClosingTheBackpackResumesTheDialogue) {
    ReachMenu();
    Choose("背包");
    ASSERT_TRUE(UI().IsOpen<BackpackPanel>());
    PressKey(Key::Back);

    Choose("再见");
    ReadUntil([] { return Line() == "有活吗？"; });
    EXPECT_THAT(History(), IsSupersetOf({"选择'再见'", "再见。"}));
}

TEST_F(DataDialogueTest, ATopicNeedsAnActionPoint) {
    ReachMenu();
    // One point pays for the first talk. The second is refused: the four menu options stay, and
    // the history holds the choice once.
    CurrentRun().actionPoint = 1;
    Choose("交谈");
    EXPECT_THAT(Options(), ElementsAre("返回")) << "options that follow a choice at once";
    Choose("返回");

    Choose("交谈");
    EXPECT_THAT(Options(), SizeIs(4));
    EXPECT_EQ(std::ranges::count(History(), "选择'交谈'"), 1);
}

TEST_F(DataDialogueTest, ACommissionOptionOpensTheContractOfItsParameterAndTheFirstBelowTwo) {
    ReachMenu();
    // The pairs give the option's parameter and the contract expected. Anything below two means
    // contract 1, so 0 and 1 agree, while 2 and 11 stand for themselves.
    for (const auto& [param, contract] : {std::pair(0, 1), {1, 1}, {2, 2}, {11, 11}}) {
        const DialogueOption option{.text = "委托", .callbackKey = DialogueOption::OpenCommissionKey, .param = param};
        // Calling the registry directly lets each parameter be tried without a dialogue written
        // for it.
        const std::optional<DialogueOptionResult> result =
            DialogueCallbackRegistry::TryInvoke(option.callbackKey, option);
        ASSERT_TRUE(result && result->waitForExternal);
        EXPECT_EQ(UI().Get<CommissionPanel>()->ContractId(), contract) << param;
        PressKey(Key::Back);
        // The panel has to be gone before the next round opens it with another contract.
        Step(2);
        EXPECT_FALSE(UI().IsOpen<CommissionPanel>());
    }
}

TEST_F(DataDialogueTest, AnAsideShowsAtOnceAndTheNodeAfterItIsTypedAgain) {
    WriteResource("Narrative/Dialogues/Myth_day1.json", R"({"startNodeId": "ask", "nodes": [
        {"id": "ask", "contents": ["有事吗？"], "options": [{"text": "插话", "callbackKey": "test_aside"}]},
        {"id": "reply", "contents": ["好吧，我再想想。"], "options": [{"text": "走", "targetNodeId": "ask"}]}]})");
    StartNewGame();
    DialogueCallbackRegistry::Register("test_aside", [](const DialogueOption&) {
        // The extra line is shown first, whole and without options. The target node follows after
        // a tap.
        return DialogueOptionResult{.targetNodeId = "reply", .extraLines = {{.content = "门外传来脚步声。"}}};
    });
    Tap("StartReception");

    Choose("插话");
    EXPECT_EQ(Line(), "门外传来脚步声。");
    EXPECT_THAT(Options(), IsEmpty()) << "the aside waits for a tap";
    Wait(0.3f);
    TapDialogue();
    Step();
    // One step after the tap only the first character of the reply has been typed, whereas the
    // aside was there in full at once.
    EXPECT_EQ(Line(), "好");
    ReadToOptions();
    EXPECT_THAT(Options(), ElementsAre("走"));
    EXPECT_THAT(History(), ElementsAre("有事吗？", "选择'插话'", "门外传来脚步声。", "好吧，我再想想。"));
}

TEST_F(DataDialogueTest, AVisitorWithoutAReadableDialogueIsPassedOver) {
    // This is valid JSON of the wrong shape, so it fails on conversion to a dialogue, while the
    // second visitor's file is missing altogether. Each failure logs its own error, and the day
    // still reaches its settlement.
    WriteResource("Narrative/Dialogues/Myth_day1.json", R"({"nodes": 3})");
    RemoveResource("Narrative/Dialogues/Ferdia_day1.json");
    StartNewGame();
    Tap("StartReception");
    ReadToSettlement();
    // Matched by its beginning, since more text follows the line break.
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(StartsWith("[DialogueLoader] 解析 JSON 失败: Myth_day1\n"),
                                                        "[DialogueLoader] 加载失败: Ferdia_day1"));
}

TEST_F(DataDialogueTest, ADialogueThatStartsNowhereEndsTheReceptionWithItsSettlement) {
    // The file can be read, but its start node does not exist. The settlement has to open without
    // a line being read first.
    WriteResource("Narrative/Dialogues/Myth_day1.json", R"({"startNodeId": "nowhere", "nodes": []})");
    StartNewGame();
    Tap("StartReception");
    ASSERT_TRUE(StepUntil([] { return UI().IsOpen<DailySettlementPanel>(); }));
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("[DialogueController] 找不到停止节点：nowhere"));
    Tap("CompleteSettlement");
    Wait(2.5f);
    EXPECT_EQ(CurrentRun().currentDay, 2);
}

TEST_F(DataDialogueTest, ADayWithoutVisitorsIsSettledOnce) {
    WriteResource("Config/visitOrders.json", "[]");
    StartNewGame();
    Tap("StartReception");
    ASSERT_TRUE(StepUntil([] { return UI().IsOpen<DailySettlementPanel>(); }));
    Tap("CompleteSettlement");
    Wait(0.5f);
    // Half a second after the settlement, where other tests wait 2.5, an early tap must neither
    // open a second settlement nor push the day on to 3.
    Tap("StartReception");
    Wait(3);
    EXPECT_FALSE(UI().IsOpen<DailySettlementPanel>());
    EXPECT_EQ(CurrentRun().currentDay, 2);
}

TEST_F(DataDialogueTest, AcrossAPhasesEndTheInstallmentIsTakenAndTheTopBarShowsTheNextPhase) {
    WriteResource("Config/visitOrders.json", "[]");
    StartNewGame();
    int cashAtDusk = 0;
    for (int day = 1; day <= 3; ++day) {
        ASSERT_EQ(CurrentRun().currentDay, day);
        Tap("StartReception");
        ASSERT_TRUE(StepUntil([] { return UI().IsOpen<DailySettlementPanel>(); }));
        Tap("CompleteSettlement");
        // Overwritten each day, so the value of day 3 remains. It is read after the settlement and
        // before the wait in which the phase ends; on day 4 the run is in phase 2 with 325 less.
        cashAtDusk = CurrentRun().cash;
        Wait(2.5f);
    }
    EXPECT_EQ(std::tuple(CurrentRun().currentDay, CurrentRun().currentPhase, CurrentRun().cash),
              std::tuple(4, 2, cashAtDusk - 325));
    EXPECT_EQ(LabelOf("RemainingDays"), "当前阶段剩余经营日 3");
    EXPECT_EQ(LabelOf("InstallmentPayment"), "分期金额 1000");
}

// The game without a story, on Myth's first day as it comes with the game.
class MythsFirstDayTest : public ReceptionTest {
protected:
    // The visit table is cut down to Myth alone, and the contracts are the built ones, so that the
    // built dialogue meets the contracts it goes with.
    MythsFirstDayTest() {
        RemoveResource("Narrative/story27.json");
        WriteResource("Config/visitOrders.json", R"([{"id": 1, "visitors": [1]}])");
        WriteResource("Config/contracts.json", Files::ReadAll(BuiltResources() / "Config/contracts.json"));
    }

    static Files::Path BuiltResources() { return Files::ExecutableFolder() / "resources"; }
};

TEST_F(MythsFirstDayTest, RightAnswersCountTopicsCostPointsAndTheLastWordMovesHer) {
    ReachMenu();
    Choose("你的面具");
    Choose("档案上写着D级");
    Choose("聊一聊");
    // Without points the topic is refused and stays on offer. With 2 points the next topic takes
    // one, which leaves the 1 checked at the end.
    CurrentRun().actionPoint = 0;
    Choose("问她为什么留级");
    EXPECT_TRUE(Toasts("行动点不足"));
    EXPECT_THAT(Options(), Contains(StartsWith("问她为什么留级")));
    CurrentRun().actionPoint = 2;
    Choose("问标准图是谁画的");
    Choose("一回也没有");
    Choose("先聊到这里");

    Choose("查看委托");
    Choose("看看委托单");
    Tap("AcceptCommission");
    RouteTo(FirstMonster());
    Choose("左，左");
    // Copied just before the last answer, so that the difference of 3 belongs to that answer
    // alone.
    const int resolve = Adventurer(Myth).currentSevenStats.at(SevenDimension::Resolve);
    Choose("你的鞋是干的");
    EXPECT_EQ(Adventurer(Myth).currentSevenStats.at(SevenDimension::Resolve), resolve + 3);

    ReadUntil([] { return UI().IsOpen<DailySettlementPanel>(); });
    EXPECT_EQ(CurrentRun().correctAnswerCount, 3);
    EXPECT_EQ(CurrentRun().actionPoint, 1);
    ASSERT_THAT(SystemManager::Instance().DailyCommission()->All(), SizeIs(1));
    EXPECT_EQ(SystemManager::Instance().DailyCommission()->All().front().contractId, 1);
    EXPECT_THAT(History(), IsSupersetOf({"选择'看看委托单'", "请给一条好走的路。我记得很快，就是不太敢信。",
                                         "那我下去了。一，二，三……"}));
}

// Each visitor of the built tables has a dialogue that offers a known contract, and no link of it leads nowhere.
TEST_F(MythsFirstDayTest, EveryScheduledVisitOffersItsCommission) {
    const auto read = [](const std::string& file) { return Files::ReadAll(BuiltResources() / file); };
    const auto adventurers = FromJson<std::vector<AdventurerConfig>>(read("Config/adventurers.json"));
    const auto contracts = FromJson<std::vector<ContractConfig>>(read("Config/contracts.json"));
    const auto orders = FromJson<std::vector<VisitOrder>>(read("Config/visitOrders.json"));
    ASSERT_THAT(orders, SizeIs(27));

    for (const VisitOrder& order : orders) {
        for (const int visitor : order.visitors) {
            const auto adventurer = std::ranges::find(adventurers, visitor, &AdventurerConfig::id);
            ASSERT_NE(adventurer, adventurers.end());
            const std::string key = fmt::format("{}_day{}", adventurer->name, order.id);
            // Expanded first, so that links and commission options brought in by templates and
            // shared buttons are counted as well.
            const auto dialogue =
                FromJson<DialogueData>(ButtonExpander::Expand(read("Narrative/Dialogues/" + key + ".json")));

            // Both are sorted sets, as std::ranges::includes requires when it checks that each
            // link is among the node ids.
            std::set<std::string> nodes, links = {dialogue.startNodeId};
            std::vector<int> offered;
            for (const DialogueNode& node : dialogue.nodes) {
                nodes.insert(node.id);
                EXPECT_FALSE(node.lines.empty() && node.contents.empty()) << key << ": " << node.id;
                // A node may leave its successor empty, but an option may not: its target is
                // always added, and an empty one would match no ordinary node.
                if (!node.nextNodeId.empty())
                    links.insert(node.nextNodeId);
                for (const DialogueOption& option : node.options) {
                    links.insert(option.targetNodeId);
                    // The same rule as in play: a parameter below 1 counts as contract 1.
                    if (option.callbackKey == DialogueOption::OpenCommissionKey)
                        offered.push_back(std::max(option.param, 1));
                }
            }
            EXPECT_TRUE(std::ranges::includes(nodes, links)) << key;
            // Asserted rather than expected, because front() below needs an element.
            ASSERT_THAT(offered, SizeIs(1)) << key;
            EXPECT_THAT(contracts, Contains(Field(&ContractConfig::id, offered.front()))) << key;
        }
    }
}

// The same controller with the story: a choice that is called off stays on the screen, and nothing of it is kept.
using StoryOptionTest = ReceptionTest;

TEST_F(StoryOptionTest, ACalledOffChoiceKeepsItsOptionsAndLeavesNoRecord) {
    ReachMenu();
    const Texts options = Options();
    const Texts history = History();
    // Takes over the backpack's key with a callback that calls the choice off, so choosing it must
    // change neither the options nor the history.
    DialogueCallbackRegistry::Register(DialogueOption::OpenBackpackKey,
                                       [](const DialogueOption&) { return DialogueOptionResult{.cancelJump = true}; });

    Choose("背包");
    EXPECT_EQ(Options(), options);
    EXPECT_EQ(History(), history);
    EXPECT_EQ(Narrative().Stage(), NarrativeStage::Playing);
    EXPECT_THAT(Adventurer(Myth).historyDialogue, Not(Contains("你：背包")));
}

using ButtonExpanderTest = EngineTest;

TEST_F(ButtonExpanderTest, ANodeOrOptionKeepsWhatItSaysItself) {
    // What the node or option says itself wins over the template or button: id "own" beats "lost",
    // and the option keeps its text but gains param 2. A placeholder is replaced only if it is the
    // whole string, and it keeps the type of its value: "$a" becomes the number 1, while "$a!"
    // stays. "$b" has no parameter and stays too. Unknown names and the stray 7 pass through, and
    // both tables are gone from the result.
    EXPECT_EQ(ButtonExpander::Expand(R"({
        "templates": {"t": {"id": "lost", "contents": ["$a", "$a!", "$b"], "options": [{"$ref": "b", "text": "own"}]}},
        "buttons": {"b": {"text": "lost", "param": 2}},
        "nodes": [{"id": "own", "use": "t", "params": {"$a": 1}}, {"use": "none", "options": [{"$ref": "none"}]}, 7]})"),
              R"({"nodes":[{"id":"own","contents":[1,"$a!","$b"],"options":[{"text":"own","param":2}]},)"
              R"({"use":"none","options":[{"$ref":"none"}]},7]})");
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre("[Expander] 找不到模板: none"));

    // Text that cannot be parsed comes back unchanged, with an error in the log.
    EXPECT_EQ(ButtonExpander::Expand("{oops"), "{oops");
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(StartsWith("[Expander] 解析失败: ")));
}

} // namespace
