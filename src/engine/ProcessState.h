#pragma once

#include <functional>

namespace engine {

// Drops every object made by ProcessState, newest first. The application does so when it ends, which is what lets
// one test program start the game many times over.
void ResetProcessState();

namespace detail {
void OnProcessStateReset(std::function<void()> drop);
}

// The one T of the process, made on first use. Everything that would be a mutable static lives in one of these.
template <class T>
T& ProcessState() {
    static T* state = nullptr;
    if (!state) {
        state = new T();
        detail::OnProcessStateReset([] {
            delete state;
            state = nullptr;
        });
    }
    return *state;
}

} // namespace engine
