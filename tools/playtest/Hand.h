#pragma once

#include "engine/scene/Node.h"
#include "playtest/Fingers.h"

#include <optional>
#include <string_view>

namespace playtest {

class Camera;

// Works the screen as a patient player does: it sits out cues, reads tutorials, scrolls lists, and touches only what
// can be seen and would be hit. Whatever stays out of reach throws Stuck.
class Hand {
public:
    Hand(Fingers& fingers, Camera& camera) : _fingers(fingers), _camera(camera) {}

    // A point at which a touch would land on the node now. None when it is hidden, covered or switched off.
    static std::optional<engine::Vec2> Reach(const engine::Node& node);

    // Returns once no cue or tutorial is in the way.
    void Settle();

    void Tap(engine::Node& node);
    void Tap(const engine::Component& component) { Tap(component.GetNode()); }
    // The node of that name on the screen in front, or else anywhere.
    void Tap(std::string_view name) { Tap(Locate(name)); }
    void TapAt(engine::Vec2 point);
    void PressBack();
    // Waits for the screen of that name to be in front, and returns its node.
    engine::Node& Await(std::string_view screen);
    engine::Node& Locate(std::string_view name);

    // A drag is a lift, any number of turns, and a drop.
    void Lift(engine::Node& node);
    void LiftAt(engine::Vec2 point);
    // A second finger taps the rotate button.
    void Turn();
    // The picture of that name shows the finger just before it lets go.
    void Drop(engine::Vec2 point, const std::string& picture);

private:
    engine::Vec2 Approach(engine::Node& node);
    void ScrollTowards(const engine::Node& node);
    void ReadTutorial();
    bool PressUndisturbed(engine::Vec2 point, double holdSeconds);

    Fingers& _fingers;
    Camera& _camera;
};

} // namespace playtest
