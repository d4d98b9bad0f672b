#pragma once

#include "engine/widgets/Pointer.h"

namespace dungeon {

// Shows a hint while its control is tapped or focused. A finger cannot hover, so hovering does nothing.
class UIHoverHint : public engine::Component, public engine::ClickHandler, public engine::FocusHandler {
public:
    engine::Handle<engine::Node> hint;
    // A delayed show, should the owner have started one. Showing or hiding the hint cancels it.
    engine::RoutineHandle pending;

    explicit UIHoverHint(engine::Node* hint = nullptr) : hint(hint) {}

    void OnClick(const engine::Pointer& pointer) override {
        if (!pointer->dragging)
            Show(true);
    }
    void OnSelect() override { Show(true); }
    void OnDeselect() override { Show(false); }

protected:
    void OnDisable() override { Show(false); }

private:
    void Show(bool shown) {
        pending.Stop();
        if (hint)
            hint->SetActive(shown);
    }
};

} // namespace dungeon
