/*
 * Zeroes a node's canvas group after noting its settings, and writes them back on Restore.
 */
#include "ui/HiddenVisuals.h"

#include "engine/widgets/Widget.h"

using namespace engine;

namespace dungeon {

void HiddenVisuals::Hide(Node& node) {
    auto& group = node.GetOrAdd<CanvasGroup>();
    // A second entry would record the zeroed values as the original ones.
    if (std::ranges::none_of(_hidden, [&](const HiddenVisual& known) { return known.group == &group; }))
        _hidden.push_back({group, group.alpha, group.interactable, group.blocksPointer});
    group.alpha = 0;
    group.interactable = group.blocksPointer = false;
}

void HiddenVisuals::Restore() {
    // Emptying the list first makes a second Restore do nothing.
    for (const HiddenVisual& hidden : std::exchange(_hidden, {})) {
        if (!hidden.group)
            continue;
        hidden.group->alpha = hidden.alpha;
        hidden.group->interactable = hidden.interactable;
        hidden.group->blocksPointer = hidden.blocks;
    }
}

} // namespace dungeon
