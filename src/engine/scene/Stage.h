#pragma once

#include "engine/scene/Scenes.h"

#include <map>

namespace engine {

// Owns every node and runs the components' callbacks, on the application's behalf. Game code uses Scenes instead.
class Stage {
public:
    Stage();

    void StartComponents();
    // Updates, routines and late updates.
    void Update();
    // Destroys what was doomed and carries out the scene loads that were asked for.
    void EndFrame();

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    static void NotifyCollision(Node& node, Node& other);

    void DestroyLater(Node& node) { _doomed.emplace_back(node); }
    void DestroyEverything();
    void WatchRoutines(Component& owner) { _routineOwners.emplace_back(owner); }
    void LoadLater(const std::string& name, LoadMode mode);
    static void SetKeptAcrossLoads(Node& root, bool kept) { root._keptAcrossLoads = kept; }
    Node& World() { return *_world; }

    std::map<std::string, std::function<void()>> builders;
    SceneInfo active;
    Signal<const SceneInfo&, LoadMode> loaded;
    Signal<> activeChanged;

private:
    template <class Action>
    void ForEachLive(Action action);
    static void CollectLive(const Node& node, std::vector<Component*>& live);
    static void Start(Component& component);
    void AdvanceRoutines();
    void Load(const std::string& name, LoadMode mode);
    void DestroyDoomed();
    static void ExpireHandles(Node& node);

    std::unique_ptr<Node> _world;
    std::vector<Handle<Node>> _doomed;
    std::vector<Handle<Component>> _routineOwners;
    std::vector<std::pair<std::string, LoadMode>> _loads;
    int _loadCount = 0;
};

} // namespace engine
