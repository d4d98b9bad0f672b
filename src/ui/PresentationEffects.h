#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

#include <deque>
#include <functional>
#include <set>
#include <string>

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace dungeon {

// The overlay above every screen that plays short cues one after another: blackouts for a new day, a visitor or an
// interlude, the red pulse of a revenge, and the black screen held across the load of a new game. A key plays once in
// an overlay's life; a repeated cue is dropped and never calls back.
class PresentationEffects : public engine::Component {
public:
    // Input is ignored while this holds, which is through the frame after the last cue.
    static bool IsBusy();
    // The key of the cue that is playing; empty when there is none.
    static std::string CurrentCue();
    static engine::Signal<const std::string&>& Started();
    static engine::Signal<const std::string&>& Finished();

    // `covered` is called once the screen is black, and it stays black until `ready` holds.
    static void PlayDay(int day, int phase, bool phaseChanged, std::function<void()> covered = {},
                        std::function<bool()> ready = {});
    static void PlayVisitor(const std::string& stableId, std::function<void()> whenCovered = {},
                            std::function<bool()> ready = {});
    static void PlayInterlude(const std::string& stableId);
    static void PlayRevenge(const std::string& stableId);

    static void PrepareOpening();
    static void RevealOpening();
    static void CancelAll();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct Cue {
        std::string key;
        std::string label;
        bool revenge = false;
        bool visitor = false;
        bool opening = false;
        std::function<void()> covered;
        std::function<bool()> ready;
    };

    static PresentationEffects& Overlay();
    static void Accept(Cue cue);

    engine::Routine Drive();
    engine::Routine Transition(Cue cue);
    engine::Routine Fade(float from, float to, float seconds);
    engine::Routine Pulse();
    void SetDarkness(float alpha);
    void RestorePortrait();
    void StopCues();
    void Release();

    std::deque<Cue> _queue;
    std::set<std::string> _accepted;
    engine::Handle<engine::Image> _fade;
    engine::Handle<engine::Text> _caption;
    engine::Handle<engine::CanvasGroup> _edges;
    engine::Handle<engine::Node> _shaking;
    engine::Vec2 _shakeOrigin;
    bool _driving = false;
    bool _openingHeld = false;
    bool _openingPersistent = false;
};

} // namespace dungeon
