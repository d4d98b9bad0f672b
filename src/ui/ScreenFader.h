#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace engine {
class Image;
}

namespace dungeon {

// The scene's fade to and from black, on real time. It never blocks taps. A new fade replaces the running one, whose
// callback is then not called.
class ScreenFader : public engine::Component {
public:
    struct View {
        engine::Handle<engine::Image> fadeImage;
        engine::Handle<engine::Image> imaBG; // shown behind the fade; may be absent
    };

    static ScreenFader& Build(engine::Node& parent);
    explicit ScreenFader(View view);

    static ScreenFader* Instance();

    void FadeToBlack(float seconds, std::function<void()> onComplete = {});
    void FadeFromBlack(float seconds, std::function<void()> onComplete = {});
    void SetBlack(bool black);

protected:
    void OnCreate() override;

private:
    void StartFade(float from, float to, float seconds, std::function<void()> onComplete);
    engine::Routine Fade(float from, float to, float seconds, std::function<void()> onComplete);
    void Settle(float alpha);

    View _view;
    engine::RoutineHandle _routine;
};

} // namespace dungeon
