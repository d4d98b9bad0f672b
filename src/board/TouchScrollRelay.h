#pragma once

#include "engine/widgets/ScrollView.h"

namespace dungeon {

// A slot that can be dragged keeps swipes from the list around it. This hands them on.
class TouchScrollRelay {
public:
    void Drag(const engine::Component& source, const engine::Pointer& pointer);
    void End(const engine::Pointer& pointer);

private:
    engine::Handle<engine::ScrollView> _scroll;
    bool _active = false;
};

} // namespace dungeon
