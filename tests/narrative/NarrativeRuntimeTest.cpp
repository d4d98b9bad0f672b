/*
 * Feeds small hand-written stories in compiled JSON form to the narrative runtime and checks both
 * the rewritten JSON and what reading it yields. Preparation turns action tags and checks into
 * calls to external functions, and reading then runs the story step by step, reporting actions and
 * checks through callbacks and returning lines and options. A runtime keeps its position, speaker
 * and last action between reads, so the order of reads within a test matters. Element positions
 * appear in ids, which is why many expected values depend on counting tokens.
 */
#include "narrative/NarrativeRuntime.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace dungeon;
using namespace testing;
using nlohmann::json;

// These stories are written by hand, so that the compiler and the adapter cannot agree on the same mistake.
namespace {

// A story that begins in the knot A.
std::string WithKnots(const std::string& knots) {
    // The knots go into a JSON object as they are, so they must be comma-separated members. That
    // object is the last element of the root.
    return R"({"variables": {"dead": []}, "lists": {"PEOPLE": ["MY", "FE"]}, "root": [{"->": "A"}, {)" + knots + "}]}";
}

std::string WithContent(const std::string& content) {
    // The content must be non-empty and must not end in a comma, since one follows it here.
    return WithKnots(R"("A": [)" + content + R"(, "end", null])");
}

json PreparedKnots(const std::string& knots) {
    return json::parse(NarrativeRuntime::Prepare(WithKnots(knots))).at("root").back();
}

DialogueNode Frame(NarrativeRuntime& runtime) {
    // Suits only reads that complete: value() throws if a pending check cut the read short.
    return runtime.Read().value().nodes.at(0);
}

} // namespace

