#pragma once

#include "core/MonsterInstance.h"
#include "engine/scene/Signal.h"

#include <vector>

namespace dungeon {

// The monsters that wait off the board, in the order they came. It outlives the scenes. Only the shop minds the
// capacity: a monster that is put back is never turned away.
class MonsterStorageModel {
public:
    static constexpr int Capacity = 20;

    static MonsterStorageModel& Instance();

    engine::Signal<> OnChanged;

    const std::vector<MonsterInstance>& Items() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }
    bool HasSpace() const { return Count() < Capacity; }

    // An empty uid gets a fresh one. A uid that is stored already adds nothing and gives that monster.
    MonsterInstance Add(int monsterId, const std::string& uid = {}, bool evolved = false, int usedDay = -1,
                        const std::string& evolutionKind = {});
    bool RemoveByUid(const std::string& uid);
    void Clear();

private:
    std::vector<MonsterInstance> _items;
};

} // namespace dungeon
