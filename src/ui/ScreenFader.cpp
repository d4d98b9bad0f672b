/*
 * Fades the screen by changing the alpha of a black image over several frames. Both fades go
 * through StartFade, which stops the running one and starts the Fade routine, or jumps to the end
 * value if there is no image or no time to fill. Either way Settle sets the final state, and the
 * callback runs after it.
 */
#include "ui/ScreenFader.h"

#include "engine/ProcessState.h"
#include "engine/widgets/Image.h"

using namespace engine;

namespace dungeon {
namespace {

Handle<ScreenFader>& Current() {
    return ProcessState<Handle<ScreenFader>>();
}

void Show(const Image* image, bool shown) {
    if (image)
        image->GetNode().SetActive(shown);
}

} // namespace

ScreenFader& ScreenFader::Build(Node& parent) {
    Node& node = parent.AddChild("ScreenFader");
    return node.Add<ScreenFader>(View{.fadeImage = node.AddChild("Fade").Add<Image>(Color::Black())});
}

ScreenFader::ScreenFader(View view) : _view(std::move(view)) {}

ScreenFader* ScreenFader::Instance() {
    return Current();
}

void ScreenFader::OnCreate() {
    // The first fader stays; a later one removes its own node.
    if (Current()) {
        GetNode().Destroy();
        return;
    }
    Current() = this;
    SetBlack(false);
}

void ScreenFader::FadeToBlack(float seconds, std::function<void()> onComplete) {
    Show(_view.imaBG, true);
    StartFade(0, 1, seconds, std::move(onComplete));
}

// Leaves the background as it is; Settle hides it once alpha reaches 0.
void ScreenFader::FadeFromBlack(float seconds, std::function<void()> onComplete) {
    StartFade(1, 0, seconds, std::move(onComplete));
}

void ScreenFader::SetBlack(bool black) {
    _routine.Stop();
    Settle(black ? 1 : 0);
    Show(_view.imaBG, black);
}

void ScreenFader::StartFade(float from, float to, float seconds, std::function<void()> onComplete) {
    _routine.Stop();
    if (_view.fadeImage && seconds > 0) {
        _routine = StartRoutine(Fade(from, to, seconds, std::move(onComplete)));
        return;
    }
    Settle(to);
    if (onComplete)
        onComplete();
}

Routine ScreenFader::Fade(float from, float to, float seconds, std::function<void()> onComplete) {
    Show(_view.fadeImage, true);
    for (float elapsed = 0; elapsed < seconds;) {
        // The last step can overshoot, say 0.52 of 0.5 seconds, so Settle sets the exact end value
        // afterwards.
        elapsed += Time::RealDelta();
        _view.fadeImage->color.a = Lerp(from, to, elapsed / seconds);
        co_await NextFrame();
    }
    Settle(to);
    // Cleared before the callback, which may start another fade: StartFade would otherwise stop
    // this routine while it is still running.
    _routine = {};
    if (onComplete)
        onComplete();
}

void ScreenFader::Settle(float alpha) {
    if (_view.fadeImage) {
        _view.fadeImage->catchesPointer = false;
        _view.fadeImage->color.a = alpha;
    }
    Show(_view.fadeImage, alpha > 0);
    if (alpha <= 0)
        Show(_view.imaBG, false);
}

} // namespace dungeon
