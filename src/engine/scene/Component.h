#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace engine {

class Node;

// A piece of behaviour on a node, made with Node::Add. A constructor only stores its arguments: the node is known
// from OnCreate on. An exception that leaves one of the callbacks is logged, and the frame goes on.
class Component : public Tracked {
public:
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on a node that is active in the scene.
    bool IsLive() const { return _live; }

    // Runs the routine up to its first wait at once. It stops when the node is deactivated or destroyed, and does not
    // start on an inactive node.
    RoutineHandle StartRoutine(Routine routine);
    // The same for a routine that only destruction stops, such as a load.
    RoutineHandle StartTask(Routine routine);
    void StopRoutines();

    // Lets the passes over the widget tree pick out widgets without a cast.
    virtual bool IsWidget() const { return false; }

protected:
    // Once, when the node is first active in the scene: inside Node::Add when it is so already.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    // Only after OnCreate. The whole tree that is going is still readable.
    virtual void OnDestroy() {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    // This node's collider began to overlap the other's.
    virtual void OnCollision(Node& /*other*/) {}

private:
    friend class Node;
    friend class Stage;

    RoutineHandle Start(Routine routine, bool stopsWhenHidden);
    void AdvanceRoutines();
    void SyncWithNode();
    void Retire();

    Node* _node = nullptr;
    std::vector<std::shared_ptr<detail::RoutineRun>> _routines;
    bool _enabled = true;
    bool _live = false;
    bool _created = false;
    bool _started = false;
    bool _retired = false;
};

} // namespace engine
