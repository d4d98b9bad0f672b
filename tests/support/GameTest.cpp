/*
 * Plays the real game from its title screen to a known point by tapping what a player would tap.
 * ReachFirstPreparation chains a new game, the character and the opening conversation, and Settle
 * closes most steps so that the next tap is accepted. Each wait here passes through Require and
 * throws when it runs out, so a helper that returns has reached its state.
 */
#include "support/GameTest.h"

#include "app/Game.h"
#include "core/RunStateManager.h"
#include "core/SystemManager.h"
#include "engine/storage/Preferences.h"
#include "narrative/NarrativeSystem.h"
#include "screens/DialogueOptionItem.h"
#include "screens/TalkPanel.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/PresentationEffects.h"
#include "ui/SessionNavigation.h"
#include "ui/Theme.h"
#include "ui/ToastManager.h"

using namespace dungeon;
using namespace engine;

namespace {

// Going on after a wait that failed would only bury the cause under other failures.
void Require(bool met, const std::string& what) {
    if (!met)
        throw std::runtime_error("Waited in vain for " + what + ".");
}

// Null when no option can be taken. TalkUntil then taps the dialogue box instead.
const Component* FirstOption() {
    for (const DialogueOptionItem* option : Scenes::FindAll<DialogueOptionItem>())
        if (option->IsLive() && !option->GetNode().IsDoomed())
            return option;
    return nullptr;
}

} // namespace

void GameTest::StartApplication(Application& application) {
    LaunchGame(application);
    // The flags are written before Settle steps any frame, in which an unseen tutorial could start
    // by itself and take the taps of a test.
    if (!wantsTutorials)
        for (const GuideCatalog::Entry& entry : GuideCatalog::Entries())
            Preferences::SetInt(GuideHelpOverlay::SeenKey(entry.id), 1);
    Settle();
}

void GameTest::StartNewGame() {
    Tap("NewGame");
    if (SessionNavigation::IsShowing())
        Tap("Accept");
    AwaitGameScene();
}

void GameTest::CreateCharacter(int aptitude) {
    Tap("Type" + std::to_string(aptitude));
    Tap("ConfirmChoice");
    Require(CurrentRun().player.created, "the character");
    Settle();
}

void GameTest::TalkUntil(const std::function<bool()>& condition, float seconds) {
    constexpr float ReadingSeconds = 0.3f;
    // The loop's condition does the stepping: each pass runs up to 0.3 seconds of game time and
    // leaves as soon as the condition holds. A tap follows only when it did not, so nothing is
    // tapped once the goal is reached.
    for (const double end = Time::Real() + seconds; !StepUntil(condition, ReadingSeconds);) {
        Require(Time::Real() < end, "the conversation, at the stage \"" + Narrative().Stage() + "\"");
        if (const Component* option = FirstOption())
            Tap(*option);
        else if (const TalkPanel* talk = UIManager::Showing<TalkPanel>())
            Tap(talk->GetNode().ToScreen(Theme::DialogueBox.position));
    }
}

void GameTest::ReachFirstPreparation() {
    StartNewGame();
    if (!Narrative().Enabled())
        return;
    CreateCharacter();
    TalkUntil([] { return Narrative().IsPreparing(); });
    Settle();
    ToastManager::Clear();
}

void GameTest::Continue() {
    Tap("ContinueGame");
    AwaitGameScene();
}

void GameTest::QuitAndContinue() {
    // Launch alone skips the quit callbacks, so the event has to come first for the run to be
    // saved.
    Send(Lifecycle::Quit);
    // A bare Launch would fall back to 1920 by 1080, whatever size the test had chosen.
    Launch(Backend().ScreenSize());
    Continue();
}

void GameTest::AwaitGameScene() {
    Require(StepUntil([] { return UIManager::Instance() != nullptr; }), "the game scene");
    // The bootstrap starts in the scene's first frame and boots in its second.
    Step(3);
    Settle();
}

void GameTest::Settle() {
    const auto isCalm = [] {
        // A showing SessionNavigation screen counts as calm, because it waits for a tap of its own
        // and the wait would otherwise run out.
        return !PresentationEffects::IsBusy() && (SessionNavigation::IsShowing() || !SessionNavigation::BlocksInput());
    };
    // One frame lets what the last call set off begin. Without it the check could pass before the
    // change had started.
    Step();
    Require(StepUntil(isCalm), "input to be accepted");
}

UIManager& GameTest::UI() {
    return *Handle<UIManager>(UIManager::Instance());
}

NarrativeSystem& GameTest::Narrative() {
    return *Handle<NarrativeSystem>(SystemManager::Instance().Narrative());
}

RunState& GameTest::CurrentRun() {
    return RunStateManager::Instance().Run();
}
