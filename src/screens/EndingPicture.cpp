// The ending screen's last two faces: the successor's picture, and the completion. Each phase is saved as it begins.
#include "screens/EndingPresentationPanel.h"

#include "engine/widgets/Focus.h"
#include "narrative/NarrativeSystem.h"
#include "screens/CGGalleryProgress.h"
#include "screens/TalkPanel.h"
#include "ui/SpriteLoader.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {

namespace {

constexpr float FadeOutSeconds = 0.6f;
constexpr float BlackSeconds = 0.25f;
constexpr float FadeInSeconds = 0.8f;
constexpr float DisplaySeconds = 3;

} // namespace

Routine EndingPresentationPanel::PlayPicture() {
    _transitioning = true;
    SetHint({});
    Widgets::ShowSprite(*_view.cgImage, nullptr);

    // A continued run has left the story's last scene already, and starts from black.
    if (Campaign().EndingPresentationPhase().empty()) {
        Campaign().SetEndingPresentationPhase("fade_out");
        co_await Fade(0, 1, FadeOutSeconds);
        Campaign().SetEndingPresentationPhase("black");
        co_await RealSeconds(BlackSeconds);
    }
    SetBlack(1);
    if (UIManager* panels = UIManager::Instance())
        panels->Close<TalkPanel>();
    _view.cgRoot->SetActive(true);

    const std::string address = Campaign().EndingCGAddress();
    const Async<SpritePtr> load = SpriteLoader::LoadAsync(address);
    const SpritePtr picture = co_await load;
    Widgets::ShowSprite(*_view.cgImage, picture);
    Campaign().SetEndingPresentationPhase("fade_in");
    co_await Fade(1, 0, FadeInSeconds);

    Campaign().SetEndingPresentationPhase("display");
    if (picture)
        CGGalleryProgress::RecordShown(address);
    co_await RealSeconds(DisplaySeconds);
    SetHint("点击继续");
    _cgReady = true;
    _transitioning = false;
}

Routine EndingPresentationPanel::FinishPicture() {
    _cgReady = false;
    _transitioning = true;
    SetHint({});
    Campaign().SetEndingPresentationPhase("finish");
    co_await Fade(0, 1, FadeOutSeconds);
    co_await RealSeconds(BlackSeconds);

    Campaign().CompleteEndingCG();
    ShowCompletion();
    Widgets::ShowSprite(*_view.completionImage, _view.cgImage->sprite);
    co_await Fade(1, 0, FadeInSeconds);
    _transitioning = false;
    Focus::Set(*_view.returnTitle);
}

Routine EndingPresentationPanel::Fade(float from, float to, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::RealDelta()) {
        SetBlack(Lerp(from, to, elapsed / seconds));
        _view.black->catchesPointer = true; // even while it is still clear
        co_await NextFrame();
    }
    SetBlack(to);
}

void EndingPresentationPanel::SetBlack(float alpha) {
    _view.black->color = Color::Black().WithAlpha(alpha);
    _view.black->catchesPointer = alpha > 0;
}

// The hint lies on a plate of its own, since a picture may be as light as the text.
void EndingPresentationPanel::SetHint(const std::string& text) {
    _view.continueHint->text = text;
    _view.continueHint->GetNode().Parent()->SetActive(!text.empty());
}

void EndingPresentationPanel::ShowCompletion() {
    _view.cgRoot->SetActive(false);
    _view.completeRoot->SetActive(true);
    Widgets::CaptionOf(*_view.returnTitle).text = "继续";
    _view.endingText->text = "结局：" + Campaign().EndingActorName() + "接任结局完成";
}

} // namespace dungeon
