#pragma once

#include "narrative/DialogueDayLines.h"
#include "narrative/DialogueLine.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace dungeon {

// Every line and choice that the talk screen has shown in this run, once each and in order. It outlives the scenes.
class DialogueHistoryModel {
public:
    static void Initialize();
    // None before Initialize.
    static DialogueHistoryModel* Instance();

    const std::vector<DialogueLine>& Lines() const { return _lines; }
    int Count() const { return static_cast<int>(_lines.size()); }
    // Filters the live list as it is walked, which must therefore not grow meanwhile. Nothing for a negative day.
    DialogueDayLines ForBusinessDay(int day) const { return {_lines, day}; }

    // False when a line with that record id is there already.
    bool TryAdd(const DialogueLine& line);
    void Add(const DialogueLine& line) { TryAdd(line); }
    void AddChoice(const std::string& text);
    void Restore(const std::vector<DialogueLine>& lines);
    void Clear();

private:
    std::vector<DialogueLine> _lines;
    std::unordered_set<std::string> _recordIds;
};

} // namespace dungeon
