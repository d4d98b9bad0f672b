#pragma once

#include "narrative/DialogueLine.h"

#include <map>
#include <string>
#include <vector>

namespace dungeon {

using CharacterArchiveEntry = DialogueLine;

// The information filed on each character since the game was started. Not saved: the archive screen reads the run.
class CharacterArchiveModel {
public:
    static void Initialize();
    // None before Initialize.
    static CharacterArchiveModel* Instance();

    void Add(const std::string& characterId, const DialogueLine& line);
    std::vector<CharacterArchiveEntry> Get(const std::string& characterId) const;
    void Clear(const std::string& characterId) { _archive.erase(characterId); }
    void ClearAll() { _archive.clear(); }

private:
    std::map<std::string, std::vector<CharacterArchiveEntry>> _archive;
};

} // namespace dungeon
