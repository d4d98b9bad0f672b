/*
 * Runs the story interpreter on tiny compiled stories written as JSON strings. WithContent wraps
 * content into the knot A, and WithKnots adds the variables, the list and a root that jumps to A.
 * Continue() returns one line and looks past it, and that look ahead must stay invisible to
 * variables, tags, errors and the host's functions. The other tests cover jumps, faults at run
 * time, and documents or saved states that must be refused.
 */
#include "story/Story.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace story;
using namespace testing;

namespace {

// A story that begins in the knot A.
std::string WithKnots(const std::string& knots) {
    // The knots are pasted in as members of an object, so they must be written as "name": [...],
    // separated by commas. The variable n starts at 0 and who as an empty list.
    return R"({"variables": {"n": 0, "who": []}, "lists": {"PEOPLE": ["MY", "FE"]}, "root": [{"->": "A"}, {)" + knots +
           "}]}";
}

std::string WithContent(const std::string& content) {
    // The last place in a container is kept for its named parts and flags. The null fills it, so
    // that the final piece of content is not taken for them.
    return WithKnots(R"("A": [)" + content + ", null]");
}

std::vector<std::string> ChoiceTexts(const Story& story) {
    std::vector<std::string> texts;
    for (const Choice& choice : story.CurrentChoices())
        texts.push_back(choice.text);
    return texts;
}

// Three choices: one that can be taken once and has n in its text, one that appears when n is not
// zero, and one that is always there. Taking the first sets n to 1 and both branches lead back to
// A.
const std::string Menu = R"("A": [
    "^menu", "\n",
    "str", "^once ", {"VAR?": "n"}, "out", "/str", {"*": "A.one", "once": true},
    {"value": "later"}, {"VAR?": "n"}, {"*": "A.two", "if": true},
    {"value": "always"}, {"*": "A.two"},
    {"one": [1, {"VAR=": "n"}, {"->": "A"}, {"#f": 1}], "two": [{"->": "A"}, null]}])";

} // namespace

TEST(Story, ALineAndItsChoicesArriveTogetherAndChoicesComeAndGo) {
    Story story(WithKnots(Menu));
    EXPECT_EQ(story.Continue(), "menu");
    EXPECT_FALSE(story.CanContinue());
    EXPECT_THAT(ChoiceTexts(story), ElementsAre("once 0", "always"));
    // The path is the position of the choice in the knot: counting from 0, the last choice is
    // element 12 of A.
    EXPECT_EQ(story.CurrentChoices()[1].sourcePath, "A.12");
    EXPECT_THROW(story.Choose(2), StoryError);
    EXPECT_THROW(story.Continue(), StoryError);

    // Now n is 1, so the conditional choice appears, while the first one is used up.
    story.Choose(0);
    story.Continue();
    EXPECT_THAT(ChoiceTexts(story), ElementsAre("later", "always"));
}

