/*
 * Queues shapes with the opacity multiplied into their alpha, dropping those left invisible.
 */
#include "engine/widgets/Widget.h"

namespace engine {

void Painter::Add(decltype(draw::Command::shape) shape, Color color) const {
    color.a *= opacity;
    if (color.a > 0)
        list.commands.push_back({std::move(shape), color, clip});
}

} // namespace engine
