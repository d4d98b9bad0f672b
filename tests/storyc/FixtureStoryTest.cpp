/*
 * Plays a compiled two-day story through the runtime and checks what a player sees, which tags the
 * game receives and which tables come with the story. The fixture loads the built JSON, gathers
 * action tags in order and passes all checks unless a test replaces the handler. Play drives it to
 * the first menu without an answer, so a test can stop there, inspect or save the state, and go
 * on. The tests that edit sources or use the walker compile the source text themselves instead of
 * reading the built files.
 */
#include "storyc/TestStory.h"
#include "storyc/Walker.h"

#include <sstream>

using namespace storyc;
using namespace testing;
using dungeon::NarrativeRuntime;

namespace {

// What the build made of the fixture story, played through the adapter.
class FixtureStory : public Test {
protected:
    // The handlers are set after the runtime has been built from its JSON, so only what happens
    // from the first read or jump on is recorded.
    FixtureStory() {
        runtime.OnAction = [this](const std::string& tag) { actions.push_back(tag); };
        runtime.OnCheck = [](const std::string&, const std::string&, int) { return true; };
    }

    static Json Built(const std::string& name) { return ReadJson(FIXTURE_STORIES_DIR "/two_days/" + name + ".json"); }

    NarrativeRuntime runtime{Built("Narrative/story27").dump()};
    std::vector<std::string> actions;
};

// This is the main menu in the form Play gives it, with the option texts joined by slashes inside
// brackets.
const std::string Reception = "[查看委托/交谈/背包]";

} // namespace

TEST_F(FixtureStory, AVisitShowsItsLinesAndMenusAndActsInOrder) {
    // Five menus come up for four answers, so Play stops at the last one, on the second day. The
    // underscores stand for lines whose wording this test leaves open.
    EXPECT_THAT(Play(runtime, {"查看委托", "拒绝", "查看委托", "拒绝"}),
                ElementsAre("旁白|开张了。", "Myth|这里是正门吗？", "旁白|她盯着地图。", "旁白|客人在等。", Reception,
                            "[接受/拒绝]", "旁白|客人走了。", "Ferdia|有活吗？", _, Reception, "[接受/拒绝]",
                            "Ferdia|改天。", "Myth|我又来了。", _, Reception));
    const auto panel = "action:panel kind=commission";
    const auto refuse = "action:quest mode=refuse";
    // The end of day 1 must come before the start of day 2, and each scene tag before the panel
    // opened in it.
    EXPECT_THAT(actions, ElementsAre("action:day phase=start number=1", "action:scene id=MY01", panel, refuse,
                                     "action:scene id=FE01", panel, refuse, "action:day phase=end",
                                     "action:day phase=start number=2", "action:scene id=MY02"));
}

TEST_F(FixtureStory, ASuspendedCheckReplaysExactlyOnceUnderThePathOfItsRule) {
    Play(runtime, {"交谈", "问面具"});
    // The choice is copied before it is taken, since its path is compared with the rule table
    // further down.
    const story::Choice topic = runtime.Story().CurrentChoices().at(0);
    runtime.Choose(0);
    // The state is saved after the choice but before the read, so it is the exact point a
    // suspended read has to return to.
    const std::string before = runtime.Story().SaveState();
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not fit a handler returning bool.
    runtime.OnCheck = [](auto&&...) -> bool { throw NarrativeRuntime::PendingCheckException(); };
    EXPECT_FALSE(runtime.Read());
    EXPECT_EQ(runtime.Story().SaveState(), before);

    // The strict mock fails on a second roll or on other arguments, which is what proves that the
    // check is asked exactly once when the story resumes. It returns false, so the failing branch
    // with the loss of courage is played.
    StrictMock<MockFunction<bool(const std::string&, const std::string&, int)>> dice;
    EXPECT_CALL(dice, Call("influence", "MY", 2)).WillOnce(testing::Return(false));
    runtime.OnCheck = dice.AsStdFunction();
    // Clearing here leaves only the tags of the resumed read in the comparison below.
    actions.clear();
    EXPECT_THAT(Play(runtime), ElementsAre("[先聊到这里]"));
    EXPECT_EQ(runtime.Get("ap").AsInt(), 3);

    const Json rules = Built("Narrative/playerChecks");
    const Json choice = rules["choices"].back();
    const std::string checkId = choice["checkId"];
    EXPECT_EQ(choice["choiceId"], topic.sourcePath);
    EXPECT_EQ(choice["credit"], true);
    EXPECT_THAT(checkId, HasSubstr("_TOPICS."));
    // The context tag must carry the same id as the rule table, as the id is what ties a running
    // check to its rule.
    EXPECT_THAT(actions,
                ElementsAre("action:check_context node=" + checkId, "action:attribute stat=courage direction=down"));
    // The rule leaves the actor empty, although the handler was called with MY. The whole object
    // is compared, so an additional or missing field would bring the count to 0.
    const Json rule = {
        {"checkId", checkId}, {"kind", "influence"}, {"attribute", "willpower"}, {"actor", ""}, {"player", true}};
    EXPECT_EQ(std::count(rules["checks"].begin(), rules["checks"].end(), rule), 1);
}

