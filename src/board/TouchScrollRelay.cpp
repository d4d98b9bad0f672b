/*
 * Passes a slot's drag on to the scroll view around it, opening it with one begin and closing it
 * with one end; _active marks a drag still open.
 */
#include "board/TouchScrollRelay.h"

namespace dungeon {

using namespace engine;

void TouchScrollRelay::Drag(const Component& source, const Pointer& pointer) {
    if (!_scroll)
        _scroll = source.GetNode().GetInParents<ScrollView>();
    if (!_scroll || !_scroll->IsEnabled())
        return;
    if (!std::exchange(_active, true))
        _scroll->OnBeginDrag(pointer);
    _scroll->OnDrag(pointer);
}

// Clears _active even without a pointer, so the next Drag begins afresh.
void TouchScrollRelay::End(const Pointer& pointer) {
    if (std::exchange(_active, false) && _scroll && pointer)
        _scroll->OnEndDrag(pointer);
}

} // namespace dungeon
