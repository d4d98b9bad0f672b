/*
 * Compiles short story sources held in the tests and checks either what they show when played or
 * which errors they produce. Played and ErrorsIn are the two ways through: one needs a clean
 * compile and returns the transcript, the other needs a failed compile and returns the report.
 * Tests that need handlers, source ids or paths set up the runtime themselves.
 */
#include "storyc/TestStory.h"

#include <utility>

using namespace storyc;
using namespace testing;
using dungeon::NarrativeRuntime;

namespace {

// A source that does not compile throws its report here, so the test fails with the compiler's own
// messages.
std::vector<std::string> Played(const std::string& source, const std::vector<std::string>& answers = {}) {
    NarrativeRuntime runtime(Compiled(Sources(source)).story.dump());
    return Play(runtime, answers);
}

// The expectation makes a source that wrongly compiles fail the test, even if its report would
// have matched.
std::string ErrorsIn(const std::vector<SourceFile>& files) {
    Diagnostics diagnostics;
    EXPECT_FALSE(Compile(files, diagnostics));
    return diagnostics.Report();
}

} // namespace

// Integer division gives 3 + 3 = 6 for the second case, and "not" binds looser than a comparison.
// The divisions by zero are skipped because "and" and "or" stop at the deciding operand. "or"
// yields true rather than its operand 3, and the chained conditional groups to the right: 0 ? 2 :
// 3 gives 3.
TEST(Language, ExpressionsComputeWhatTheySay) {
    // Lists behave as sets: taking MY out and adding DA and the already present FE leaves FE,DA,
    // and order does not matter for equality. The first of an empty list adds nothing to text,
    // hence SA2. START has been entered once, so the last case is 1 + 120.
    const std::pair<const char*, const char*> cases[] = {
        {"2 + 3 * -4 - (1 - 2)", "-9"},
        {"7 / 2 + 7 % 4", "6"},
        {"not 1 > 2 and 2 <= 2", "true"},
        {"false and 1 / 0 or 3", "true"},
        {"true or 1 / 0", "true"},
        {"false ? 1 : 0 ? 2 : 3", "3"},
        {R"("a{1 + 1}\"" + 3)", "a2\"3"},
        {"[MY, FE] - MY + DA + FE", "FE,DA"},
        {"current_actor in [MY] and FE not in [MY] and [MY, FE] == [FE, MY]", "true"},
        {"first([SA, MY]) + count([SA, MY]) + first([])", "SA2"},
        {R"(exists("START") and not exists("STAR"))", "true"},
        {"seen(START) + factorial(5)", "121"},
    };
    // In the format string the doubled braces become single ones, so each expression lands in a
    // story line as {expression} and its value is shown by the narrator.
    for (const auto& [expression, result] : cases)
        EXPECT_THAT(Played(fmt::format("function factorial(n)\n if n < 2\n  return 1\n return n * factorial(n - 1)\n"
                                       "knot START\n {{{}}}\n end",
                                       expression)),
                    ElementsAre(std::string("旁白|") + result));
}

TEST(Language, ASubSceneOffersChoicesAndComesBackUnlessItLeavesForGood) {
    // The call resolves to ASK_MY because current_actor is MY. The parameter "mine" is 2 inside
    // the sub-scene, while the caller's own "mine" must still be 5 afterwards. The backslash makes
    // a line that starts with a Latin word prose instead of an instruction.
    const std::string source = R"(
var resume = ""
knot START
    set resume = @ELSEWHERE
    let mine = 5
    call ASK_{current_actor}("Da", 2) // a computed name
    回来了{mine}
    end
sub ASK_MY(who, mine)
    {who}：要{mine}个？
    choice 要
        return
    choice 走
        goto {resume}
    choice 嗯
    \also here
knot ELSEWHERE
    走了
    end)";
    EXPECT_THAT(Played(source, {"要"}), ElementsAre("Da|要2个？", "[要/走/嗯]", "旁白|回来了5"));
    // This choice has no body, so the flow goes on below the menu and returns when the sub-scene
    // runs out, without an explicit return.
    EXPECT_THAT(Played(source, {"嗯"}), ElementsAre(_, _, "旁白|also here", "旁白|回来了5"));
    // The goto drops the pending return, so the caller's line never appears.
    EXPECT_THAT(Played(source, {"走"}), ElementsAre(_, _, "旁白|走了"));
}

