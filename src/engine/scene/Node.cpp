/*
 * Reshapes the tree of nodes, searches it by name and works out where nodes lie and whether they
 * are active. A change of parent or order goes through Detach, which hands over ownership of the
 * branch. Activity is stored in each node and pushed down the branch when it changes, whereas
 * frames are worked out anew by climbing the parents on every call. Destroy only queues a node
 * with the Stage, which frees it later.
 */
#include "engine/scene/Node.h"

#include "engine/ProcessState.h"
#include "engine/scene/Stage.h"

#include <algorithm>

namespace engine {

Node::~Node() = default;

Node& Node::AddChild(std::string childName, const Placement& placement) {
    Node& child = *_children.emplace_back(new Node());
    child.name = std::move(childName);
    child.rect = placement;
    child._parent = this;
    child._activeInScene = _activeInScene;
    return child;
}

Node* Node::Parent() const {
    // The world above the roots is nobody's business.
    return _parent && _parent->_parent ? _parent : nullptr;
}

// The first child that matches a step decides: with two children named A, "A/B" is sought under
// the first alone.
Node* Node::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children)
        if (child->name == path.substr(0, slash))
            return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    return nullptr;
}

Node* Node::FindDescendant(std::string_view wanted) {
    if (name == wanted)
        return this;
    for (const auto& child : _children)
        if (Node* found = child->FindDescendant(wanted))
            return found;
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Node::SetParent(Node& parent) {
    if (_parent == &parent)
        return;
    // Otherwise the branch would end up owning itself, cut off from the world.
    if (parent.IsWithin(*this))
        throw std::logic_error("The node " + name + " cannot become its own descendant.");
    // Detach finds the node through the old _parent, so _parent may change only afterwards.
    parent._children.push_back(Detach());
    _parent = &parent;
    SyncActivity();
}

void Node::SetParentKeepingScreenPosition(Node& parent) {
    const Vec2 position = GetFrame().origin;
    SetParent(parent);
    SetScreenPosition(position);
}

int Node::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// The index counts the siblings without the node itself: in A, B, C, moving A to 1 gives B, A, C.
// MoveToLastSibling relies on the clamp, as its count still includes the node.
void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Detach();
    auto& siblings = _parent->_children;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Node::MoveToLastSibling() {
    SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

void Node::SetActive(bool active) {
    // Brought back by a callback while it goes, a node would be freed without having been disabled.
    if (active && _doomed)
        return;
    if (std::exchange(_active, active) != active)
        SyncActivity();
}

void Node::Destroy() {
    if (!std::exchange(_doomed, true))
        ProcessState<Stage>().DestroyLater(*this);
}

Frame Node::GetFrame() const {
    return ParentFrame().Place(rect);
}

void Node::SetLocalPosition(Vec2 point) {
    const Frame unscaledParent{.bounds = ParentFrame().bounds};
    // With a parent 200 wide pivoted at its centre, a left anchor and position 10 put the pivot at
    // -90; asking for 0 gives 10 + 0 + 90 = 100.
    rect.position = rect.position + point - unscaledParent.Place(rect).origin;
}

void Node::SetScreenPosition(Vec2 point) {
    SetLocalPosition(ParentFrame().ToLocal(point));
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._node = this;
    added.SyncWithNode();
}

// Leaves _parent as it was, and SetSiblingIndex puts the node back through it. Dropping the result
// frees the branch.
std::unique_ptr<Node> Node::Detach() {
    const auto slot = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*slot);
    _parent->_children.erase(slot);
    return self;
}

Frame Node::ParentFrame() const {
    return _parent && !_pinnedToScreen ? _parent->GetFrame() : Frame{};
}

// The whole branch is marked before any callback runs, so that each callback sees a consistent tree.
void Node::SyncActivity() {
    std::vector<Component*> affected;
    MarkActivity(affected);
    for (Component* component : affected)
        component->SyncWithNode();
}

void Node::MarkActivity(std::vector<Component*>& affected) {
    const bool activeInScene = _active && (!_parent || _parent->_activeInScene);
    // An unchanged node ends the walk, since the activity of what lies below depends on it.
    if (std::exchange(_activeInScene, activeInScene) == activeInScene)
        return;
    for (const auto& component : _components)
        affected.push_back(component.get());
    for (const auto& child : _children)
        child->MarkActivity(affected);
}

} // namespace engine
