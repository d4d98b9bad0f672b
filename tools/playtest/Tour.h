#pragma once

#include <set>
#include <string>

namespace playtest {

class Errands;
class Hand;

// Walks through the screens that lie off the main road, and leaves the run as it was. Each walk happens once, the
// first time that there is something to see.
class Tour {
public:
    Tour(Hand& hand, Errands& errands) : _hand(hand), _errands(errands) {}

    void Title();
    void Gallery();
    void Preparation();
    // While the reception's menu is up.
    void Reception();
    // The card behind the help button of the screen in front, when it has one.
    void Help();

private:
    bool IsFirst(const std::string& walk) { return _walked.insert(walk).second; }
    void Settings(std::string_view slotsButton);
    void Shops();
    void Backpack();

    Hand& _hand;
    Errands& _errands;
    std::set<std::string> _walked;
};

} // namespace playtest
