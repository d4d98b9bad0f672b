#pragma once

#include <string>

namespace dungeon {

// One line as it was shown: a spoken line, narration, or a choice that the player made.
struct DialogueLine {
    std::string iconName;
    std::string sourceId;
    std::string speakerName;
    std::string content;
    // What makes a line count once in the history. A line without one is never a repeat.
    std::string recordId;
    int businessDay = -1;
    // The adventurer in whose dialogue log the line belongs.
    int historyActorId = -1;

    static DialogueLine OfChoice(const std::string& text) {
        return {.speakerName = "你", .content = "选择'" + text + "'"};
    }

    // The content, after the speaker's name when there is one.
    std::string Spoken() const { return speakerName.empty() ? content : speakerName + ": " + content; }

    template <class Visit>
    void Fields(Visit& visit) {
        visit("iconName", iconName);
        visit("sourceId", sourceId);
        visit("speakerName", speakerName);
        visit("content", content);
        visit("recordId", recordId);
        visit("businessDay", businessDay);
        visit("historyActorId", historyActorId);
    }
};

} // namespace dungeon
