#pragma once

#include "engine/scene/Node.h"

// The keyboard focus. A press moves it to the control that was pressed, or clears it. The arrow keys move it, and
// Return or Space submit; neither reaches a control that lies under something else.
namespace engine::Focus {

Node* Current();
// None clears the focus.
void Set(Node* node);
void Set(const Component& control);
inline void Clear() {
    Set(nullptr);
}
// Gives the focus back to a node that is still alive and active, and clears it otherwise.
void Restore(Node* previous);

// Called by the application.
void Dispatch();

} // namespace engine::Focus
