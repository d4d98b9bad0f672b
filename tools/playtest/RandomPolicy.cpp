/*
 * Throws bursts of random taps, drags and keys at the game, and takes a census of the player's
 * monsters before and after each gesture to see whether one was lost or doubled. Fidget runs the
 * burst, Gesture picks the kind and SomePoint the place. Shopkeeping goes through CarefulPolicy,
 * with a random purchase and one misled adventurer mixed in. The random choices all draw on the
 * policy's own seeded generator.
 */
#include "playtest/RandomPolicy.h"

#include "board/DecomposePanel.h"
#include "board/PreparationPanel.h"
#include "core/Ids.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Pointer.h"
#include "playtest/Errands.h"
#include "playtest/Hand.h"
#include "screens/TalkPanel.h"
#include "ui/UIManager.h"

namespace playtest {

using namespace dungeon;
using namespace engine;

namespace {

// The player's monsters at one moment.
class Census {
public:
    Census() {
        // A census taken outside a ready game holds no monsters, so comparing from it reports
        // nothing.
        if (!Sight::InGameScene() || !Sight::Run().BusinessWorldReady)
            return;
        _scene = Scenes::Active().handle;
        for (const Monster& monster : Sight::OwnedMonsters())
            _uids.insert(monster.uid);
        if (const auto* decompose = UIManager::Showing<DecomposePanel>())
            _mayDecompose = decompose->IsOpen();
    }

    // Another scene may have loaded another save.
    void CompareWith(const Census& later) const {
        if (_scene != later._scene)
            return;
        for (const std::string& uid : _uids) {
            // Each uid should turn up exactly once. A count of 0 passes if the decompose panel was
            // open before the gesture; a count of 2 is logged either way. Monsters gained by the
            // gesture are not looked at.
            const std::size_t count = later._uids.count(uid);
            if (count > 1 || (count == 0 && !_mayDecompose))
                Log::Error("[playtest] After a gesture there are {} of monster {}.", count, uid);
        }
    }

private:
    int _scene = 0;
    // A plain set would hide a monster that is there twice.
    std::multiset<std::string> _uids;
    bool _mayDecompose = false;
};

} // namespace

void RandomPolicy::Fidget(Fingers& fingers) {
    constexpr int LongestFit = 8;
    // Talk takes most of the moves, and would get most of the fits.
    if (!Chance(Sight::InFront().name == ClassName<TalkPanel>() ? 2 : 25))
        return;
    // Short frames let two touches meet inside the game's guards.
    fingers.SetFrameSeconds(Fingers::ShortFrame);
    // One to eight gestures. A gesture may quit the game, and Playthrough relaunches it only after
    // Fidget has returned, so the burst ends there.
    for (int count = 1 + Pick(LongestFit); count > 0 && !Application::Current().HasQuit(); --count) {
        const Census before;
        Gesture(fingers);
        before.CompareWith(Census());
    }
    fingers.SetFrameSeconds(Fingers::LongFrame);
}

void RandomPolicy::Gesture(Fingers& fingers) {
    // The second roll is made only when the first fails: 55% are taps, 0.45 * 0.55 or about 25%
    // are drags, and the remaining 20% or so are keys.
    if (Chance(55))
        fingers.Tap(SomePoint());
    else if (Chance(55))
        Drag(fingers);
    else
        PressAnyKey(fingers);
    if (Chance(40))
        fingers.Wait(0.3);
}

void RandomPolicy::Drag(Fingers& fingers) {
    constexpr int Other = 1;
    Vec2 point = SomePoint();
    fingers.Press(point);
    if (Chance(70))
        fingers.Wait(0.35);
    const std::optional<Vec2> otherPoint = Chance(50) ? std::optional(SomePoint()) : std::nullopt;
    if (otherPoint)
        fingers.Press(*otherPoint, Other);
    // point follows the finger, because the touch has to end where the last move left it.
    for (int moves = Pick(3); moves > 0; --moves)
        fingers.MoveTo(point = SomePoint());
    if (Chance(25))
        PressAnyKey(fingers);

    // Both fingers are up by the end, in either order, so that no touch stays down into the next
    // gesture.
    const bool otherLeavesFirst = otherPoint && Chance(50);
    if (otherLeavesFirst)
        fingers.Release(*otherPoint, Other);
    fingers.Send(Touch{0, Chance(10) ? TouchPhase::Cancelled : TouchPhase::Ended, point});
    if (otherPoint && !otherLeavesFirst)
        fingers.Release(*otherPoint, Other);
}

void RandomPolicy::PressAnyKey(Fingers& fingers) {
    constexpr std::array Keys{Key::Return, Key::Space, Key::Tab, Key::Left, Key::Right,
                              Key::Up,     Key::Down,  Key::B,   Key::R};
    // Pausing and resuming go together, or the game would stay paused. Of the other 90%, Back gets
    // 55%, and the nine keys share the rest at about 4.5% each.
    if (Chance(10)) {
        fingers.Send(Lifecycle::Paused);
        fingers.Send(Lifecycle::Resumed);
        return;
    }
    fingers.PressKey(Chance(55) ? Key::Back : Keys[Pick(Keys.size())]);
}

Vec2 RandomPolicy::SomePoint() {
    std::vector<Vec2> targets;
    // In the other 30%, or when no live handler can be reached, the list stays empty and the point
    // may be anywhere on the screen.
    if (Chance(70))
        for (ClickHandler* handler : Scenes::FindAll<ClickHandler>())
            if (const auto& component = dynamic_cast<const Component&>(*handler); component.IsLive())
                if (const auto point = Hand::Reach(component.GetNode()))
                    targets.push_back(*point);
    if (!targets.empty())
        return targets[Pick(targets.size())];
    return Vec2i{Pick(static_cast<std::size_t>(Screen::Size().x)), Pick(static_cast<std::size_t>(Screen::Size().y))}
        .ToVec2();
}

void RandomPolicy::Prepare(Errands& errands) {
    _misledAdventurer = 1 + Pick(AdventurerCount);
    // The whim is bought first, so the careful preparation starts from what it leaves.
    if (const int item = 1 + Pick(ItemIds::Residue); Chance(40) && Errands::CanBuy(item))
        errands.Buy(item);
    CarefulPolicy::Prepare(errands);
}

std::optional<int> RandomPolicy::ItemToUse() const {
    for (const int item : {ItemIds::Stimulant, ItemIds::Lens})
        if (Sight::ItemCount(item) > 0)
            return item;
    return std::nullopt;
}

double RandomPolicy::RouteWorth(const Job& job, const Monster& monster) const {
    // For the misled adventurer at the counter a false route is worth 2 and a true one 1, so a
    // true one is taken only when no fresh monster is of the wrong type.
    if (job.adventurerId == _misledAdventurer && job.adventurerId == Sight::VisitorId())
        return IsTrueRoute(job, monster) ? 1 : 2;
    return CarefulPolicy::RouteWorth(job, monster);
}

std::optional<int> RandomPolicy::Heir() {
    const int id = 1 + Pick(AdventurerCount);
    // A dead pick means no heir; it isn't drawn again.
    return Chance(25) || Sight::Run().adventurers.at(id).isDead ? std::nullopt : std::optional(id);
}

} // namespace playtest
