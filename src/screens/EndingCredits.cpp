/*
 * Plays the credits as one routine: fade in, scroll, hold the last line, then offer the return
 * button. Show builds the screen once and keeps its handle in process state, which IsShowing
 * reads. Pressing the button fades the text and loads the title scene.
 */
#include "screens/EndingCredits.h"

#include "audio/AudioManager.h"
#include "engine/ProcessState.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Resources.h"
#include "engine/widgets/Focus.h"
#include "ui/SessionNavigation.h"

using namespace engine;

namespace dungeon {

namespace {

constexpr float FadeSeconds = 0.7f;

Handle<EndingCredits>& Current() {
    return ProcessState<Handle<EndingCredits>>();
}

} // namespace

void EndingCredits::Show() {
    if (IsShowing())
        return;
    Focus::Clear();
    if (AudioManager* audio = AudioManager::Instance())
        audio->SetContext("credits");
    std::string credits = Resources::LoadText("Narrative/endingCredits").value_or("");
    // For text that is empty or nothing but line breaks, the search gives npos; adding 1 wraps to
    // 0 and the whole string is erased.
    credits.erase(credits.find_last_not_of("\r\n") + 1);
    Current() = Build(credits);
}

bool EndingCredits::IsShowing() {
    return Current() != nullptr;
}

float EndingCredits::ScrollPosition() const {
    return _view.content->GetNode().rect.position.y;
}

void EndingCredits::OnCreate() {
    _view.visibility->alpha = 0;
    _view.returnButton->GetNode().SetActive(false);
    _view.returnButton->clicked.Connect(this, &EndingCredits::ReturnToTitle);
    StartRoutine(Play());
}

Routine EndingCredits::Play() {
    const double start = Time::Real();
    while (_view.visibility->alpha < 1) {
        co_await NextFrame();
        _view.visibility->alpha = SmoothStep(static_cast<float>(Time::Real() - start) / FadeSeconds);
    }

    // The last line comes to rest in the middle of the screen.
    Node& text = _view.content->GetNode();
    // The text hangs by its top edge from the viewport's bottom, so a y equal to its height brings
    // its end to that edge, and half the viewport more brings it to the middle. A text 1000 high
    // in a viewport of 900 stops at 1450.
    const float destination = text.Size().y + _view.viewport->Size().y / 2;
    while (text.rect.position.y < destination) {
        co_await NextFrame();
        text.rect.position.y = std::min(destination, text.rect.position.y + ScrollSpeed * Time::RealDelta());
    }
    _lastLineVisible = true;

    const auto played = static_cast<float>(Time::Real() - start);
    // Short credits are held until the minimum is reached: after 48 seconds the wait is 7, after
    // 60 it is 4.
    co_await RealSeconds(std::max(MinimumPlaySeconds - played, float{LastLineHold}));
    _canReturn = true;
    _view.returnButton->GetNode().SetActive(true);
    Focus::Set(*_view.returnButton);
}

void EndingCredits::ReturnToTitle() {
    // Taking the flag lets the first call through and stops repeats from starting a second fade.
    if (!std::exchange(_canReturn, false))
        return;
    _view.returnButton->interactable = false;
    StartRoutine(Finish());
}

Routine EndingCredits::Finish() {
    const double start = Time::Real();
    while (_view.content->color.a > 0) {
        co_await NextFrame();
        _view.content->color.a = 1 - Clamp01(static_cast<float>(Time::Real() - start) / FadeSeconds);
    }
    Scenes::Load(SessionNavigation::TitleScene);
}

} // namespace dungeon
