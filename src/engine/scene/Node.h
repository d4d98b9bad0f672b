#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Placement.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An object of the scene: a named rectangle that owns its components and its children. Later children draw on top.
// Roots come from Scenes::CreateRoot. Nothing is freed before the end of the frame, so a plain pointer or reference
// is safe for the length of a call; whatever is kept for longer is a Handle.
class Node final : public Tracked {
public:
    std::string name;
    std::string tag;
    Placement rect;

    ~Node() override;

    Node& AddChild(std::string name, const Placement& placement = Placement::Stretch());
    Node* Parent() const;
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    // A path of child names, such as "Backpack/BackpackButton".
    Node* FindChild(std::string_view path) const;
    // The first node of that name among this one and its descendants, depth first, inactive ones included.
    Node* FindDescendant(std::string_view name);
    // True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    // Both make the node the parent's last child, unless it is its child already.
    void SetParent(Node& parent);
    void SetParentKeepingScreenPosition(Node& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFirstSibling() { SetSiblingIndex(0); }
    void MoveToLastSibling();

    bool IsActive() const { return _active; }
    bool IsActiveInScene() const { return _activeInScene; }
    void SetActive(bool active);

    // Takes effect at the end of the frame. Meanwhile the node is no longer laid out, drawn or hit, and cannot be
    // activated.
    void Destroy();
    bool IsDoomed() const { return _doomed; }

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // T is a component class or an interface. The searches include this node and inactive ones.
    template <class T>
    T* Get() const {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    T* GetInParents() const {
        for (const Node* node = this; node; node = node->_parent)
            if (T* found = node->Get<T>())
                return found;
        return nullptr;
    }

    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child)
            found = (*child)->template GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    // Geometry, worked out from the placements as they are now. Under a layout group, call Canvas::UpdateAll first.
    Frame GetFrame() const;
    Vec2 Size() const { return GetFrame().bounds.Size(); }
    Rect ScreenBounds() const { return GetFrame().ScreenBounds(); }
    bool ContainsScreenPoint(Vec2 point) const { return ScreenBounds().Contains(point); }
    Vec2 ToScreen(Vec2 local) const { return GetFrame().ToScreen(local); }
    Vec2 ToLocal(Vec2 screen) const { return GetFrame().ToLocal(screen); }

    // These move the pivot to a point of the parent's local space, or of the screen.
    void SetLocalPosition(Vec2 point);
    void SetScreenPosition(Vec2 point);
    // These set the resulting extent, whatever the anchors span.
    void SetWidth(float width) { rect.size.x += width - Size().x; }
    void SetHeight(float height) { rect.size.y += height - Size().y; }

    // From now on the node is placed against the screen's corner instead of its parent, as a canvas is.
    void PinToScreen() { _pinnedToScreen = true; }
    bool IsPinnedToScreen() const { return _pinnedToScreen; }

private:
    friend class Stage;
    Node() = default;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        for (const auto& child : _children)
            child->Collect(found);
    }

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    Frame ParentFrame() const;
    void SyncActivity();
    void MarkActivity(std::vector<Component*>& affected);

    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Node>> _children;
    bool _active = true;
    bool _activeInScene = true;
    bool _doomed = false;
    bool _pinnedToScreen = false;
    bool _keptAcrossLoads = false;
};

} // namespace engine
