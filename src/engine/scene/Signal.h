#pragma once

#include "engine/scene/Handle.h"

#include <functional>
#include <vector>

namespace engine {

// A list of listeners, called in the order they connected. Every listener has an owner and is dropped with it, so a
// listener may capture its owner freely. Changes made while the signal is raised count from the next time.
template <class... Args>
class Signal {
public:
    // The listener is a callable or a member function of the owner. It may leave out all of the arguments.
    template <std::derived_from<Tracked> Owner, class Listener>
    void Connect(Owner* owner, Listener listener) {
        std::erase_if(_slots, [](const Slot& slot) { return !slot.owner; });
        if constexpr (std::is_member_function_pointer_v<Listener>)
            _slots.push_back({owner, Adapt(std::bind_front(listener, owner))});
        else
            _slots.push_back({owner, Adapt(std::move(listener))});
    }

    void Disconnect(const Tracked* owner) {
        std::erase_if(_slots, [owner](const Slot& slot) { return !slot.owner || slot.owner.Get() == owner; });
    }
    void Clear() { _slots.clear(); }

    bool HasListeners() const {
        for (const Slot& slot : _slots)
            if (slot.owner)
                return true;
        return false;
    }

    void Raise(Args... args) const {
        for (const Slot& slot : std::vector<Slot>(_slots))
            if (slot.owner)
                slot.listener(args...);
    }

private:
    struct Slot {
        Handle<const Tracked> owner;
        std::function<void(Args...)> listener;
    };

    template <class Listener>
    static std::function<void(Args...)> Adapt(Listener listener) {
        if constexpr (std::is_invocable_v<Listener&, Args...>)
            return listener;
        else
            return [listener](Args...) mutable { listener(); };
    }

    std::vector<Slot> _slots;
};

// Wraps a callable or a member function of the owner so that it does nothing once the owner is gone. For callbacks
// that are handed to somebody else to keep.
template <std::derived_from<Tracked> Owner, class Callback>
auto WhileAlive(Owner* owner, Callback callback) {
    return [owner = Handle<Owner>(owner), callback = std::move(callback)](auto&&... args) {
        if (!owner)
            return;
        if constexpr (std::is_member_function_pointer_v<Callback>)
            std::invoke(callback, owner.Get(), std::forward<decltype(args)>(args)...);
        else
            callback(std::forward<decltype(args)>(args)...);
    };
}

} // namespace engine
