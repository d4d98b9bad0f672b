#pragma once

#include "playtest/Errands.h"
#include "playtest/Hand.h"
#include "playtest/Policy.h"
#include "playtest/Tour.h"

namespace playtest {

// Answers whichever screen is in front, as its policy decides. It keeps no plan from one move to the next, so it
// carries on from wherever a save, a restart or a stray tap has left the game.
class Player {
public:
    Player(Fingers& fingers, Camera& camera, Transcript& transcript, Policy& policy);

    // Sits out cues and reads tutorials, until a screen waits for a move.
    void Settle();
    // Does one thing, or lets a frame pass when there is nothing to do.
    void Move();
    // A day's preparation is in front and takes input.
    static bool IsPreparing();
    // It has seen the credits, and is back at the title.
    bool HasFinished() const { return _finished; }

private:
    void OnTitle(engine::Node& screen);
    void OnQuestion(engine::Node& screen);
    void OnPlayerBuild(engine::Node& screen);
    void OnPreparation(engine::Node& screen);
    void OnTalk(engine::Node& screen);
    void OnBackpack(engine::Node& screen);
    void OnDice(engine::Node& screen);
    void OnCommission(engine::Node& screen);
    void OnRoute(engine::Node& screen);
    void OnDetails(engine::Node& screen);
    void OnSettlement(engine::Node& screen);
    void OnEnding(engine::Node& screen);
    void OnCredits(engine::Node& screen);
    void ConfirmHeir();
    void TapOrWait(engine::Node& screen, std::string_view name);

    Fingers& _fingers;
    Transcript& _transcript;
    Policy& _policy;
    Hand _hand;
    Errands _errands;
    // Only with a camera.
    std::optional<Tour> _tour;
    bool _sawCredits = false;
    bool _finished = false;
};

} // namespace playtest