TEST(Language, TopicsCostPointsAreAskedOnceAndAnEmptyMenuIsSkipped) {
    // The first topic costs 1 by default, taking ap from 3 to 2, and unlocks the second, which
    // costs 2 and leaves 0. On the third entry both topics are used up and the choice costs more
    // than is left, so no menu is shown. By then seen(TALK) is 3, which ends the loop in the else
    // branch.
    EXPECT_THAT(Played(R"(
knot START
    set ap = 3
    goto TALK
knot TALK
    topic 甲
        remember asked
    topic 乙 [if asked, cost 2]
    choice 丙{ap} [cost 1]
    if ap == 3
        不可能
    elif seen(TALK) < 3
        goto TALK
    else
        完了
    end)",
                       {"甲", "乙"}),
                ElementsAre("[甲/丙3]", "[乙/丙2]", "旁白|完了"));
}

TEST(Language, ChecksInARowEachGetTheirOwnDice) {
    NarrativeRuntime runtime(Compiled(Sources(R"(
knot START
    check cooperate
        check personal
            都成了
        else
            成了一半
    end)"))
                                 .story.dump());
    // As in the game, a check first suspends the story, and the next one that asks gets the result.
    std::vector<std::string> rolled;
    // This holds a result that has been rolled but not yet fetched. It is empty whenever the next
    // check has to roll.
    std::optional<bool> dice;
    runtime.OnCheck = [&](const std::string& kind, const std::string&, int) {
        // The exchange empties the slot as it hands the result over, so the second check cannot
        // reuse the dice of the first.
        if (dice)
            return *std::exchange(dice, std::nullopt);
        rolled.push_back(kind);
        dice = kind == "cooperate";
        throw NarrativeRuntime::PendingCheckException();
    };
    // The first read suspends at cooperate, with true waiting. The second fetches that, goes on to
    // personal and suspends again, with false waiting.
    EXPECT_FALSE(runtime.Read());
    EXPECT_FALSE(runtime.Read());
    // Had the story resumed from the outer check again, that check would have taken the false
    // meant for the inner one and no line would have been shown.
    EXPECT_THAT(Play(runtime), ElementsAre("旁白|成了一半"));
    EXPECT_THAT(rolled, ElementsAre("cooperate", "personal"));
}

TEST(Language, APoseLastsThroughItsBlockButNotOntoAnotherAdventurer) {
    // Each line gives one cue. Lach's hurt pose carries into the nested block, "hide" ends with
    // that block, and Myth's line shows none. The player's line brings the pose back, and the
    // final tag replaces it with another actor.
    const CompiledStory compiled = Compiled(Sources(R"(
knot START
    无
    [hurt] Lach：一
    if true
        二{ap}
        [hide] 三
    Myth：四
    你：五
    [FE neutral] 六
    end)"));
    NarrativeRuntime runtime(compiled.story.dump());
    std::vector<std::string> cues;
    while (!runtime.Finished()) {
        // Cues are looked up by the source id of the line, and a line without an entry counts as
        // "none".
        const Json cue = compiled.portraitCues.value(runtime.Read()->nodes[0].lines.at(0).sourceId, Json());
        cues.push_back(cue.is_null() ? "none"
                       : cue["hide"] ? "hidden"
                                     : cue.value("actor", "") + cue.value("pose", "") + (cue["injury"] ? "!" : ""));
    }
    EXPECT_THAT(cues, ElementsAre("none", "DWhurt!", "DWhurt!", "hidden", "none", "DWhurt!", "FEneutral"));
}

TEST(Language, PinnedElementsKeepTheirPathsHoweverMuchComesBefore) {
    std::string prose;
    for (int i = 0; i < 40; ++i)
        prose += "    铺垫\n";
    // Forty lines precede each pinned part, more than any of the pinned numbers, so plain counting
    // would not give these paths.
    NarrativeRuntime runtime(Compiled(Sources("knot START\n goto REVENGE_OPTIONS\nknot REVENGE_OPTIONS\n" + prose + R"(
    choice 谈
    choice 礼盒 [pin REVENGE_OPTIONS.0.11]
    choice 卷轴 [if true, pin REVENGE_OPTIONS.0.17]
    goto DAY03_END
knot DAY03_END
)" + prose + "    [pin DAY03_END.24] 第{ap}期\n    end"))
                                 .story.dump());

    // The 40 lines and the menu make 41 entries. The second count of 41 is 40 lines plus the
    // pinned one, with no menu.
    EXPECT_THAT(Play(runtime), SizeIs(41));
    EXPECT_EQ(runtime.Story().CurrentChoices().at(1).sourcePath, "REVENGE_OPTIONS.0.11");
    EXPECT_EQ(runtime.Story().CurrentChoices().at(2).sourcePath, "REVENGE_OPTIONS.0.17");
    runtime.Choose(2);
    EXPECT_THAT(Play(runtime), AllOf(SizeIs(41), Contains("旁白|第5期")));
    // The pinned line is the 41st of its knot and still reports 24 as its id.
    EXPECT_EQ(runtime.LastLineId, "DAY03_END.24");
}

TEST(Language, MistakesAreReportedWithFileAndLine) {
    // Each follows "knot START" on line 1.
    const std::pair<const char*, const char*> cases[] = {
        {" got START", "test:2: error: unknown instruction 'got'"},
        {" if (1\n  end\n else\n  end", "test:2: error: expected ')'"},
        {" 你好{ap\n end", "test:2: error: expected '}'"},
        {"   甲\n  乙", "test:3: error: the indentation"},
        {"\tend", "test:2: error: indent with plain spaces"},
        {" 甲\n  乙\n end", "test:3: error: this line is indented"},
        {" \xFF\n end", "test:2: error: this line is not UTF-8"},
        {" Mith：你好\n end", "test:2: error: unknown speaker 'Mith'"},
        {" [sad] 甲\n end", "test:2: error: unknown pose 'sad'"},
        {" goto NOWHERE", "test:2: error: unknown knot 'NOWHERE'"},
        {" goto DAY{ap}", "test:2: error: unknown knot"},
        {" call START\n end", "test:2: error: START is a knot, not a sub-scene"},
        {" call S(1)\n end\nsub S", "test:2: error: S takes 0 argument(s), not 1"},
        {" if true\n  let x = 1\n set x = 2\n end", "test:4: error: unknown variable 'x'"},
        {" do dance\n end", "test:2: error: unknown action 'dance'"},
        {" do item kind=sword\n end", "test:2: error: unknown kind 'sword'"},
        {" do day phase=start\n end", "test:2: error: the action 'day' needs 'number='"},
        {" shift luck +1\n end", "test:2: error: unknown stat 'luck'"},
        {" shift courage +ap\n end", "test:2: error: 'amount' needs a number"},
        {" check information\n end", "test:2: error: this check has no rule"},
        {" check influence charm\n end", "test:2: error: unknown player attribute 'charm'"},
        {" end\nknot A\n goto B\nknot B\n goto A",
         "test:3: error: nothing reaches A\ntest:5: error: nothing reaches B"},
        {" end\nknot START\n end", "test:3: error: START is already defined at test:1"},
        {" if ap\n  end", "test:1: error: the flow can run off"},
        {" choice 甲 [once]\n  end", "test:1: error: the flow can run off"},
        {" end\nfunction f()\n 甲\n return 1", "test:4: error: a function holds only"},
        {" goto A_RECEPTION\nknot A_RECEPTION\n choice 甲\n choice 乙\n end", "test:3: error: a reception is"},
        {" goto A_COMMISSION\nknot A_COMMISSION\n offer\n 甲\n choice 乙\n choice 丙\n end",
         "test:3: error: a commission is"},
        {" end\nknot ITEMS\n 甲\n end", "test:3: error: ITEMS must begin"},
        {" choice 甲\n choice 乙 [pin START.0.3]\n end", "test:3: error: the pin START.0.3 cannot be met"},
        {" goto DAY07_END\nknot DAY07_END\n end", "test:3: error: nothing is pinned to DAY07_END.32"},
    };
    for (const auto& [source, error] : cases) {
        const std::string report = ErrorsIn(Sources(std::string("knot START\n") + source));
        EXPECT_THAT(report, StartsWith(error));
        // The number of report lines must match the expected text, so one mistake may not bring
        // follow-on errors. The pair of knots that reach only each other is the case that expects
        // two.
        EXPECT_EQ(std::ranges::count(report, '\n'), std::ranges::count(std::string_view(error), '\n') + 1) << report;
    }

    // Parentheses, "not" and minus each nest in their own way, so all three are tried at a depth
    // of 100,000. The compiler has to answer with an error rather than exhaust the stack.
    std::string negated;
    for (int i = 0; i < 100'000; ++i)
        negated += "not ";
    for (const std::string& bottomless : {std::string(100'000, '(') + "1" + std::string(100'000, ')'), negated + "true",
                                          std::string(100'000, '-') + "1"})
        EXPECT_THAT(ErrorsIn(Sources("knot START\n if " + bottomless + "\n  end\n end")),
                    StartsWith("test:2: error: this expression nests too deeply"));
}

TEST(Language, VisitsMustFitTheCalendarAndTheSharedKnots) {
    // Each case replaces the first occurrence of a text in the two-day story, and an empty
    // replacement deletes it. In the last case only MY gets a sub-scene for the computed call, so
    // the visit of FE is what exposes the gap.
    const std::array<const char*, 3> cases[] = {
        {"order 2", "order 3", "day 1 needs order 2 next, not 3"},
        {"actor FE", "actor MY", "MY already visits on day 1"},
        {"    reward 200\n", "", "the visit FE01 has no 'reward'"},
        {"part refused", "part refusal", "nothing inserts the part 'refusal'"},
        {"part enter\n    Ferdia：有活吗？", "", "the visit FE01 has no part 'enter'"},
        {"Ferdia：有活吗？", "insert enter", "the part 'enter' inserts itself"},
        {"set story_correct = 0", "set score = 0", "unknown variable 'score'"},
        {"    goto $_RECEPTION\n", "    call HELLO_{current_actor}\n    goto $_RECEPTION\nsub HELLO_MY\n    你好。\n",
         "FE visits on day 1, but there is no sub-scene HELLO_FE"},
    };
    for (const auto& [from, to, error] : cases) {
        const std::string report = ErrorsIn(Edited(TwoDays(), from, to));
        // Only the end is compared, so the cases do not depend on the file or line where the
        // fixture holds the text.
        EXPECT_THAT(report, EndsWith(std::string(error) + "\n"));
        EXPECT_EQ(std::ranges::count(report, '\n'), 1) << report;
    }
}

TEST(Language, AVisitMayReplaceASharedKnotAndAskTheCalendar) {
    // The new knot goes in front of "visit FE01", and the replacement ends with that text so that
    // the visit itself stays. It still inserts the topics, because a part that nothing inserts is
    // an error.
    NarrativeRuntime runtime(Compiled(Edited(TwoDays(), "visit FE01", R"(
knot $_TOPICS
    {visit.commission}，{next_visit(MY, 1)}，{next_visit(FE, 1)}
    insert topics
    end
visit FE01)"))
                                 .story.dump());
    // MY comes again on day 2, while FE has no visit after day 1, for which next_visit gives 0.
    EXPECT_THAT(Play(runtime, {"交谈"}), Contains("旁白|烛泪，2，0"));
}