TEST_F(FixtureStory, TheLensFilesItsTextsAndShowsNone) {
    // The texts are checked before anything is played, so they must be there as soon as the story
    // is loaded.
    EXPECT_EQ(runtime.BackgroundTexts["MY:partial"], "往事记录：Myth（部分缺失）\n\n一张没画完的图。");
    EXPECT_EQ(runtime.BackgroundTexts["MY:full"], "往事记录：Myth\n\n那张图是她画错的。\n\n主属性：勇气\n副属性：理智");
    Play(runtime);
    // Both rounds jump to the same knot. The first visit gives the partial level and the second
    // the full one, so the order of the list matters.
    for (const std::string level : {"partial", "full"}) {
        runtime.Story().JumpTo("LENS_MY");
        EXPECT_THAT(Play(runtime, {"返回"}), ElementsAre("[返回]", _, Reception));
        EXPECT_EQ(actions.back(), "action:background level=" + level);
    }
}

TEST_F(FixtureStory, TheTablesFollowFromTheVisitsAndTheCommissionPathSkipsTheScreen) {
    // The visitors [1,2] and then [1] match the scenes MY01, FE01 and MY02 of a played story.
    // Comparing dumped text also fixes the order of the keys.
    EXPECT_EQ(Built("Config/visitOrders").dump(), R"([{"id":1,"visitors":[1,2]},{"id":2,"visitors":[1]}])");
    EXPECT_EQ(Built("Config/contracts").back().dump(),
              R"({"id":11,"name":"蘑菇","description":"采一朵蘑菇。","targetMonsterId":131,"reward":100})");
    const Json rules = Built("Narrative/rules");
    EXPECT_EQ(rules["blackCrystalPayment"], 100);
    EXPECT_EQ(rules["scenes"][1]["contractId"], 2);

    // Jumping straight to the commission shows its menu without the reception, so the panel tag
    // that normally comes before it must be absent.
    runtime.Story().JumpTo(rules["scenes"][1]["commissionPath"].get<std::string>());
    EXPECT_THAT(Play(runtime), ElementsAre("[接受/拒绝]"));
    EXPECT_THAT(runtime.Story().CurrentPath(), StartsWith("FE01_COMMISSION."));
    EXPECT_THAT(actions, IsEmpty());
}

