#pragma once

#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Control;

// The tint of a control's target graphic in each state.
struct StateColors {
    Color normal;
    Color highlighted = Color::Grey(0.95f);
    Color pressed = Color::Grey(0.75f);
    Color selected = Color::Grey(0.95f);
    Color disabled = Color::Grey(0.75f).WithAlpha(0.5f);
    float multiplier = 1;
    float fadeSeconds = 0.1f;
};

enum class Direction { Left, Right, Up, Down };

// Where the arrow keys lead from a control.
struct Navigation {
    // Automatic goes to the nearest control in that direction, Explicit follows the links.
    enum class Mode { None, Automatic, Explicit };

    Mode mode = Mode::Automatic;
    Handle<Control> left;
    Handle<Control> right;
    Handle<Control> up;
    Handle<Control> down;
};

// Base of everything that can be pressed and focused.
class Control : public Component, public PressHandler, public HoverHandler, public FocusHandler {
public:
    bool interactable = true;
    // By default the first graphic that the node had when the control was added.
    Handle<Graphic> targetGraphic;
    StateColors colors;
    // When off, the target graphic's tint is left alone.
    bool tintsTarget = true;
    Navigation navigation;

    // Interactable itself, and under no canvas group that is not.
    bool IsUsable() const;
    // An arrow key on the focused control. False lets the focus move on.
    virtual bool OnMove(Direction /*direction*/) { return false; }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerEnter() override { _hovered = true; }
    void OnPointerExit() override { _hovered = false; }
    void OnSelect() override {}
    void OnDeselect() override {}

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    Color StateColor() const;

    bool _hovered = false;
    bool _pressed = false;
    bool _shown = false;
    Color _fadeFrom;
    Color _fadeTo;
    float _fadeElapsed = 0;
};

class Button : public Control, public ClickHandler, public SubmitHandler {
public:
    Signal<> clicked;

    void OnClick(const Pointer& pointer) override;
    void OnSubmit() override;
};

class Toggle : public Control, public ClickHandler, public SubmitHandler {
public:
    // Enabled while the toggle is on.
    Handle<Graphic> checkmark;
    Signal<bool> changed;

    bool IsOn() const { return _on; }
    // Raises `changed` when the state changes, as a tap does.
    void SetOn(bool on);

    void OnClick(const Pointer& pointer) override;
    void OnSubmit() override;

protected:
    void OnLateUpdate() override;

private:
    bool _on = false;
};

// A value from 0 to 1, left to right across the handle's parent.
class Slider : public Control, public DragHandler {
public:
    // The slider sets the horizontal anchors of these two.
    Handle<Node> fill;
    Handle<Node> handle;
    Signal<float> changed;

    float Value() const { return _value; }
    // Raises `changed` when the value changes, as a drag does.
    void SetValue(float value);

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    bool OnMove(Direction direction) override;

protected:
    void OnLateUpdate() override;

private:
    float _value = 0;
};

} // namespace engine
