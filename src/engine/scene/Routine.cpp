#include "engine/scene/Routine.h"

#include "engine/Log.h"

namespace engine {

Routine::~Routine() {
    if (_coroutine)
        _coroutine.destroy();
}

void Routine::await_suspend(Coroutine caller) {
    detail::RoutineRun* run = caller.promise().run;
    _coroutine.promise().run = run;
    run->stack.push_back(_coroutine);
}

void Routine::await_resume() const {
    if (const std::exception_ptr& error = _coroutine.promise().error)
        std::rethrow_exception(error);
}

detail::RoutineRun::RoutineRun(Routine routine, bool stopsWhenHidden)
    : root(std::move(routine)), stack{root._coroutine}, stopsWhenHidden(stopsWhenHidden) {
    root._coroutine.promise().run = this;
}

void detail::RoutineRun::Advance() {
    if (finished || lastFrame == Time::Frame() || (isReady && !isReady()))
        return;
    lastFrame = Time::Frame();
    isReady = nullptr;

    // A routine that awaits another pushes it, and one that ends hands back to its caller, all within this step.
    while (!isReady && !finished) {
        const Routine::Coroutine current = stack.back();
        current.resume();
        if (!current.done())
            continue;
        stack.pop_back();
        if (stack.empty()) {
            finished = true;
            Log::Guarded([this] { root.await_resume(); });
        }
    }
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->finished;
}

void RoutineHandle::Stop() {
    if (const auto run = _run.lock())
        run->finished = true;
}

Wait NextFrame() {
    return Wait([] { return true; });
}

Wait RealSeconds(float seconds) {
    // A float's error must not cost a whole frame when the wait is a multiple of the frame's length.
    constexpr double Tolerance = 1e-6;
    return Wait([end = Time::Real() + seconds - Tolerance] { return Time::Real() >= end; });
}

} // namespace engine
