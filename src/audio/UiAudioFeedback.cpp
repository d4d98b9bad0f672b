/*
 * Translates presses, clicks and submits on a node into cues for AudioManager. A press can only
 * sound the refusal; a click goes through OnSubmit, so that both ways of activating a control
 * share one check.
 */
#include "audio/UiAudioFeedback.h"

#include "audio/AudioManager.h"
#include "engine/widgets/Control.h"

using namespace engine;

namespace dungeon {

void UiAudioFeedback::OnPointerDown(const Pointer& pointer) {
    // IsInteractable is also false when the node has no control, so the control is looked for
    // separately: a bare node stays silent.
    if (pointer->button == PointerButton::Primary && GetNode().Get<Control>() && !IsInteractable())
        AudioManager::Play("denied");
}

void UiAudioFeedback::OnClick(const Pointer& pointer) {
    if (pointer->button == PointerButton::Primary)
        OnSubmit();
}

void UiAudioFeedback::OnSubmit() {
    if (IsInteractable() && !cue.empty())
        AudioManager::Play(cue);
}

bool UiAudioFeedback::IsInteractable() const {
    const Control* control = GetNode().Get<Control>();
    return control && control->IsUsable();
}

} // namespace dungeon
