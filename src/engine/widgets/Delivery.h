#pragma once

#include "engine/Log.h"
#include "engine/scene/Node.h"

// How pointer and focus events find their handlers.
namespace engine::detail {

template <class Handler>
Handler* LiveHandler(Component& component) {
    return component.IsLive() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// The nearest node, from this one upward, that handles the event.
template <class Handler>
Node* FindHandler(Node* node) {
    for (; node; node = node->Parent())
        for (const auto& component : node->Components())
            if (LiveHandler<Handler>(*component))
                return node;
    return nullptr;
}

// Calls every handler of the node, if there is a node. One that deactivates it does not cut off the others.
template <class Handler, class... Params, class... Args>
void Deliver(const Node* node, void (Handler::*method)(Params...), const Args&... args) {
    if (!node)
        return;
    std::vector<Handler*> handlers;
    for (const auto& component : node->Components())
        if (Handler* handler = LiveHandler<Handler>(*component))
            handlers.push_back(handler);
    for (Handler* handler : handlers)
        Log::Guarded([&] { (handler->*method)(args...); });
}

} // namespace engine::detail
