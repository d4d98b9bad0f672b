#pragma once

#include "engine/Log.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// A result that may arrive on a later frame. Copies share it. A routine gets it with co_await, which does not wait
// when the result is there already.
template <class T>
class Async {
public:
    static Async Finished(T result) {
        Async async;
        async.Finish(std::move(result));
        return async;
    }

    bool IsDone() const { return _state->result.has_value(); }
    const T& Result() const { return _state->result.value(); }

    void Finish(T result) const {
        const std::shared_ptr<State> state = _state; // a callback may destroy this copy
        state->result.emplace(std::move(result));
        for (const auto& callback : std::exchange(state->callbacks, {}))
            Log::Guarded([&] { callback(*state->result); });
    }

    // Calls back at once when the result is there already.
    void Then(std::function<void(const T&)> callback) const {
        if (IsDone())
            callback(Result());
        else
            _state->callbacks.push_back(std::move(callback));
    }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Routine::Coroutine caller) const {
        caller.promise().run->isReady = [async = *this] { return async.IsDone(); };
    }
    T await_resume() const { return Result(); }

private:
    struct State {
        std::optional<T> result;
        std::vector<std::function<void(const T&)>> callbacks;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace engine
