#pragma once

#include "narrative/DialogueLine.h"

#include <string>
#include <vector>

// What the talk screen plays: one frame of the story, or one dialogue file of the game without a story. Frames are
// saved and the files are authored, so the field names are a stored format.
namespace dungeon {

constexpr const char* Narrator = "旁白";
// The portrait address that means "nobody". It is never loaded.
constexpr const char* BlankPortrait = "Narrative/blank";

struct DialogueLineData {
    // In a story frame, the line's path in the story.
    std::string sourceId;
    std::string speaker;
    std::string icon;
    std::string content;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("sourceId", sourceId);
        visit("speaker", speaker);
        visit("icon", icon);
        visit("content", content);
    }
};

struct DialogueOption {
    // The tag of every story choice, and the callback keys of a reception menu.
    static constexpr const char* NarrativeTag = "narrative";
    static constexpr const char* OpenCommissionKey = "open_commission_panel";
    static constexpr const char* OpenBackpackKey = "open_backpack";

    std::string text;
    std::string targetNodeId;
    std::string callbackKey;
    std::string tag;
    // The index of a story choice, or else the callback's argument.
    int param = 0;
    // The path of a story choice.
    std::string choiceId;
    std::string checkAttribute;
    std::string checkKind;
    int requiredItemId = 0;
    // Shown on the button in place of `text`.
    std::string displayText;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("text", text);
        visit("targetNodeId", targetNodeId);
        visit.NullWhenEmpty("callbackKey", callbackKey);
        visit("tag", tag);
        visit("param", param);
        visit("choiceId", choiceId);
        visit.NullWhenEmpty("checkAttribute", checkAttribute);
        visit.NullWhenEmpty("checkKind", checkKind);
        visit("requiredItemId", requiredItemId);
        visit("displayText", displayText);
    }
};

struct DialogueNode {
    std::string id;
    std::vector<DialogueLineData> lines;
    // `contents` are plain lines of this speaker, played only when there are no `lines`.
    std::string speakerName;
    std::string iconName;
    std::vector<std::string> contents;
    // Follows when there are no options.
    std::string nextNodeId;
    std::vector<DialogueOption> options;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("id", id);
        visit("lines", lines);
        visit("speakerName", speakerName);
        visit("iconName", iconName);
        visit("contents", contents);
        visit("nextNodeId", nextNodeId);
        visit("options", options);
    }
};

struct DialogueData {
    // The `dialogueId` of every story frame.
    static constexpr const char* StoryId = "story27";

    std::string dialogueId;
    std::string startNodeId;
    std::vector<DialogueNode> nodes;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("dialogueId", dialogueId);
        visit("startNodeId", startNodeId);
        visit("nodes", nodes);
    }
};

// The answer of an option's callback. As constructed, it lets the dialogue go on as usual.
struct DialogueOptionResult {
    std::string targetNodeId;
    std::vector<DialogueLine> extraLines;
    // The dialogue rests until a screen resumes it.
    bool waitForExternal = false;
    // The choice is refused and the options stay.
    bool cancelJump = false;
};

} // namespace dungeon
