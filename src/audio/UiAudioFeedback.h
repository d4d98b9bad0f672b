#pragma once

#include "engine/widgets/Pointer.h"

#include <string>

namespace dungeon {

// Makes the control on its node click, and sound a refusal when it is pressed while it is switched off.
class UiAudioFeedback : public engine::Component,
                        public engine::PressHandler,
                        public engine::ClickHandler,
                        public engine::SubmitHandler {
public:
    // Empty is silent.
    std::string cue = "click";

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnClick(const engine::Pointer& pointer) override;
    void OnSubmit() override;

private:
    bool IsInteractable() const;
};

} // namespace dungeon
