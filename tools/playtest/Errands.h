#pragma once

#include "playtest/BoardPlanner.h"

namespace playtest {

class Hand;
class Transcript;

// What there is to do in the preparation, done by touch. An errand opens the screens that it needs, and throws Stuck
// when the game does not do what it should.
class Errands {
public:
    Errands(Hand& hand, Transcript& transcript) : _hand(hand), _transcript(transcript) {}

    // In stock, affordable, and with room for it.
    static bool CanBuy(int itemId);
    // An item, or one of today's monsters.
    void Buy(int itemId);
    // Whoever has no spot goes to the storage.
    void Arrange(const Arrangement& arrangement);
    // The monster must be on the board, and the backpack must hold residue.
    void Evolve(const std::string& uid, int direction);
    void Sell(const std::string& uid);

    // Leaves the monster in the decompose slot.
    void OfferToAbyss(const std::string& uid);
    // In the open backpack.
    void TapBackpackItem(int itemId);
    // Back to the bare preparation screen.
    void CloseScreens();

    // A point on a monster of the board.
    static engine::Vec2 PointOn(const std::string& uid);

private:
    engine::Node& OpenShop(bool monsters);
    void Place(const std::string& uid, Spot spot);
    void Store(const std::string& uid);

    Hand& _hand;
    Transcript& _transcript;
};

} // namespace playtest
