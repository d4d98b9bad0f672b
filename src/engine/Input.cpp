/*
 * Keeps the keyboard and pointer state that polling code asks about. BeginFrame clears the marks
 * that last one frame and then applies the events in their order; the queries read that same state
 * until the next BeginFrame. Held keys and the pointer position carry over between frames.
 */
#include "engine/Input.h"

#include "engine/ProcessState.h"

#include <map>
#include <set>

namespace engine::Input {
namespace {

struct State {
    // A key pressed and released within one frame is in here but no longer in `held`, so a quick
    // tap is not lost.
    std::set<Key> wentDown;
    std::set<Key> held;
    std::map<std::string, Key> buttons;
    bool pointerWentDown = false;
    Vec2 pointerPosition;

    void Apply(const Touch& touch) {
        pointerPosition = touch.position;
        // Accumulates, so that a later move in the same frame does not wipe out the press.
        pointerWentDown |= touch.phase == TouchPhase::Began && touch.button == PointerButton::Primary;
    }
    void Apply(const KeyChange& change) {
        // A repeated down event for a key already held inserts nothing, and so does not count as a
        // new press.
        if (!change.down)
            held.erase(change.key);
        else if (held.insert(change.key).second)
            wentDown.insert(change.key);
    }
    void Apply(const WheelTurn&) {}
    // The release of a held key goes to whichever window has the focus by then.
    void Apply(Lifecycle) { held.clear(); }
};

} // namespace

bool WentDown(Key key) {
    return ProcessState<State>().wentDown.contains(key);
}

bool IsHeld(Key key) {
    return ProcessState<State>().held.contains(key);
}

void BindButton(const std::string& name, Key key) {
    ProcessState<State>().buttons[name] = key;
}

bool ButtonWentDown(const std::string& name) {
    const auto& buttons = ProcessState<State>().buttons;
    const auto bound = buttons.find(name);
    // A name that was never bound reads as not pressed.
    return bound != buttons.end() && WentDown(bound->second);
}

bool PrimaryPointerWentDown() {
    return ProcessState<State>().pointerWentDown;
}

Vec2 PointerPosition() {
    return ProcessState<State>().pointerPosition;
}

void BeginFrame(const std::vector<InputEvent>& events) {
    State& state = ProcessState<State>();
    state.wentDown.clear();
    state.pointerWentDown = false;
    for (const InputEvent& event : events)
        std::visit([&](const auto& change) { state.Apply(change); }, event);
}

} // namespace engine::Input
