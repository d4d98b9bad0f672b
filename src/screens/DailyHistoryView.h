#pragma once

#include "engine/scene/Node.h"
#include "narrative/DialogueLine.h"

#include <functional>
#include <string>
#include <unordered_set>

namespace dungeon {

// The transcript of one business day on the talk screen: a row for each line, once, with the newest in view.
class DailyHistoryView {
public:
    using RowTemplate = std::function<engine::Node&(engine::Node& parent)>;

    DailyHistoryView(engine::Handle<engine::Node> container, RowTemplate rowTemplate)
        : _container(std::move(container)), _rowTemplate(std::move(rowTemplate)) {}

    int CurrentDay() const { return _currentDay; }
    // Starts over with what the history holds of that day.
    void RestoreDay(int day);
    void AppendRecord(const DialogueLine& line);
    // Appends the line of the talk screen's segment at that index, unless it was the last one appended.
    void AppendSegmentLine(const DialogueLine& line, int index);
    void ForgetSegment() { _lastRecordedIndex = -1; }
    void AppendChoice(const std::string& text);

private:
    bool AddRecord(const DialogueLine& line);
    bool AddRow(const std::string& text, std::size_t nameLength);
    void ScrollToNewest();

    engine::Handle<engine::Node> _container;
    RowTemplate _rowTemplate;
    std::unordered_set<std::string> _displayedIds;
    int _lastRecordedIndex = -1;
    int _currentDay = -1;
};

} // namespace dungeon
