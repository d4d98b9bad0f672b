/*
 * Turns the compiled story's JSON into the form that the game runs, and collects menu paths and
 * background texts from the same source. Rewrite replaces contract texts, blanks lens texts, turns
 * action tags into host calls, and makes checks and shown lines report their paths. A path counts
 * the positions of elements, so the passes put a replacement or a "nop" into an element's own slot
 * and never shift its siblings. TakeSurvey has to read the unchanged source, because Rewrite
 * blanks the lens texts that it collects; its menu paths still hold in the rewritten story.
 */
#include "narrative/StoryRewriting.h"

#include "engine/Strings.h"
#include "narrative/DialogueData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace dungeon::StoryRewriting {

namespace {

using Json = nlohmann::ordered_json;
using Texts = std::map<std::string, std::string>;

constexpr std::string_view LensPrefix = "LENS_";
constexpr size_t ActorCodeLength = 2;
constexpr int MaxNesting = 400;
constexpr std::string_view ActionText = "^action:";
constexpr std::string_view BackgroundHeader = "^往事记录：";
constexpr std::string_view SuccessionHints[] = {"^主属性：", "^副属性：", "^继任培养方向："};

// Copying a document recurses, and so does every walk below. An ordered document is copied even while it is parsed, so
// the depth has to be known from the text.
Json Parse(std::string_view source) {
    // Never falls below zero, so surplus closing brackets cannot offset later opening ones. The
    // 400th open bracket passes and the 401st throws.
    int depth = 0;
    bool inString = false;
    // Brackets inside strings are text and do not count. A backslash in a string skips the next
    // character, so an escaped quote does not end the string.
    for (size_t i = 0; i < source.size(); ++i) {
        const char symbol = source[i];
        if (symbol == '"')
            inString = !inString;
        else if (inString)
            i += symbol == '\\' ? 1 : 0;
        else if (symbol == ']' || symbol == '}')
            depth = std::max(depth - 1, 0);
        else if ((symbol == '[' || symbol == '{') && ++depth > MaxNesting)
            throw std::runtime_error("剧情文件嵌套过深。");
    }
    return Json::parse(source);
}

// The element's string; empty for any other element.
std::string_view Word(const Json& element) {
    // The view points into the element, so it must not be used once the element has been
    // overwritten.
    return element.is_string() ? std::string_view(element.get_ref<const std::string&>()) : std::string_view();
}

// All of a container's elements but the last.
size_t ContentSize(const Json& container) {
    // The last element holds the named parts or null and is no step of the story. The test for an
    // empty container keeps the subtraction from wrapping around.
    const auto& elements = container.get_ref<const Json::array_t&>();
    return elements.empty() ? 0 : elements.size() - 1;
}

template <class Visit>
void ForEachNamed(Json& container, Visit visit) {
    if (container.empty() || !container.back().is_object())
        return;
    for (auto& [name, member] : container.back().get_ref<Json::object_t&>())
        if (member.is_array())
            visit(name, member);
}

Json::object_t& Knots(Json& document) {
    Json& root = document.at("root");
    return root.at(ContentSize(root)).get_ref<Json::object_t&>();
}

std::string Joined(const std::string& path, const std::string& step) {
    return path.empty() ? step : path + "." + step;
}

bool IsActorLens(std::string_view name) {
    return name.starts_with(LensPrefix) && name.size() == LensPrefix.size() + ActorCodeLength;
}

// The first choice of the menu opens the commission and the third the backpack. With choices at 4,
// 6 and 9 in knot "X", the paths are "X.0.4" and "X.0.9".
void FindMenuFeatures(const std::string& name, const Json& knot, Texts& featurePaths) {
    const Json& menu = knot.at(0);
    int choices = 0;
    for (size_t i = 0; i < ContentSize(menu); ++i) {
        if (!menu[i].contains("*"))
            continue;
        if (choices == 0 || choices == 2)
            featurePaths[name + ".0." + std::to_string(i)] =
                choices == 0 ? DialogueOption::OpenCommissionKey : DialogueOption::OpenBackpackKey;
        ++choices;
    }
}

// Key and text belong to one container: a header governs the text that follows it there, and
// nested containers need headers of their own. The header itself becomes the first paragraph, and
// a later header with the same key replaces the earlier text.
void ExtractBackground(const Json& container, const std::string& actor, Texts& texts) {
    std::string key;
    std::string text;
    for (const Json& element : container.get_ref<const Json::array_t&>()) {
        if (element.is_array())
            ExtractBackground(element, actor, texts);
        if (element.is_object())
            for (const Json& member : element)
                if (member.is_array())
                    ExtractBackground(member, actor, texts);

        const std::string_view word = Word(element);
        if (word.starts_with(BackgroundHeader)) {
            key = actor + (word.find("部分缺失") != word.npos ? ":partial" : ":full");
            text.clear();
        }
        if (key.empty() || !word.starts_with('^') || word.starts_with(ActionText))
            continue;
        text.append(text.empty() ? "" : "\n\n").append(word.substr(1));
        texts[key] = text;
    }
}

void CollectHints(const Json& element, std::string& hints) {
    if (element.is_structured())
        for (const Json& child : element)
            CollectHints(child, hints);
    const std::string_view word = Word(element);
    if (std::ranges::any_of(SuccessionHints, [&](std::string_view hint) { return word.starts_with(hint); }))
        hints.append(hints.empty() ? "" : "\n").append(word.substr(1));
}

void FindLensTexts(const std::string& name, const Json::object_t& knots, Texts& texts) {
    const std::string actor = name.substr(LensPrefix.size());
    ExtractBackground(knots.at(name), actor, texts);

    // The hints stand in the actor's "_DONE" knot and extend the full text alone; a partial
    // background goes without them.
    const auto done = knots.find(name + "_DONE");
    const auto full = texts.find(actor + ":full");
    if (done == knots.end() || !done->second.is_array() || full == texts.end())
        return;
    std::string hints;
    CollectHints(done->second, hints);
    full->second += "\n\n" + hints;
}

Json HostCall(const char* function, int arguments) {
    return {{"x()", function}, {"exArgs", arguments}};
}

// Builds a tag's text from its elements, hands it to the game, and ends the step.
Json ActionCall(const Json::array_t& tag) {
    // The tag's elements run between "str" and "/str", so values inside the tag are worked out
    // when the story gets there. "pop" drops the host's result, and the final null stands where
    // named parts would, which ContentSize leaves out.
    Json::array_t call = {"ev", "str"};
    call.insert(call.end(), tag.begin(), tag.end());
    call.insert(call.end(),
                {"/str", HostCall(ActionFunction, 1), "pop", "/ev", "^" + std::string(YieldMarker), "\n", nullptr});
    return call;
}

// The commission screen stands in for the contract's text.
void ReplaceContractText(Json& knot) {
    Json& body = knot.at(0);
    bool afterMarker = false;
    for (size_t i = 0; i < ContentSize(body); ++i) {
        if (Word(body[i]) == CommissionMarker) {
            afterMarker = true;
            body[i] = ActionCall({"^action:panel kind=commission"});
        } else if (afterMarker) {
            // The first evaluation after the marker ends the contract's text; it and everything
            // behind it must stay.
            if (Word(body[i]) == "ev")
                return;
            body[i] = "nop";
        }
    }
}

// Text inside tags stays, since it may be an action. This has to run before RewriteTag, which
// removes the "#" marks and would make action texts look like prose here.
void HideText(Json& container) {
    bool inTag = false;
    for (size_t i = 0; i < ContentSize(container); ++i) {
        Json& element = container[i];
        const std::string_view word = Word(element);
        if (element.is_array())
            HideText(element);
        else if (word == "#" || word == "/#")
            inTag = word == "#";
        else if (!inTag && word.starts_with('^'))
            element = "nop";
    }
    ForEachNamed(container, [](const std::string&, Json& named) { HideText(named); });
}

// Returns the index of the last element that was dealt with.
size_t RewriteTag(Json& container, size_t start) {
    auto& elements = container.get_ref<Json::array_t&>();
    const auto open = elements.begin() + static_cast<std::ptrdiff_t>(start);
    const auto close = std::find_if(open, elements.end(), [](const Json& element) { return Word(element) == "/#"; });
    if (close == elements.end())
        throw std::runtime_error("剧情标签缺少 /#。");
    // Other tags stay as they are. The element after "#" exists, because the closing mark was
    // found behind it.
    if (!Word(open[1]).starts_with(ActionText))
        return start;

    *open = ActionCall(Json::array_t(open + 1, close));
    // A tag from 4 to 7 becomes a call at 4 and "nop" at 5 to 7, and the caller goes on at 8.
    std::fill(open + 1, close + 1, "nop");
    return close - elements.begin();
}

void RewriteTagsAndChecks(Json& container, const std::string& path) {
    for (size_t i = 0; i < ContentSize(container); ++i) {
        Json& element = container[i];
        if (element.contains("f()") && element["f()"] == CheckKnot) {
            // The call already stands inside an evaluation, so no "ev" is added. The report comes
            // first, so that the game knows the node before the check runs, and its own result is
            // popped to leave only the check's. The node is the path before wrapping, such as
            // "X.0.5".
            const std::string report = "^action:check_context node=" + Joined(path, std::to_string(i));
            element = Json::array({"str", report, "/str", HostCall(ActionFunction, 1), "pop", Json(element), nullptr});
        } else if (element.is_array()) {
            RewriteTagsAndChecks(element, Joined(path, std::to_string(i)));
        } else if (Word(element) == "#") {
            i = RewriteTag(container, i);
        }
    }
    ForEachNamed(container,
                 [&](const std::string& name, Json& named) { RewriteTagsAndChecks(named, Joined(path, name)); });
}

// Yield markers and actions also begin with "^", but they are meant for the game and must not be
// announced as lines.
bool IsShownText(std::string_view word) {
    return word.starts_with('^') && word.substr(1) != YieldMarker && !word.starts_with(ActionText);
}

// Text within an evaluation or a tag is part of a value, not a line. Nested containers run in the
// midst of their parent and inherit both states; named ones are entered by a divert and start
// afresh.
void AnnounceLines(Json& container, const std::string& path, int depth, bool inTag) {
    for (size_t i = 0; i < ContentSize(container); ++i) {
        Json& element = container[i];
        const std::string_view word = Word(element);
        if (element.is_array()) {
            AnnounceLines(element, Joined(path, std::to_string(i)), depth, inTag);
        } else if (word == "ev") {
            ++depth;
        } else if (word == "/ev") {
            depth = std::max(depth - 1, 0);
        } else if (word == "#" || word == "/#") {
            inTag = word == "#";
        } else if (depth == 0 && !inTag && IsShownText(word)) {
            const std::string report = "^" + std::string(LineAnnouncement) + Joined(path, std::to_string(i));
            // The announcement and its line share the old slot, so the line at index 3 of "X.0" is
            // announced as "X.0.3" just before it appears.
            element = Json::array(
                {"ev", "str", report, "/str", HostCall(ActionFunction, 1), "pop", "/ev", Json(element), nullptr});
        }
    }
    ForEachNamed(container,
                 [&](const std::string& name, Json& named) { AnnounceLines(named, Joined(path, name), 0, false); });
}

void AddHostKnots(Json::object_t& knots) {
    // Old saves may stand in a knot of this name.
    knots["HIDDEN_BATTLE"] = Json::parse(R"json([{"->": "HIDDEN_CANCEL"}, {"#f": 3}])json");
    // Arguments come off the stack in reverse, hence bonus, actor, kind; they are pushed again in
    // calling order for game_check, whose answer the knot returns. The assignment replaces a story
    // knot of the same name.
    knots[CheckKnot] = Json::parse(R"json([
        {"temp=": "bonus"}, {"temp=": "actor"}, {"temp=": "kind"},
        "ev", {"VAR?": "kind"}, {"VAR?": "actor"}, {"VAR?": "bonus"}, {"x()": "game_check", "exArgs": 3}, "/ev",
        "~ret", {"#f": 1}])json");
}

} // namespace

