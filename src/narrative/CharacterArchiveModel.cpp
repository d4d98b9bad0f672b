/*
 * Files dialogue lines under character ids in one object shared by the whole process. Initialize
 * has to run before Instance gives anything, and calling it again keeps what is already filed.
 */
#include "narrative/CharacterArchiveModel.h"

#include "engine/ProcessState.h"

#include <optional>

namespace dungeon {

namespace {

std::optional<CharacterArchiveModel>& Slot() {
    return engine::ProcessState<std::optional<CharacterArchiveModel>>();
}

} // namespace

void CharacterArchiveModel::Initialize() {
    if (!Slot())
        Slot().emplace();
}

CharacterArchiveModel* CharacterArchiveModel::Instance() {
    return Slot() ? &*Slot() : nullptr;
}

// Lines without a character id are ignored, and only these three fields are carried over.
void CharacterArchiveModel::Add(const std::string& characterId, const DialogueLine& line) {
    if (!characterId.empty())
        _archive[characterId].push_back(
            {.iconName = line.iconName, .speakerName = line.speakerName, .content = line.content});
}

// Returns a copy, so later additions do not show in it.
std::vector<CharacterArchiveEntry> CharacterArchiveModel::Get(const std::string& characterId) const {
    const auto found = _archive.find(characterId);
    return found == _archive.end() ? std::vector<CharacterArchiveEntry>() : found->second;
}

} // namespace dungeon
