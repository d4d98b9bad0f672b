#pragma once

#include "narrative/DialogueData.h"
#include "playtest/Sight.h"

#include <map>
#include <memory>

namespace playtest {

class Errands;
class Fingers;

// A commission, as the player weighs it.
struct Job {
    int adventurerId = 0;
    int contractId = 0;
};

// How one kind of player decides. This one is the idle player, who buys and accepts nothing and talks at random; the
// others override what they do differently. Its chance is its own, so deciding never disturbs the game's dice.
class Policy {
public:
    // "careful", "reckless", "idle" or "random"; anything else throws. The successor is an adventurer's id.
    static std::unique_ptr<Policy> Create(std::string_view name, std::uint64_t seed, int successor);

    Policy(std::uint64_t seed, int successor) : _chance(seed), _successor(successor) {}
    virtual ~Policy() = default;

    // Uniformly from 0 to count - 1.
    int Pick(std::size_t count) { return static_cast<int>(_chance() % count); }

    // Comes before every move.
    virtual void Fidget(Fingers& /*fingers*/) {}
    virtual void Prepare(Errands& /*errands*/) {}

    // The index of the most appealing option among those chosen least often in this visit, so no talk goes in circles.
    std::size_t Choose(const std::vector<dungeon::DialogueOption>& options);
    // What to take from the backpack for the visitor at the counter.
    virtual std::optional<int> ItemToUse() const { return std::nullopt; }
    virtual bool WantsReroll(const dungeon::CheckPresentation& /*failed*/) const { return true; }

    // Where to send the adventurer, among the board's fresh monsters. None turns the commission down.
    std::optional<Monster> Route(const Job& job) const;

    // Whom to ask at the end. None keeps the dungeon.
    virtual std::optional<int> Heir();

protected:
    int Successor() const { return _successor; }
    bool Chance(int percent) { return Pick(100) < percent; }

    virtual double Appeal(const dungeon::DialogueOption& /*option*/) { return 0; }
    // Nobody is sent to a monster that is worth nothing.
    virtual double RouteWorth(const Job& /*job*/, const Monster& /*monster*/) const { return 0; }
    static bool IsTrueRoute(const Job& job, const Monster& monster);

private:
    engine::Random::Generator _chance;
    int _successor;
    std::string _visit;
    std::map<std::string, int> _timesChosen;
};

} // namespace playtest
