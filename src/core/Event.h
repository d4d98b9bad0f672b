#pragma once

#include "engine/ProcessState.h"
#include "engine/scene/Handle.h"

#include <algorithm>
#include <any>
#include <functional>
#include <vector>

namespace dungeon {

// A process-wide channel, selected by the tag type that derives from it. Handlers run in the order they registered. A
// trigger works through the chain as it was when it began, but passes over receivers that were destroyed meanwhile.
template <class Tag, class... Args>
class Event {
public:
    // The handler is a member function of the receiver, or a callable that stays for as long as the receiver lives.
    template <std::derived_from<engine::Tracked> Receiver, class Method>
    static void Register(Receiver* receiver, Method method) {
        std::erase_if(Handlers(), [](const Handler& handler) { return !handler.receiver; });
        if constexpr (std::is_member_function_pointer_v<Method>)
            Handlers().push_back({receiver, method, std::bind_front(method, receiver)});
        else
            Handlers().push_back({receiver, {}, std::move(method)});
    }

    // Removes the last registration of that member function for that receiver.
    template <std::derived_from<engine::Tracked> Receiver, class Method>
    static void UnRegister(Receiver* receiver, Method method) {
        std::vector<Handler>& handlers = Handlers();
        const auto found = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& handler) {
            const Method* registered = std::any_cast<Method>(&handler.method);
            return handler.receiver.Get() == receiver && registered && *registered == method;
        });
        if (found != handlers.rend())
            handlers.erase(std::next(found).base());
    }

    static void Trigger(const Args&... args) {
        for (const Handler& handler : std::vector<Handler>(Handlers()))
            if (handler.receiver)
                handler.call(args...);
    }

    static void Clear() { Handlers().clear(); }

private:
    struct Handler {
        engine::Handle<const engine::Tracked> receiver;
        std::any method;
        std::function<void(const Args&...)> call;
    };

    static std::vector<Handler>& Handlers() { return engine::ProcessState<std::vector<Handler>>(); }
};

} // namespace dungeon
