/*
 * Steps a story::Story until it yields a line of dialogue, and packs that line and the current
 * choices into a frame with a single node. While a step runs, its tags come in through
 * ReceiveAction, which notes the id that MakeLine then puts on the line. Speaker carries over from
 * line to line and from frame to frame. A check that throws PendingCheckException undoes its step:
 * a new Story is bound and given the state from before it.
 */
#include "narrative/NarrativeRuntime.h"

#include "engine/Strings.h"
#include "narrative/PreparedStory.h"
#include "narrative/SpokenLine.h"
#include "narrative/StoryRewriting.h"
#include "story/Program.h"

#include <stdexcept>

namespace dungeon {

namespace {

constexpr int MaxStepsPerRead = 10'000;
constexpr const char* StoryNodeId = "story";
constexpr const char* PeopleOrigin = "PEOPLE";
constexpr std::string_view PreviewPrefix = "试读：";

} // namespace

NarrativeRuntime::NarrativeRuntime(std::string_view source) {
    const std::shared_ptr<const PreparedStory> prepared = PreparedStory::Of(source);
    _featurePaths = prepared->survey.featurePaths;
    BackgroundTexts = prepared->survey.backgroundTexts;
    _prepared = prepared->program;
    Bind();
}

std::string NarrativeRuntime::Prepare(std::string_view source) {
    return StoryRewriting::Rewrite(source);
}

// Binds a fresh Story to the shared program. Any earlier Story is discarded with its state, so
// Step has to load a state right afterwards.
void NarrativeRuntime::Bind() {
    _story = std::make_unique<story::Story>(_prepared);
    _story->OnError = [this](const std::string& message, story::ErrorType type) {
        if (OnError)
            OnError(message, type);
        else if (type != story::ErrorType::Warning)
            throw story::StoryError(message);
    };
    _story->BindProcedure(StoryRewriting::ActionFunction, 1,
                          [this](story::Story::Arguments arguments) { ReceiveAction(arguments[0].AsText()); });
    _story->BindFunction(StoryRewriting::CheckFunction, 3, [this](story::Story::Arguments arguments) {
        // With no OnCheck handler the answer is false, so the check counts as failed.
        return OnCheck && OnCheck(arguments[0].AsText(), arguments[1].AsText(), arguments[2].AsInt());
    });
}

void NarrativeRuntime::ReceiveAction(const std::string& tag) {
    // Line announcements end here: they reach neither LastAction nor OnAction.
    if (tag.starts_with(StoryRewriting::LineAnnouncement)) {
        LastLineId = tag.substr(StoryRewriting::LineAnnouncement.size());
        return;
    }
    LastAction = tag;
    if (OnAction)
        OnAction(tag);
}

std::optional<DialogueData> NarrativeRuntime::Read() {
    DialogueNode node;
    node.id = StoryNodeId;

    int steps = 0;
    while (_story->CanContinue() && node.lines.empty() && steps < MaxStepsPerRead) {
        auto text = Step();
        if (!text)
            return std::nullopt;
        ++steps;
        // The pause is asked before MakeLine sees the text, so dropped text cannot change Speaker.
        // Choices are still added to the frame.
        if (ShouldPause && ShouldPause())
            break;
        if (auto line = MakeLine(*text))
            node.lines.push_back(std::move(*line));
    }
    if (steps == MaxStepsPerRead)
        throw std::runtime_error("剧情连续执行过长，请检查原稿循环。");
    AddOptions(node);

    DialogueData frame;
    frame.dialogueId = DialogueData::StoryId;
    frame.startNodeId = StoryNodeId;
    frame.nodes.push_back(std::move(node));
    return frame;
}

// The step's text, or none when a check put the story back to where the step began.
std::optional<std::string> NarrativeRuntime::Step() {
    // Taken before each step, because a check can interrupt Continue halfway. Speaker, LastLineId
    // and LastAction are not part of this state and are not rolled back.
    const std::string before = _story->SaveState();
    try {
        return _story->Continue();
    } catch (const PendingCheckException&) {
        Bind();
        _story->LoadState(before);
        return std::nullopt;
    }
}

std::optional<DialogueLineData> NarrativeRuntime::MakeLine(std::string_view text) {
    DialogueLineData line;
    line.content = engine::Trim(engine::ReplaceAll(text, StoryRewriting::YieldMarker, ""));
    // A named speaker is remembered even if the split leaves no content. Later lines that name
    // nobody are given the same speaker.
    if (auto spoken = SpokenLine::Split(line.content)) {
        Speaker = std::move(spoken->speaker);
        line.content = std::move(spoken->content);
    }
    if (line.content.empty())
        return std::nullopt;
    line.speaker = Speaker;
    line.sourceId = LastLineId;
    return line;
}

void NarrativeRuntime::AddOptions(DialogueNode& node) {
    for (const story::Choice& choice : _story->CurrentChoices()) {
        DialogueOption& option = node.options.emplace_back();
        option.text = engine::Trim(engine::ReplaceAll(choice.text, PreviewPrefix, ""));
        option.param = choice.index;
        option.choiceId = choice.sourcePath;
        option.targetNodeId = StoryNodeId;
        option.tag = DialogueOption::NarrativeTag;
        if (const auto feature = _featurePaths.find(choice.sourcePath); feature != _featurePaths.end())
            option.callbackKey = feature->second;

        // The reception menu is the narrator's.
        if (option.callbackKey == DialogueOption::OpenCommissionKey) {
            // MakeLine has already stamped the node's line with the earlier speaker, so it is
            // stamped again. Speaker stays Narrator for the lines that follow.
            Speaker = Narrator;
            for (DialogueLineData& line : node.lines)
                line.speaker = Speaker;
        }
    }
}

bool NarrativeRuntime::HasMember(std::string_view list, std::string_view actorCode) const {
    return Get(list).AsList().Contains({PeopleOrigin, std::string(actorCode)});
}

void NarrativeRuntime::SetMember(std::string_view list, std::string_view actorCode, bool included) {
    // This is a copy of the list, so the change takes effect only through the Set at the end.
    story::List members = Get(list).AsList();
    if (included)
        members.Add(_story->Item(actorCode));
    else
        members.Remove({PeopleOrigin, std::string(actorCode)});
    Set(list, std::move(members));
}

} // namespace dungeon
