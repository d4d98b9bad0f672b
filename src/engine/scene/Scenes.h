#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A single load replaces the scene; an additive one builds into it.
enum class LoadMode { Single, Additive };

struct SceneInfo {
    std::string name;
    int handle = 0; // different for every load; 0 before the first

    bool IsLoaded() const { return handle != 0; }
};

// Scenes by name. A scene is a function that creates its roots.
namespace Scenes {

void Register(const std::string& name, std::function<void()> build);
// The load happens at the end of the frame. Throws for a name that is not registered.
void Load(const std::string& name, LoadMode mode = LoadMode::Single);
const SceneInfo& Active();

// Raised once the scene's components were created, before they start.
Signal<const SceneInfo&, LoadMode>& Loaded();
Signal<>& ActiveChanged();

Node& CreateRoot(std::string name);
void KeepAcrossLoads(Node& root);
void MoveToActiveScene(Node& root);

// The invisible parent of every root.
Node& World();

// Components in tree order, inactive ones included. These walk the whole scene: not for use in every frame.
template <class T>
std::vector<T*> FindAll() {
    return World().GetAllInChildren<T>();
}

template <class T>
T* FindFirst() {
    return World().GetInChildren<T>();
}

} // namespace Scenes
} // namespace engine
