#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/DrawList.h"

#include <optional>

namespace engine {

class LayoutElement;

// Where a graphic draws: the node's frame, with the opacity and clipping of everything above it.
struct Painter {
    DrawList& list;
    Frame frame;
    float opacity;
    Rect clip;

    void Add(decltype(draw::Command::shape) shape, Color color) const;
};

// A component that takes part in layout, drawing or hit testing. Widgets keep their settings in public fields, which
// may be changed at any time.
class Widget : public Component {
public:
    bool IsWidget() const final { return true; }

    // Layout runs from the top down: a widget may resize its own node, and then place its children.
    virtual void Resize() {}
    virtual void Arrange() {}
    virtual const LayoutElement* AsLayoutElement() const { return nullptr; }
    virtual std::optional<float> WantedWidth() const { return std::nullopt; }
    virtual std::optional<float> WantedHeight(float /*width*/) const { return std::nullopt; }

    virtual void Draw(const Painter& /*painter*/) const {}
    virtual bool CatchesPointer() const { return false; }

    // These hold for the node and everything under it.
    virtual float Opacity() const { return 1; }
    virtual bool Clips() const { return false; }
    virtual bool LetsPointerThrough() const { return false; }
    virtual bool DisablesControls() const { return false; }
};

// Calls the action for each enabled widget of a node.
template <class Action>
void ForEachWidget(const Node& node, Action action) {
    for (const auto& component : node.Components())
        if (component->IsWidget() && component->IsEnabled())
            action(static_cast<Widget&>(*component));
}

// A widget that draws. Disabling it hides it.
class Graphic : public Widget {
public:
    Color color;
    // Multiplied into the colour; a control sets it on its target graphic to show its state.
    Color tint;
    bool catchesPointer = true;

    bool CatchesPointer() const override { return catchesPointer; }
};

// Fades, disables or makes untouchable a whole branch.
class CanvasGroup : public Widget {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;

    float Opacity() const override { return alpha; }
    bool LetsPointerThrough() const override { return !blocksPointer; }
    bool DisablesControls() const override { return !interactable; }
};

// Hides, and keeps the pointer from, whatever lies outside the node's rectangle.
class RectMask : public Widget {
public:
    bool Clips() const override { return true; }
};

} // namespace engine
