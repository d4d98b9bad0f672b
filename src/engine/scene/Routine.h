#pragma once

#include "engine/scene/Time.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct RoutineRun;
}

// A coroutine spread over frames. Give it to Component::StartRoutine, or co_await it from another routine. Write
// routines as member functions that take their arguments by value: a lambda's captures do not outlive the call.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        detail::RoutineRun* run = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine caller);
    void await_resume() const;

private:
    friend struct detail::RoutineRun;
    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

namespace detail {

// A started routine with the routines it is awaiting, innermost last.
struct RoutineRun {
    RoutineRun(Routine root, bool stopsWhenHidden);

    // Runs up to the next wait, unless the routine already ran in this frame or is still waiting.
    void Advance();

    Routine root;
    std::vector<Routine::Coroutine> stack;
    std::function<bool()> isReady;
    int lastFrame = -1;
    bool stopsWhenHidden;
    bool finished = false;
};

} // namespace detail

// Refers to a started routine. Stopping is safe at any time, also from inside the routine, which then runs on to its
// next wait and no further.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<detail::RoutineRun> _run;
};

// Suspends a routine until the first later frame in which the test holds.
class Wait {
public:
    explicit Wait(std::function<bool()> isReady) : _isReady(std::move(isReady)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Coroutine caller) { caller.promise().run->isReady = std::move(_isReady); }
    void await_resume() const noexcept {}

private:
    std::function<bool()> _isReady;
};

Wait NextFrame();
Wait RealSeconds(float seconds);

} // namespace engine
