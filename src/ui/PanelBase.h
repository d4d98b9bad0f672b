#pragma once

#include "engine/scene/Node.h"
#include "ui/IPanel.h"

#include <any>
#include <functional>
#include <string_view>

namespace dungeon {

// The base of every screen. A screen that overrides OnOpen or OnClose calls these, so that IsOpen and its node's
// activity stay in step.
class PanelBase : public engine::Component, public IPanel {
public:
    bool IsOpen() const final { return _isOpen; }
    bool IsModal() const override { return false; }

    void OnInit() override {}
    void OnOpen(const std::any& data) override;
    void OnClose() override;
    void OnRefresh(const std::any& /*data*/) override {}
    void OnDestroy() override {}
    bool OnEscapePressed() override { return false; }

protected:
    void OnCreate() override { OnInit(); }
    void SetOpen(bool open) { _isOpen = open; }

    // The callback that the data holds, or an empty one.
    static std::function<void()> CallbackIn(const std::any& data);

    // The T of the first node of that name that has one: this screen's own, then its descendants, depth first.
    template <class T>
    T* FindByName(std::string_view nodeName) const {
        return FindBelow<T>(GetNode(), nodeName);
    }

private:
    template <class T>
    static T* FindBelow(const engine::Node& node, std::string_view nodeName) {
        T* found = node.name == nodeName ? node.Get<T>() : nullptr;
        for (auto child = node.Children().begin(); !found && child != node.Children().end(); ++child)
            found = FindBelow<T>(**child, nodeName);
        return found;
    }

    bool _isOpen = false;
};

// False for no panel.
template <class... Classes>
bool IsAnyOf(const PanelBase* panel) {
    return (dynamic_cast<const Classes*>(panel) || ...);
}

} // namespace dungeon
