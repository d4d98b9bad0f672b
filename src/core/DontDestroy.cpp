/*
 * Keeps one root per index in a process-wide table and destroys later arrivals.
 */
#include "core/DontDestroy.h"

#include "engine/ProcessState.h"
#include "engine/scene/Scenes.h"

#include <array>

using namespace engine;

namespace dungeon {

namespace {

struct KeptRoots {
    std::array<Handle<Node>, 3> byIndex;
};

} // namespace

void DontDestroy::OnCreate() {
    Handle<Node>& kept = ProcessState<KeptRoots>().byIndex.at(_objectIndex);
    // A handle whose node is gone reads as empty, so the next root with that index takes the
    // place.
    if (!kept) {
        kept = GetNode();
        Scenes::KeepAcrossLoads(GetNode());
    } else if (kept != &GetNode()) {
        GetNode().Destroy();
    }
}

} // namespace dungeon
