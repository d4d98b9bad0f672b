#pragma once

#include "core/RunState.h"
#include "support/EngineTest.h"
#include "ui/UIManager.h"

namespace dungeon {
class NarrativeSystem;
}

// The real game, at its title screen and ready for input. Resources that a fixture's constructor writes or overlays
// are in place before it starts.
class GameTest : public EngineTest {
protected:
    // Set it in a fixture's constructor. Otherwise every tutorial counts as seen.
    bool wantsTutorials = false;

    void StartApplication(engine::Application& application) override;

    // Taps "new game" and waits for the character's creation, or without a story for the first day.
    void StartNewGame();
    // Picks a type on the creation screen.
    void CreateCharacter(int aptitude = 0);
    // Taps through the conversation, always taking the first option, until the condition holds. Throws when it never
    // does.
    void TalkUntil(const std::function<bool()>& condition, float seconds = 600);
    // From the title through the creation and the opening to the preparation of day 1, with no toast left.
    void ReachFirstPreparation();

    // Taps "continue" and waits for the run to boot.
    void Continue();
    // Closes the game as a player would, which saves, and starts it again.
    void QuitAndContinue();

    // Waits until no scene change, presentation cue or closing screen holds input back.
    void Settle();

    static dungeon::UIManager& UI();
    static dungeon::NarrativeSystem& Narrative();
    // Not "Run", which testing::Test has taken.
    static dungeon::RunState& CurrentRun();

private:
    void AwaitGameScene();
};
