/*
 * Turns a button and its label into one dialogue option that can be filled again and again.
 * SetData stores the action and the starting colours, while pointer, focus and availability
 * changes set a flag and end in RefreshFeedback. That method works out both colours afresh from
 * the stored ones, so repeated changes do not add up.
 */
#include "screens/DialogueOptionItem.h"

#include "board/TouchDragOverlay.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/PresentationEffects.h"
#include "ui/Theme.h"

namespace dungeon {

using namespace engine;

namespace {

constexpr float UnavailableAlpha = 0.4f;
constexpr Color LitBackdrop{0.72f, 0.51f, 0.24f, 0.2f};
constexpr Color LitDarkText{0.47f, 0.29f, 0.09f};
constexpr Color LitLightText{1, 0.89f, 0.54f};

} // namespace

void DialogueOptionItem::SetData(const std::string& label, std::function<void()> onClick) {
    _text->text = label;
    _text->tint = Color::White();
    // Taken once: on a later call the label may be lit or faded, and that colour would become the
    // normal one.
    if (!_normalText)
        _normalText = _text->color;
    if (!_backdrop && (_backdrop = _button->GetNode().Get<Image>()))
        _normalBackdrop = _backdrop->color;

    _onClick = std::move(onClick);
    // Without this, an item filled twice would run Click twice for one press.
    _button->clicked.Clear();
    _button->clicked.Connect(this, &DialogueOptionItem::Click);
    _button->tintsTarget = false;
    _hover = _focused = false;
    RefreshFeedback();
}

void DialogueOptionItem::SetInteractable(bool interactable) {
    Set(_button->interactable, interactable);
}

void DialogueOptionItem::OnDisable() {
    _hover = _focused = false;
    RefreshFeedback();
}

void DialogueOptionItem::Click() {
    if (!_button->interactable || PresentationEffects::IsBusy() || GuideHelpOverlay::BlocksInput() ||
        TouchDragOverlay::IsDragging())
        return;
    // The copy keeps the running function alive if the action fills this item again.
    if (const std::function<void()> action = _onClick)
        action();
}

void DialogueOptionItem::Set(bool& state, bool value) {
    state = value;
    RefreshFeedback();
}

void DialogueOptionItem::RefreshFeedback() {
    if (!_text || !_normalText || !_button)
        return;

    Color text = *_normalText;
    Color backdrop = _normalBackdrop;
    // Unavailability wins over pointing and focus.
    if (!_button->interactable) {
        text.a = UnavailableAlpha;
        backdrop.a *= UnavailableAlpha;
    } else if (_hover || _focused) {
        text = Theme::IsDark(text) ? LitDarkText : LitLightText;
        backdrop = LitBackdrop;
    }
    _text->color = text;
    if (_backdrop)
        _backdrop->color = backdrop;
}

} // namespace dungeon