bool IsReception(std::string_view knot) {
    return engine::ToLowerAscii(knot).ends_with("_reception");
}

bool IsCommission(std::string_view knot) {
    return engine::ToLowerAscii(knot).ends_with("_commission");
}

// "LENS_AB" and "LENS_AB_DONE" are hidden, "LENS_AB_X" is not. Unlike the two tests above, this
// one heeds case.
bool HidesText(std::string_view knot) {
    return IsActorLens(knot) || (knot.starts_with(LensPrefix) && knot.ends_with("_DONE"));
}

Survey TakeSurvey(std::string_view source) {
    Json document = Parse(source);
    const Json::object_t& knots = Knots(document);
    Survey survey;
    for (const auto& [name, knot] : knots) {
        if (IsReception(name))
            FindMenuFeatures(name, knot, survey.featurePaths);
        if (IsActorLens(name))
            FindLensTexts(name, knots, survey.backgroundTexts);
    }
    return survey;
}

std::string Rewrite(std::string_view source) {
    Json document = Parse(source);
    for (auto& [name, knot] : Knots(document)) {
        if (IsCommission(name))
            ReplaceContractText(knot);
        if (HidesText(name))
            HideText(knot);
    }
    RewriteTagsAndChecks(document["root"], "");
    // Contract and lens texts are "nop" by now, so they are not announced.
    AnnounceLines(document["root"], "", 0, false);
    // Comes last, so that the passes above leave the host's knots as written.
    AddHostKnots(Knots(document));
    return document.dump();
}

} // namespace dungeon::StoryRewriting