// Rewriting must not shift later elements, because ids and paths count positions. The seven tokens
// of the action tag become one container and six nops, so the check stays at A.0.12 and the line
// at A.0.14. Text inside an expression and tags that are not actions are left alone.
TEST(NarrativeRuntime, RewritesTagsChecksAndLinesWhereTheyStand) {
    const json knots = PreparedKnots(R"j("A": [
        ["#", "^action:day number=", "ev", 1, "out", "/ev", "/#",
         "#", "^note", "/#",
         "ev", ["^in an expression", null], {"f()": "resolve_check"}, "/ev",
         "^line", null],
        {"side": ["^aside", null]}])j");

    EXPECT_EQ(knots["A"], json::parse(R"j([
        [["ev", "str", "^action:day number=", "ev", 1, "out", "/ev", "/str", {"x()": "game_action", "exArgs": 1},
          "pop", "/ev", "^__NARRATIVE_YIELD__", "\n", null], "nop", "nop", "nop", "nop", "nop", "nop",
         "#", "^note", "/#",
         "ev", ["^in an expression", null],
         ["str", "^action:check_context node=A.0.12", "/str", {"x()": "game_action", "exArgs": 1}, "pop",
          {"f()": "resolve_check"}, null], "/ev",
         ["ev", "str", "^action:portrait_line id=A.0.14", "/str", {"x()": "game_action", "exArgs": 1}, "pop", "/ev",
          "^line", null], null],
        {"side": [["ev", "str", "^action:portrait_line id=A.side.0", "/str", {"x()": "game_action", "exArgs": 1},
                   "pop", "/ev", "^aside", null], null]}])j"));
    // The input has no such knot, yet the prepared story does, and it leads to HIDDEN_CANCEL.
    EXPECT_EQ(knots["HIDDEN_BATTLE"], json::parse(R"([{"->": "HIDDEN_CANCEL"}, {"#f": 3}])"));
}

TEST(NarrativeRuntime, TheCommissionScreenReplacesTheContractText) {
    NarrativeRuntime runtime(WithKnots(R"(
        "A": [{"->": "my_commission"}, null],
        "my_commission": [["^before", "\n", "^委托名称：", "^hidden", "\n", ["^hidden too", "\n", null],
                           "ev", "str", "^试读： yes", "/str", "/ev", {"*": "A"}, null], null])"));
    std::vector<std::string> actions;
    runtime.OnAction = [&](const std::string& tag) { actions.push_back(tag); };

    // The first read ends with the line before the contract text, so the panel action must not
    // have fired yet. The second read reaches it.
    EXPECT_EQ(Frame(runtime).lines.at(0).content, "before");
    EXPECT_THAT(actions, IsEmpty());
    const DialogueNode decision = Frame(runtime);
    EXPECT_THAT(actions, ElementsAre("action:panel kind=commission"));
    EXPECT_THAT(decision.lines, IsEmpty());
    EXPECT_EQ(decision.options.at(0).text, "yes");
    // The choice is the twelfth element of its container, counted from zero. The nested text
    // before it counts as one element, and hiding the contract text must not change this number.
    EXPECT_EQ(decision.options.at(0).choiceId, "my_commission.0.11");
}

TEST(NarrativeRuntime, LensTextsAreCollectedAndNeverShown) {
    NarrativeRuntime runtime(WithKnots(R"(
        "A": [{"->": "LENS_MY"}, null],
        "LENS_MY": [["^no header yet", "\n", "^往事记录：全", "\n", ["^nested", null], "^whole", "\n",
                     "#", "^action:background level=full", "/#", {"->": "LENS_MY_DONE"},
                     {"half": ["^往事记录：部分缺失", "^part", null]}], null],
        "LENS_MY_DONE": [["^主属性：勇气", "^other", ["^继任培养方向：放手", null], "\n", "end", null], null])"));
    // The texts are already there after construction, before any read. Lines ahead of a header and
    // nested ones are skipped in the lens knot. From the closing knot only the two labelled lines
    // are taken, even a nested one, and only the full text gets them.
    EXPECT_THAT(runtime.BackgroundTexts,
                ElementsAre(Pair("MY:full", "往事记录：全\n\nwhole\n\n主属性：勇气\n继任培养方向：放手"),
                            Pair("MY:partial", "往事记录：部分缺失\n\npart")));
    // One read passes through all the lens text without showing any and still runs the background
    // action on its way to the end.
    EXPECT_THAT(Frame(runtime).lines, IsEmpty());
    EXPECT_EQ(runtime.LastAction, "action:background level=full");
    EXPECT_TRUE(runtime.Finished());
}

TEST(NarrativeRuntime, AReceptionMenuKeysItsFirstAndThirdChoiceAndBelongsToTheNarrator) {
    const auto menuOf = [](int choices) {
        std::string menu;
        // Each choice ends in a comma, which the closing null of the container needs before it.
        for (int i = 0; i < choices; ++i)
            menu += R"("ev", "str", "^c", "/str", "/ev", {"*": "A"}, )";
        NarrativeRuntime runtime(WithKnots(
            R"("A": [{"->": "X_Reception"}, null], "X_Reception": [["^Myth：hi", "\n", )" + menu + "null], null]"));
        // The order in which the two arguments are evaluated does not matter: the speaker is
        // passed by reference and copied only once the frame has been read.
        return std::pair(Frame(runtime), runtime.Speaker);
    };
    const auto keyed = [](const char* key) { return Field(&DialogueOption::callbackKey, key); };
    // With two choices there is no third to get the backpack key, and the second stays without
    // one.
    EXPECT_THAT(menuOf(2).first.options, ElementsAre(keyed("open_commission_panel"), keyed("")));

    const auto [menu, speaker] = menuOf(4);
    EXPECT_THAT(menu.options,
                ElementsAre(keyed("open_commission_panel"), keyed(""), keyed("open_backpack"), keyed("")));
    // The parameter is the index of the choice, counted from zero. The speaker is the narrator
    // even though the text names Myth.
    EXPECT_EQ(menu.options.at(3).param, 3);
    EXPECT_EQ(menu.options.at(3).tag, "narrative");
    EXPECT_EQ(menu.lines.at(0).speaker, "旁白");
    EXPECT_EQ(speaker, "旁白");
}

TEST(NarrativeRuntime, OnlyKnownNamesChangeTheSpeaker) {
    NarrativeRuntime runtime(WithContent(R"(
        "^plain", "\n", "^ Myth ：　a:b ", "\n", "^路人：hello", "\n", "^Da：", "\n", "^after", "\n",
        "^Sarah:x：y", "\n", "^你-dash", "\n", "^Myth-late：colon", "\n")"));
    std::vector<std::string> lines;
    // Reads to the end and joins id, speaker and text, so a speaker carried over from an earlier
    // read shows up as well.
    while (!runtime.Finished())
        for (const DialogueLineData& line : Frame(runtime).lines)
            lines.push_back(line.sourceId + "|" + line.speaker + "|" + line.content);
    // The first colon of either width splits name from text, and blanks around both are trimmed.
    // An unknown name leaves the whole line to the current speaker. A name without text adds no
    // line but speaks the next one. A dash splits only if the line has no colon: Myth-late is
    // taken as one unknown name, so the speaker stays 你.
    EXPECT_THAT(lines, ElementsAre("A.0|旁白|plain", "A.2|Myth|a:b", "A.4|Myth|路人：hello", "A.8|Da|after",
                                   "A.10|Sarah|x：y", "A.12|你|dash", "A.14|你|Myth-late：colon"));
}

TEST(NarrativeRuntime, APauseEndsTheReadAfterTheActionAndDropsThatStepsText) {
    NarrativeRuntime runtime(
        WithContent(R"("^dropped", "#", "^action:day", "/#", "#", "^action:next", "/#", "^shown", "\n")"));
    // The pause is asked for by the last action, so the first read must end before the second
    // action runs. The text ahead of the tag belongs to the same step and is lost with it.
    runtime.ShouldPause = [&] { return runtime.LastAction == "action:day"; };
    EXPECT_THAT(Frame(runtime).lines, IsEmpty());
    EXPECT_EQ(runtime.LastAction, "action:day");
    EXPECT_EQ(Frame(runtime).lines.at(0).content, "shown");
}

TEST(NarrativeRuntime, ACheckLateInAReadRewindsOnlyItsOwnStep) {
    std::string content;
    // Nine tags of three tokens each fill positions 0 to 26. The check with its three arguments
    // starts at 27, which puts the function call at A.31.
    for (int i = 1; i <= 9; ++i)
        content += fmt::format(R"("#", "^action:step n={}", "/#", )", i);
    content += R"j("ev", {"value": "influence"}, {"value": "MY"}, 2, {"f()": "resolve_check"}, "out", "/ev", "\n")j";
    const std::string source = WithContent(content);

    // The same story moved by hand to just before its tenth step.
    NarrativeRuntime reference(source);
    for (int i = 0; i < 9; ++i)
        reference.Story().Continue();

    NarrativeRuntime runtime(source);
    std::vector<std::string> actions;
    runtime.OnAction = [&](const std::string& tag) { actions.push_back(tag); };
    // Throwing this exception is how a check says that its result is not known yet. The read then
    // returns empty instead of passing the exception on.
    runtime.OnCheck = [](auto&&...) -> bool { throw NarrativeRuntime::PendingCheckException(); };
    EXPECT_FALSE(runtime.Read());
    // Only the step with the check is undone. The nine steps before it stay done, so their actions
    // must not run a second time.
    EXPECT_EQ(runtime.Story().SaveState(), reference.Story().SaveState());
    ASSERT_THAT(actions, SizeIs(10));
    EXPECT_EQ(actions[8], "action:step n=9");
    EXPECT_EQ(actions[9], "action:check_context node=A.31");

    StrictMock<MockFunction<bool(const std::string&, const std::string&, int)>> dice;
    EXPECT_CALL(dice, Call("influence", "MY", 2)).WillOnce(Return(true));
    runtime.OnCheck = dice.AsStdFunction();
    actions.clear();
    EXPECT_EQ(Frame(runtime).lines.at(0).content, "true");
    // On the second read the context action is repeated, because it belongs to the step that was
    // rewound, but none of the nine earlier ones is.
    EXPECT_THAT(actions, ElementsAre("action:check_context node=A.31"));
}

TEST(NarrativeRuntime, BrokenStoriesAndFailingActionsThrow) {
    EXPECT_THAT([] { NarrativeRuntime::Prepare(WithContent(R"("#", "^note")")); },
                ThrowsMessage<std::runtime_error>(StrEq("剧情标签缺少 /#。")));
    for (const char* knots : {R"("X_RECEPTION": 3)", R"("X_COMMISSION": [])", R"("LENS_MY": {})"})
        EXPECT_ANY_THROW(NarrativeRuntime{WithKnots(knots)}) << knots;

    // Extreme nesting has to end in an ordinary exception. The next case has its brackets inside a
    // string, after an escaped quote, so they must not count as depth.
    const std::string bottomless = std::string(100'000, '[') + std::string(100'000, ']');
    EXPECT_THROW(NarrativeRuntime::Prepare(WithContent(bottomless)), std::runtime_error);
    EXPECT_NO_THROW(NarrativeRuntime::Prepare(WithContent(R"("^\")" + std::string(1000, '[') + '"')));

    // The knot leads back to itself without a line or a choice, so nothing but a limit on steps
    // can end this read.
    NarrativeRuntime endless(WithContent(R"("#", "^action:ap", "/#", {"->": "A"})"));
    EXPECT_THAT([&] { endless.Read(); },
                ThrowsMessage<std::runtime_error>(StrEq("剧情连续执行过长，请检查原稿循环。")));
    // What an action handler throws must reach the caller with its own type, unlike a pending
    // check.
    endless.OnAction = [](const std::string& tag) { throw std::invalid_argument(tag); };
    EXPECT_THROW(endless.Read(), std::invalid_argument);

    NarrativeRuntime lost(WithContent(R"({"->": "NOWHERE"})"));
    // The missing knot goes unnoticed until the story is read. The error handler then gets a
    // message that names it, and its exception passes through.
    lost.OnError = [](const std::string& message, story::ErrorType) { throw std::domain_error(message); };
    EXPECT_THAT([&] { lost.Read(); }, ThrowsMessage<std::domain_error>(HasSubstr("NOWHERE")));
}

TEST(NarrativeRuntime, ActorsJoinAndLeaveLists) {
    NarrativeRuntime runtime(WithContent(R"({"VAR?": "dead"}, "out", "\n")"));
    runtime.SetMember("dead", "MY", true);
    runtime.SetMember("dead", "FE", true);
    // Adding a member twice has no further effect, and removing MY must leave FE in place.
    runtime.SetMember("dead", "FE", true);
    runtime.SetMember("dead", "MY", false);
    EXPECT_FALSE(runtime.HasMember("dead", "MY"));
    EXPECT_TRUE(runtime.HasMember("dead", "FE"));
    // ZZ is in no list of the story, so it is refused.
    EXPECT_THROW(runtime.SetMember("dead", "ZZ", true), story::StoryError);
    // Printing the variable from within the story shows that the change reached the story's own
    // state.
    EXPECT_EQ(Frame(runtime).lines.at(0).content, "FE");
}
