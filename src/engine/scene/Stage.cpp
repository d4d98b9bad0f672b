/*
 * Owns the tree under an invisible world node and drives it frame by frame. Update calls the
 * components and steps their routines; EndFrame then frees doomed nodes and carries out the
 * requested loads. Callbacks may doom nodes or ask for loads as they run, so such requests wait in
 * lists that are swapped out before they are worked through. The Scenes functions pass their work
 * to the Stage that ProcessState returns.
 */
#include "engine/scene/Stage.h"

#include "engine/Log.h"
#include "engine/ProcessState.h"

namespace engine {

Stage::Stage() : _world(new Node()) {}

// Callbacks reshape the tree, so the walk runs over a list made beforehand. Nothing in it is freed within a frame.
template <class Action>
void Stage::ForEachLive(Action action) {
    constexpr std::size_t UsualCount = 1024;
    std::vector<Component*> live;
    live.reserve(UsualCount);
    CollectLive(*_world, live);
    // An earlier callback may have disabled a component on the list, so _live is tested right
    // before each call. Components added during the walk are not on it.
    for (Component* component : live)
        if (component->_live)
            Log::Guarded([&] { action(*component); });
}

void Stage::CollectLive(const Node& node, std::vector<Component*>& live) {
    for (const auto& component : node._components)
        live.push_back(component.get());
    for (const auto& child : node._children)
        if (child->_active)
            CollectLive(*child, live);
}

// The flag is set before the call, so OnStart runs once at most, even if it throws.
void Stage::Start(Component& component) {
    if (!std::exchange(component._started, true))
        component.OnStart();
}

void Stage::StartComponents() {
    ForEachLive(Start);
}

void Stage::Update() {
    ForEachLive([](Component& component) {
        Start(component);
        component.OnUpdate();
    });
    AdvanceRoutines();
    // Starting here too covers components that went live since the first walk; they can get
    // OnLateUpdate before their first OnUpdate.
    ForEachLive([](Component& component) {
        Start(component);
        component.OnLateUpdate();
    });
}

void Stage::AdvanceRoutines() {
    // Owners registered while routines run land in the emptied list, not in the one being walked.
    for (const Handle<Component>& owner : std::exchange(_routineOwners, {})) {
        if (!owner)
            continue;
        owner->AdvanceRoutines();
        if (!owner->_routines.empty())
            _routineOwners.push_back(owner);
    }
}

void Stage::EndFrame() {
    DestroyDoomed();
    for (const auto& [name, mode] : std::exchange(_loads, {}))
        Load(name, mode);
}

void Stage::NotifyPause(bool paused) {
    ForEachLive([=](Component& component) { component.OnPause(paused); });
}

void Stage::NotifyFocus(bool focused) {
    ForEachLive([=](Component& component) { component.OnAppFocus(focused); });
}

void Stage::NotifyQuit() {
    ForEachLive([](Component& component) { component.OnQuit(); });
}

void Stage::NotifyCollision(Node& node, Node& other) {
    // By index: a handler may add a component to the node.
    for (std::size_t i = 0; i < node._components.size(); ++i) // NOLINT(modernize-loop-convert)
        if (Component& component = *node._components[i]; component._live)
            Log::Guarded([&] { component.OnCollision(other); });
}

void Stage::DestroyEverything() {
    // Callbacks run by the destruction may create new roots, hence the loop. Roots kept across
    // loads go too.
    while (!_world->_children.empty()) {
        for (const auto& root : _world->_children)
            root->Destroy();
        DestroyDoomed();
    }
}

void Stage::LoadLater(const std::string& name, LoadMode mode) {
    if (!builders.contains(name))
        throw std::invalid_argument("There is no scene named " + name + ".");
    // A single load cancels the requests before it: A additive, B single, C additive leaves B and
    // C.
    if (mode == LoadMode::Single)
        _loads.clear();
    _loads.emplace_back(name, mode);
}

void Stage::Load(const std::string& name, LoadMode mode) {
    const SceneInfo scene{name, ++_loadCount};
    if (mode == LoadMode::Single) {
        for (const auto& root : _world->_children)
            if (!root->_keptAcrossLoads)
                root->Destroy();
        // The old roots must be gone before the builder runs, or its searches would still find
        // them.
        DestroyDoomed();
        active = scene;
    }
    Log::Guarded(builders.at(name));
    if (mode == LoadMode::Single)
        Log::Guarded([this] { activeChanged.Raise(); });
    Log::Guarded([&] { loaded.Raise(scene, mode); });
    DestroyDoomed();
}

// Everything that goes together is first disabled, then told, and only then freed, so that a callback can still reach
// its neighbours.
void Stage::DestroyDoomed() {
    // Callbacks of one batch may doom further nodes, which form the next one.
    while (!_doomed.empty()) {
        const std::vector<Handle<Node>> batch = std::exchange(_doomed, {});
        for (Node* node : batch)
            if (node)
                node->SetActive(false);
        for (Node* node : batch)
            if (node)
                for (Component* component : node->GetAllInChildren<Component>())
                    component->Retire();
        // Each handle is read only when its turn comes, so a node already freed along with its
        // parent reads as null here.
        for (Node* node : batch) {
            if (!node)
                continue;
            // Handles into the branch turn empty before any destructor in it runs. The result of
            // Detach is not kept, so the branch is freed in that statement.
            ExpireHandles(*node);
            node->Detach();
        }
    }
}

void Stage::ExpireHandles(Node& node) {
    node.Expire();
    for (const auto& component : node._components) {
        component->_routines.clear();
        component->Expire();
    }
    for (const auto& child : node._children)
        ExpireHandles(*child);
}

void Scenes::Register(const std::string& name, std::function<void()> build) {
    ProcessState<Stage>().builders[name] = std::move(build);
}

void Scenes::Load(const std::string& name, LoadMode mode) {
    ProcessState<Stage>().LoadLater(name, mode);
}

const SceneInfo& Scenes::Active() {
    return ProcessState<Stage>().active;
}

Signal<const SceneInfo&, LoadMode>& Scenes::Loaded() {
    return ProcessState<Stage>().loaded;
}

Signal<>& Scenes::ActiveChanged() {
    return ProcessState<Stage>().activeChanged;
}

Node& Scenes::CreateRoot(std::string name) {
    return World().AddChild(std::move(name));
}

void Scenes::KeepAcrossLoads(Node& root) {
    // Load checks the flag on direct children of the world only, so the node has to be moved
    // there.
    root.SetParent(World());
    Stage::SetKeptAcrossLoads(root, true);
}

void Scenes::MoveToActiveScene(Node& root) {
    Stage::SetKeptAcrossLoads(root, false);
}

Node& Scenes::World() {
    return ProcessState<Stage>().World();
}

} // namespace engine
