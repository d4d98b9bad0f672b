#pragma once

#include "narrative/DialogueLine.h"
#include "narrative/HistoryRow.h"

#include <string>

namespace dungeon {

// One row of the day's transcript: the speaker's name and the line in one label.
class DialogueHistoryItem : public HistoryRow {
public:
    explicit DialogueHistoryItem(engine::Handle<engine::Text> content = nullptr) : HistoryRow(std::move(content)) {}

    void SetData(const DialogueLine& line);
    // The first `nameLength` characters are the name.
    void SetDisplayText(const std::string& rawText, std::size_t nameLength);
};

} // namespace dungeon
