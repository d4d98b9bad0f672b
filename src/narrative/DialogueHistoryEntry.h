#pragma once

#include "narrative/DialogueLine.h"
#include "narrative/HistoryRow.h"

namespace dungeon {

// One row of the history screen: the speaker's name beside the line.
class DialogueHistoryEntry : public HistoryRow {
public:
    // The widths that the row's height is worked out for.
    static constexpr float NameWidth = 140;
    static constexpr float ContentWidth = 840;

    DialogueHistoryEntry(engine::Text& speakerNameText, engine::Text& contentText)
        : HistoryRow(contentText), _speakerNameText(speakerNameText) {}

    void Bind(const DialogueLine& line);

private:
    engine::Handle<engine::Text> _speakerNameText;
};

} // namespace dungeon
