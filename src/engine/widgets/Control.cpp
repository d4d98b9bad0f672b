/*
 * Tracks how controls are pressed, hovered and focused, and turns input into changes of buttons,
 * toggles and sliders. Events only record state; OnLateUpdate turns it into a tint and into the
 * positions of the parts. Input is ignored while IsUsable is false, but SetOn and SetValue work
 * regardless and raise their signal only for a real change.
 */
#include "engine/widgets/Control.h"

#include "engine/widgets/Focus.h"

namespace engine {

bool Control::IsUsable() const {
    bool usable = interactable;
    for (const Node* node = &GetNode(); node && usable; node = node->Parent())
        ForEachWidget(*node, [&](const Widget& widget) { usable &= !widget.DisablesControls(); });
    return usable;
}

void Control::OnPointerDown(const Pointer& pointer) {
    if (pointer->button != PointerButton::Primary || !IsUsable())
        return;
    _pressed = true;
    if (navigation.mode != Navigation::Mode::None)
        Focus::Set(*this);
}

void Control::OnPointerUp(const Pointer&) {
    _pressed = false;
}

void Control::OnCreate() {
    if (!targetGraphic)
        targetGraphic = GetNode().Get<Graphic>();
}

void Control::OnLateUpdate() {
    if (!targetGraphic || !tintsTarget)
        return;
    const float boost = colors.multiplier;
    const Color wanted = StateColor() * Color{boost, boost, boost, 1};
    // The first update after being enabled takes the colour at once instead of fading, because
    // OnDisable clears the flag.
    if (!std::exchange(_shown, true)) {
        _fadeFrom = _fadeTo = wanted;
    } else if (std::exchange(_fadeTo, wanted) != wanted) {
        // A change in mid-fade starts from the tint now on show, so the colour does not jump.
        _fadeFrom = targetGraphic->tint;
        _fadeElapsed = 0;
    }
    _fadeElapsed += Time::RealDelta();
    // With a fade of 0.1 seconds, 0.025 elapsed gives a quarter of the way. The comparison also
    // keeps a fade time of 0 from being divided by.
    targetGraphic->tint =
        _fadeElapsed >= colors.fadeSeconds ? _fadeTo : Lerp(_fadeFrom, _fadeTo, _fadeElapsed / colors.fadeSeconds);
}

void Control::OnDisable() {
    _hovered = _pressed = _shown = false;
}

Color Control::StateColor() const {
    // The order is the priority: disabled beats pressed, pressed beats selected, and hovering
    // counts last.
    if (!IsUsable())
        return colors.disabled;
    if (_pressed)
        return colors.pressed;
    if (Focus::Current() == &GetNode())
        return colors.selected;
    return _hovered ? colors.highlighted : colors.normal;
}

void Button::OnClick(const Pointer& pointer) {
    if (pointer->button == PointerButton::Primary)
        OnSubmit();
}

void Button::OnSubmit() {
    if (IsUsable())
        clicked.Raise();
}

void Toggle::SetOn(bool on) {
    if (std::exchange(_on, on) != on)
        changed.Raise(on);
}

void Toggle::OnClick(const Pointer& pointer) {
    if (pointer->button == PointerButton::Primary)
        OnSubmit();
}

void Toggle::OnSubmit() {
    if (IsUsable())
        SetOn(!_on);
}

void Toggle::OnLateUpdate() {
    Control::OnLateUpdate();
    if (checkmark)
        checkmark->SetEnabled(_on);
}

void Slider::SetValue(float value) {
    // Clamped before the comparison, so dragging on past an end raises nothing more.
    value = Clamp01(value);
    if (std::exchange(_value, value) != value)
        changed.Raise(value);
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    // A press counts as a drag, so the value jumps to the pointer.
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    const Rect track = (handle ? *handle->Parent() : GetNode()).ScreenBounds();
    // On a track from 100 to 300, a pointer at 150 gives 0.25. A track without width is skipped,
    // as it would divide by zero.
    if (pointer->button == PointerButton::Primary && IsUsable() && track.Width() > 0)
        SetValue((pointer->position.x - track.min.x) / track.Width());
}

bool Slider::OnMove(Direction direction) {
    constexpr float KeyStep = 0.1f;
    if (!IsUsable() || direction == Direction::Up || direction == Direction::Down)
        return false;
    // Left and right are used up even at the ends, so they never move the focus off a usable
    // slider.
    SetValue(_value + (direction == Direction::Right ? KeyStep : -KeyStep));
    return true;
}

void Slider::OnLateUpdate() {
    Control::OnLateUpdate();
    if (fill) {
        fill->rect.anchorMin.x = 0;
        fill->rect.anchorMax.x = _value;
    }
    if (handle)
        handle->rect.anchorMin.x = handle->rect.anchorMax.x = _value;
}

} // namespace engine
