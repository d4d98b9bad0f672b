#include "narrative/DialogueHistoryModel.h"

#include "engine/ProcessState.h"

#include <algorithm>
#include <optional>

namespace dungeon {

namespace {

std::optional<DialogueHistoryModel>& Slot() {
    return engine::ProcessState<std::optional<DialogueHistoryModel>>();
}

} // namespace

void DialogueHistoryModel::Initialize() {
    if (!Slot())
        Slot().emplace();
}

DialogueHistoryModel* DialogueHistoryModel::Instance() {
    return Slot() ? &*Slot() : nullptr;
}

std::vector<DialogueLine> DialogueHistoryModel::ForBusinessDay(int day) const {
    std::vector<DialogueLine> lines;
    if (day >= 0)
        std::ranges::copy_if(_lines, std::back_inserter(lines),
                             [day](const DialogueLine& line) { return line.businessDay == day; });
    return lines;
}

bool DialogueHistoryModel::TryAdd(const DialogueLine& line) {
    if (!line.recordId.empty() && !_recordIds.insert(line.recordId).second)
        return false;
    _lines.push_back(line);
    return true;
}

void DialogueHistoryModel::AddChoice(const std::string& text) {
    if (!text.empty())
        Add(DialogueLine::OfChoice(text));
}

void DialogueHistoryModel::Restore(const std::vector<DialogueLine>& lines) {
    Clear();
    for (const DialogueLine& line : lines)
        Add(line);
}

void DialogueHistoryModel::Clear() {
    _lines.clear();
    _recordIds.clear();
}

} // namespace dungeon
