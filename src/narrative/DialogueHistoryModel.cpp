/*
 * Holds the one shared history in process state, and keeps its list of lines and its set of record
 * ids in step.
 */
#include "narrative/DialogueHistoryModel.h"

#include "engine/ProcessState.h"

#include <optional>

namespace dungeon {

namespace {

std::optional<DialogueHistoryModel>& Slot() {
    return engine::ProcessState<std::optional<DialogueHistoryModel>>();
}

} // namespace

void DialogueHistoryModel::Initialize() {
    // A second call keeps the existing history.
    if (!Slot())
        Slot().emplace();
}

DialogueHistoryModel* DialogueHistoryModel::Instance() {
    return Slot() ? &*Slot() : nullptr;
}

bool DialogueHistoryModel::TryAdd(const DialogueLine& line) {
    if (!line.recordId.empty() && !_recordIds.insert(line.recordId).second)
        return false;
    _lines.push_back(line);
    return true;
}

void DialogueHistoryModel::AddChoice(const std::string& text) {
    // A choice carries no record id, so the same choice made twice is stored twice.
    if (!text.empty())
        Add(DialogueLine::OfChoice(text));
}

void DialogueHistoryModel::Restore(const std::vector<DialogueLine>& lines) {
    // The lines may be this history's own, which clearing would take away.
    const std::vector<DialogueLine> restored = lines;
    Clear();
    // Goes through Add, so repeated record ids are dropped here too.
    for (const DialogueLine& line : restored)
        Add(line);
}

void DialogueHistoryModel::Clear() {
    _lines.clear();
    // Ids left behind would make TryAdd refuse the restored lines.
    _recordIds.clear();
}

} // namespace dungeon
