#pragma once

#include "narrative/DialogueData.h"
#include "story/Story.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dungeon {

// The game's side of the story runtime. It loads the rewritten story, passes its actions and checks to the director,
// and hands out one frame at a time: the next line, the choices that the story waits for, or both.
class NarrativeRuntime {
public:
    // Thrown by OnCheck to suspend the story until the dice are seen. Only Read catches it.
    struct PendingCheckException {};

    // Throws when the compiled story is malformed.
    explicit NarrativeRuntime(std::string_view source);
    NarrativeRuntime(const NarrativeRuntime&) = delete;
    NarrativeRuntime& operator=(const NarrativeRuntime&) = delete;

    // The story as it is played. `story::Story(Prepare(source)).LoadState(state)` tests a saved state.
    static std::string Prepare(std::string_view source);

    // None when a check suspended the story; the next read then repeats the interrupted step.
    std::optional<DialogueData> Read();
    void Choose(int index) { _story->Choose(index); }
    bool Finished() const { return !_story->CanContinue() && _story->CurrentChoices().empty(); }

    story::Value Get(std::string_view variable) const { return _story->Get(variable); }
    void Set(std::string_view variable, story::Value value) { _story->Set(variable, std::move(value)); }
    bool HasMember(std::string_view list, std::string_view actorCode) const;
    void SetMember(std::string_view list, std::string_view actorCode, bool included);

    // Replaced when a check suspends the story, so the reference must not be kept across Read.
    story::Story& Story() { return *_story; }
    const story::Story& Story() const { return *_story; }

    // These run inside Read, and must not call it.
    std::function<void(const std::string& tag)> OnAction;
    std::function<bool(const std::string& kind, const std::string& actor, int bonus)> OnCheck;
    // While it is not set, errors are thrown as story::StoryError.
    std::function<void(const std::string& message, story::ErrorType type)> OnError;
    // Asked after every step; true ends the read and drops that step's text.
    std::function<bool()> ShouldPause;

    std::string Speaker = Narrator; // of the next line that names nobody
    std::string LastLineId;
    std::string LastAction;
    std::map<std::string, std::string> BackgroundTexts; // "<actor code>:full" or ":partial" to the lens text

private:
    void Bind();
    void ReceiveAction(const std::string& tag);
    std::optional<std::string> Step();
    std::optional<DialogueLineData> MakeLine(std::string_view text);
    void AddOptions(DialogueNode& node);

    std::shared_ptr<const story::Program> _prepared;
    std::unique_ptr<story::Story> _story;
    std::map<std::string, std::string> _featurePaths;
};

} // namespace dungeon