TEST(Story, LookingAheadChangesNothingWhenAnotherLineFollows) {
    Story story(WithContent(R"("^one", "\n", {"VAR?": "n"}, 1, "+", {"VAR=": "n"},
                               "#", "^mood", "/#", {"VAR?": "n"}, "out", "\n", "end")"));
    story.Continue();
    // To see where the first line ends, the story has already run the addition and the tag after
    // it. Both must be undone again.
    EXPECT_EQ(story.Get("n"), story::Value(0));
    EXPECT_THAT(story.CurrentTags(), IsEmpty());

    story.Set("n", 10);
    // 10 + 1 gives 11, which proves that the addition is done afresh with the value set in
    // between.
    EXPECT_EQ(story.Continue(), "11");
    EXPECT_THAT(story.CurrentTags(), ElementsAre("mood"));
    EXPECT_FALSE(story.CanContinue());
}

TEST(Story, TheHostIsCalledOnceAndNeverAhead) {
    Story story(WithContent(R"j("^one", "\n", 7, {"x()": "note", "exArgs": 1}, "pop",
                                5, 3, {"x()": "minus", "exArgs": 2}, "out", "\n", "end")j"));
    std::vector<int> notes;
    std::string savedInside;
    story.BindProcedure("note", 1, [&](Story::Arguments arguments) {
        notes.push_back(arguments[0].AsInt());
        // Saves from inside the call. Loading this state later must go on after the call and not
        // repeat it, so notes keeps its single 7.
        savedInside = story.SaveState();
        EXPECT_THROW(story.JumpTo("A"), StoryError);
    });
    story.BindFunction("minus", 2, [](Story::Arguments both) { return both[0].AsInt() - both[1].AsInt(); });

    story.Continue();
    // The call follows the first line directly, but looking ahead must stop before the host is
    // touched.
    EXPECT_THAT(notes, IsEmpty());
    // 5 - 3 = 2: the arguments arrive in the order in which they were pushed.
    EXPECT_EQ(story.Continue(), "2");

    story.LoadState(savedInside);
    EXPECT_EQ(story.Continue(), "2");
    EXPECT_THAT(notes, ElementsAre(7));
}

TEST(Story, WhatTheHostThrowsReachesTheCallerUntouched) {
    Story story(WithContent(R"j({"x()": "fail", "exArgs": 0}, "end")j"));
    story.OnError = [](const std::string& message, ErrorType) { ADD_FAILURE() << message; };
    // The host throws the same type that the story uses for its own faults, so the type alone
    // cannot decide what goes to OnError.
    story.BindFunction("fail", 0, [](Story::Arguments) -> story::Value { throw StoryError("the host's own"); });
    EXPECT_THAT([&] { story.Continue(); }, ThrowsMessage<StoryError>(StrEq("the host's own")));
}

TEST(Story, AJumpForgetsCallsAndChoicesButCountsTheVisit) {
    Story story(WithKnots(R"j(
        "A": [{"f()": "B"}, "end", null],
        "B": [{"visits": "B"}, "out", "\n", {"value": "back"}, {"*": "B.back"}, {"back": ["~ret", null], "#f": 1}])j"));
    EXPECT_EQ(story.Continue(), "1");
    // A jump to an unknown knot must fail before it clears the choices.
    EXPECT_THROW(story.JumpTo("NOWHERE"), StoryError);
    EXPECT_THAT(story.CurrentChoices(), SizeIs(1));

    // B was entered as a function from A. The jump drops that call, counts a second visit, and so
    // leaves the return in "back" with nowhere to go.
    story.JumpTo("B");
    EXPECT_THAT(story.CurrentChoices(), IsEmpty());
    EXPECT_EQ(story.Continue(), "2");
    story.Choose(0);
    EXPECT_THAT([&] { story.Continue(); }, ThrowsMessage<StoryError>(HasSubstr("没有可以返回的调用")));
}

TEST(Story, AFaultIsReportedOnceAfterTheLineBeforeItAndEndsTheStory) {
    // Each fault starts at element 2 of A, after the text and the line break. A jump or call to
    // A.2 therefore repeats itself without end, and the one to A.3 doubles its text each round: x,
    // xx, xxxx. Dividing -2147483648 by -1 would give 2147483648, one more than an int can hold.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"->": "A.9.x"})", "找不到剧情路径"},
        {R"(1, 0, "/")", "除数为零"},
        {R"(-2147483648, -1, "/")", "整数溢出"},
        {R"(1, {"value": "x"}, "<")", "类型错误"},
        {R"(true, {"VAR=": "n"})", "类型错误"},
        {R"({"VAR?": "missing"})", "找不到剧情变量"},
        {R"({"VAR?": "who"}, {"value": "ZZ"}, "+")", "找不到列表项"},
        {R"("pop")", "缺少值"},
        {R"("/str")", "没有开头"},
        {R"({"skip": 5})", "越过"},
        {R"j({"f()": "A.2"})j", "调用层数过深"},
        {R"({"->": "A.2"})", "循环过久"},
        {R"({"value": "x"}, {"temp=": "t"}, "str", {"VAR?": "t"}, "out", {"VAR?": "t"}, "out", "/str", {"->": "A.3"})",
         "文本过长"},
        {R"j({"x()": "unbound", "exArgs": 0})j", "unbound"},
        {R"("nop")", "走到了尽头"},
    };
    for (const auto& [content, message] : faults) {
        Story story(WithContent(std::string(R"("^fine", "\n", )") + content));
        std::vector<std::string> errors;
        story.OnError = [&](const std::string& error, ErrorType) { errors.push_back(error); };
        EXPECT_EQ(story.Continue(), "fine");
        // The look ahead already meets the fault here, but it must be held back until the good
        // line has been delivered.
        EXPECT_THAT(errors, IsEmpty()) << content;
        story.Continue();
        EXPECT_THAT(errors, ElementsAre(HasSubstr(message))) << content;
        EXPECT_FALSE(story.CanContinue());
    }
}

TEST(Story, AMalformedDocumentIsRefused) {
    const std::string deep = R"({"root":)" + std::string(100'000, '[') + "null";
    std::string closing;
    // 99,999 brackets are closed here and the last one by the final "]}", so the nesting is
    // balanced. It must be refused with an error instead of exhausting the stack.
    for (int i = 1; i < 100'000; ++i)
        closing += "],null";
    for (const std::string& json :
         {std::string("{"), std::string("[]"), std::string(R"({"root": []})"), std::string(R"({"root": ["^a"]})"),
          WithKnots(R"("A": 3)"), WithContent(R"("mystery")"), WithContent(R"({"->": 3})"), WithContent("1.5"),
          WithContent(R"({"skip": -1})"), deep + closing + "]}"})
        EXPECT_THROW(Story{json}, StoryError) << json.substr(0, 200);
}

TEST(Story, AMalformedStateIsRefusedAndChangesNothing) {
    Story story(WithKnots(Menu));
    story.Continue();
    const std::string good = story.SaveState();
    // Works on a copy and changes the first match. If the text to replace is not in the saved
    // state, replace() throws, so a changed format cannot slip by unnoticed.
    const auto spoilt = [&](const std::string& from, const std::string& to) {
        return std::string(good).replace(good.find(from), from.size(), to);
    };
    for (const std::string& state :
         {std::string(), std::string("[]"), good.substr(0, good.size() / 2), spoilt(R"("at":"A.)", R"("at":"A.9)"),
          spoilt("A.one", "A.gone"), spoilt(R"("stack":[])", R"("stack":{})"),
          spoilt(R"("version":1)", R"("version":2)")}) {
        EXPECT_THROW(story.LoadState(state), StoryError) << state;
        // Comparing the whole saved state shows that a refused load leaves no part of itself
        // behind.
        EXPECT_EQ(story.SaveState(), good);
    }
}

TEST(Story, ASavedVariableThatIsGoneIsOnlyAWarning) {
    Story before(WithContent(R"("end")"));
    before.Set("n", 4);

    // This story no longer has n, but has a variable the saved state does not know, which must
    // keep its initial 9.
    Story after(R"({"variables": {"fresh": 9}, "root": ["end", null]})");
    std::vector<ErrorType> reported;
    after.OnError = [&](const std::string&, ErrorType type) { reported.push_back(type); };
    after.LoadState(before.SaveState());
    EXPECT_THAT(reported, ElementsAre(ErrorType::Warning));
    EXPECT_EQ(after.Get("fresh"), story::Value(9));
}