TEST_F(FixtureStory, AStateSavedAtAnyStepContinuesIdentically) {
    NarrativeRuntime restored(Built("Narrative/story27").dump());
    std::vector<std::string> restoredActions;
    restored.OnAction = [&](const std::string& tag) { restoredActions.push_back(tag); };
    restored.OnCheck = runtime.OnCheck;
    // An untouched state is kept so that each step can start from a clean slate.
    const std::string fresh = restored.Story().SaveState();

    // These are option indices, used up one per menu. If the story asks more often than that, at()
    // throws instead of reading past the end.
    std::vector<int> answers = {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1};
    // Only the first runtime is changed, so the second can learn of it only through the saved
    // state.
    runtime.SetMember("dead", "DA", true);
    for (size_t answered = 0; !runtime.Finished();) {
        // Loading the untouched state first wipes what the previous step left, so a value that the
        // save leaves out shows up as a difference.
        restored.Story().LoadState(fresh);
        restored.Story().LoadState(runtime.Story().SaveState());
        if (runtime.Story().CanContinue()) {
            EXPECT_EQ(restored.Story().Continue(), runtime.Story().Continue());
        } else {
            // The index advances only in the second call, so both runtimes get the same answer.
            restored.Choose(answers.at(answered));
            runtime.Choose(answers.at(answered++));
        }
        ASSERT_EQ(restored.Story().SaveState(), runtime.Story().SaveState());
    }
    EXPECT_EQ(restoredActions, actions);
    EXPECT_EQ(actions.back(), "action:ending kind=succession actor=FE");
}

TEST_F(FixtureStory, ASaveSurvivesEditsInOtherKnots) {
    Play(runtime, {"交谈", "问面具"});
    // The first edit adds a line and a choice where Myth enters, and the second puts a new knot in
    // front of START. The saved position lies in neither, so its path must still be found.
    auto files =
        Edited(TwoDays(), "    Myth：这里是正门吗？", "    新的一行。\n    choice 新的选项\n        remember news");
    files = Edited(files, "knot START", "knot A_NEW_KNOT\n    goto NEXT_DAY\nknot START\n    goto A_NEW_KNOT");
    NarrativeRuntime edited(Compiled(files).story.dump());
    edited.Story().LoadState(runtime.Story().SaveState());

    const std::vector<std::string> answers = {"先聊到这里", "交谈",     "先聊到这里", "查看委托",
                                              "接受",       "查看委托", "接受"};
    const auto shown = Play(edited, answers);
    EXPECT_EQ(shown, Play(runtime, answers));
    // Two equal transcripts could both have stopped early, so a line from late in the playthrough
    // is required as well.
    EXPECT_THAT(shown, Contains("Myth|你还记得批注吧。"));
}

TEST(Walker, ReachesEveryLineOfASoundStory) {
    const CompiledStory compiled = Compiled(TwoDays());
    Walker walker(compiled);
    std::ostringstream transcript;
    // Something must be unseen at first, or the empty list after the walks would prove nothing.
    EXPECT_THAT(walker.UnseenLines(), Not(IsEmpty()));
    // Coverage adds up in the one walker, so a line counts once any of the 200 seeds has reached
    // it.
    for (unsigned seed = 0; seed < 200; ++seed)
        walker.Walk(seed, transcript);
    EXPECT_THAT(walker.UnseenLines(), IsEmpty());
    EXPECT_THAT(transcript.str(), HasSubstr("Ferdia：有活吗？\n"));
}

TEST(Walker, ReportsWhatOnlyPlayingCanShow) {
    // These mistakes depend on values known only while playing. With current_actor being MY, for
    // example, the computed goto looks for a knot named MY.
    const std::pair<const char*, const char*> cases[] = {
        {"do day phase=start number=2", "day 2 cannot follow day 0"},
        {"do item kind={current_actor}", "unknown kind 'MY'"},
        {"do background level=full", "no lens text"},
        {"goto {current_actor}", "找不到剧情路径：MY"},
        {"完", "without 'do ending'"},
    };
    for (const auto& [line, error] : cases) {
        // Compiling happens outside the checked lambda, so a compile error, which is also a
        // runtime_error, cannot pass for the expected one.
        const CompiledStory compiled = Compiled(Sources(fmt::format("knot START\n {}\n end", line)));
        std::ostringstream transcript;
        EXPECT_THAT([&] { Walker(compiled).Walk(1, transcript); }, ThrowsMessage<std::runtime_error>(HasSubstr(error)));
    }
}
