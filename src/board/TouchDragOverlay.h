#pragma once

#include "engine/widgets/Control.h"

#include <functional>

namespace dungeon {

class BackpackBoard;

// Owns the one drag in progress and shows its dock: the cancel band along the bottom of the screen, a shade over the
// storage list, and the rotate button. It cancels the drag when anything else takes the screen. It outlives scenes.
class TouchDragOverlay : public engine::Component {
public:
    static constexpr engine::Color Yellow{0.78f, 0.56f, 0.16f, 0.54f};
    static constexpr engine::Color Red{0.88f, 0.2f, 0.12f, 0.66f};

    struct View {
        engine::Handle<engine::Node> dock;
        engine::Handle<engine::Graphic> cancelBack;
        engine::Handle<engine::Node> storageShade;
        engine::Handle<engine::Button> rotateButton;
    };

    explicit TouchDragOverlay(View view) : _view(std::move(view)) {}

    // A load hook. Does nothing the second time.
    static void Install();

    // False while another drag runs.
    static bool Begin(engine::Component* source, const engine::Pointer& pointer, const BackpackBoard* board,
                      std::function<void()> rotate, std::function<bool()> canRotate, std::function<void()> cancel);
    static void UpdatePointer(const engine::Component* source, const engine::Pointer& pointer);
    static bool DropsInCancel(const engine::Component* source, const engine::Pointer& pointer);
    static void End(const engine::Component* source);
    // False when no drag runs. Whatever caused the cancel acts on nothing else.
    static bool CancelActive();
    static void RotateActive();

    static engine::Component* Owner();
    static bool IsDragging() { return Owner() != nullptr; }
    static bool IsOwnedBy(const engine::Component* source) { return source && Owner() == source; }
    // The guide, the player's build screen or a presentation cue is up: no drag starts or goes on.
    static bool IsScreenTaken();
    static engine::Node* CancelRegion();
    static engine::Node* RotateRegion();
    static bool IsCancelHovered();

    // Where the title screen's back key ends up.
    static bool HandleTitleExit();

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnPause(bool paused) override;
    void OnAppFocus(bool focused) override;

private:
    struct Drag {
        engine::Handle<engine::Component> owner;
        // The board under the drag, which the dock keeps clear of.
        engine::Handle<const BackpackBoard> board;
        int pointerId = 0;
        std::function<void()> rotate;
        std::function<bool()> canRotate;
        std::function<void()> cancel;
        bool hovered = false;
    };

    static TouchDragOverlay& Build();
    void PlaceDock();
    void ShowDock(bool shown);
    bool CanRotate() const { return _drag.canRotate && _drag.canRotate(); }

    View _view;
    Drag _drag;
};

} // namespace dungeon
