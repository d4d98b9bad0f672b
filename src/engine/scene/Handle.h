#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace engine {

// Base of whatever a Handle may point at or a callback may belong to: nodes, components and plain systems alike.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    // True until the object is destroyed; the flag itself outlives it.
    std::shared_ptr<const bool> AliveFlag() const { return _alive; }

protected:
    void Expire() { *_alive = false; }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// A weak reference that reads as empty once its target is destroyed. Following an empty handle throws, so the frame
// loop logs the mistake and goes on. It converts to a plain pointer for use within one call.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _alive(target ? target->AliveFlag() : nullptr) {}
    Handle(T& target) : Handle(&target) {}
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* target = Get())
            return *target;
        throw std::logic_error("An empty handle was followed.");
    }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

} // namespace engine
