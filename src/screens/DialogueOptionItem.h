#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

#include <functional>
#include <optional>
#include <string>

namespace dungeon {

// The button of one dialogue option. It shows by its colours whether it can be chosen and whether it is pointed at.
class DialogueOptionItem : public engine::Component, public engine::HoverHandler, public engine::FocusHandler {
public:
    DialogueOptionItem(engine::Button& button, engine::Text& text) : _button(button), _text(text) {}

    void SetData(const std::string& label, std::function<void()> onClick);
    void SetInteractable(bool interactable);

    void OnPointerEnter() override { Set(_hover, true); }
    void OnPointerExit() override { Set(_hover, false); }
    void OnSelect() override { Set(_focused, true); }
    void OnDeselect() override { Set(_focused, false); }

protected:
    void OnDisable() override;

private:
    void Click();
    void Set(bool& state, bool value);
    void RefreshFeedback();

    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Text> _text;
    engine::Handle<engine::Image> _backdrop;
    std::function<void()> _onClick;
    std::optional<engine::Color> _normalText;
    engine::Color _normalBackdrop;
    bool _hover = false;
    bool _focused = false;
};

} // namespace dungeon
