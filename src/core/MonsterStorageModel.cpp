/*
 * Holds the process-wide list of stored monsters, keyed by uid. OnChanged is raised after the list
 * has changed, so a listener that reads Items sees the new contents; an Add or RemoveByUid that
 * changes nothing stays silent, while Clear raises it even for an empty list.
 */
#include "core/MonsterStorageModel.h"

#include "engine/ProcessState.h"

#include <algorithm>

using namespace engine;

namespace dungeon {

MonsterStorageModel& MonsterStorageModel::Instance() {
    return ProcessState<MonsterStorageModel>();
}

MonsterInstance MonsterStorageModel::Add(int monsterId, const std::string& uid, bool evolved, int usedDay,
                                         const std::string& evolutionKind) {
    // When the uid is found, the other arguments are ignored and the stored monster keeps its own
    // evolved flag and used day.
    if (const auto stored = std::ranges::find(_items, uid, &MonsterInstance::uid); stored != _items.end())
        return *stored;
    MonsterInstance monster(monsterId);
    if (!uid.empty())
        monster.uid = uid;
    monster.evolved = evolved;
    monster.usedDay = usedDay;
    monster.evolutionKind = evolutionKind;
    _items.push_back(monster);
    OnChanged.Raise();
    return monster;
}

bool MonsterStorageModel::RemoveByUid(const std::string& uid) {
    const auto stored = std::ranges::find(_items, uid, &MonsterInstance::uid);
    if (stored == _items.end())
        return false;
    _items.erase(stored);
    OnChanged.Raise();
    return true;
}

void MonsterStorageModel::Clear() {
    _items.clear();
    OnChanged.Raise();
}

} // namespace dungeon
