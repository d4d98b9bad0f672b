/*
 * Pins down how an event treats its list of handlers: what is removed, what a running trigger
 * still calls, and what an exception does. Handlers are registered for a receiver, and the totals
 * in the counters tell which of them ran.
 */
#include "core/Events.h"
#include "support/EngineTest.h"

using namespace dungeon;

namespace {

// Steps of 1 and 10 keep the two handlers apart in one total.
struct Counter : engine::Tracked {
    int calls = 0;

    void Count() { ++calls; }
    void CountTen() { calls += 10; }
};

using EventTest = EngineTest;

TEST_F(EventTest, UnregisteringRemovesOneRegistrationOfThatReceiverAndMember) {
    Counter first;
    Counter second;
    NextDayEvent::Register(&first, &Counter::Count);
    NextDayEvent::Register(&first, &Counter::Count);
    NextDayEvent::Register(&first, &Counter::CountTen);
    NextDayEvent::Register(&second, &Counter::Count);
    GamePassEvent::Register(&second, &Counter::CountTen);

    // One of the two Count registrations goes, which leaves 1 + 10 = 11. The second call names a
    // pair that is registered on another event only, so it removes nothing.
    NextDayEvent::UnRegister(&first, &Counter::Count);
    NextDayEvent::UnRegister(&second, &Counter::CountTen);
    NextDayEvent::Trigger();
    EXPECT_EQ(first.calls, 11);
    EXPECT_EQ(second.calls, 1);
}

TEST_F(EventTest, ATriggerKeepsItsChainButSkipsDestroyedReceivers) {
    Counter owner;
    Counter leaving;
    Counter joining;
    auto doomed = std::make_unique<Counter>();
    // Runs first and changes the list during the trigger. The handler it removes is still called
    // and the one it adds has to wait for the next trigger, but a destroyed receiver is skipped at
    // once.
    NextDayEvent::Register(&owner, [&] {
        NextDayEvent::UnRegister(&leaving, &Counter::Count);
        NextDayEvent::Register(&joining, &Counter::Count);
        doomed.reset();
    });
    NextDayEvent::Register(&leaving, &Counter::Count);
    NextDayEvent::Register(doomed.get(), [] { ADD_FAILURE() << "A destroyed receiver was called."; });

    NextDayEvent::Trigger();
    EXPECT_EQ(std::pair(leaving.calls, joining.calls), std::pair(1, 0));
    NextDayEvent::Trigger();
    EXPECT_EQ(std::pair(leaving.calls, joining.calls), std::pair(1, 1));
}

TEST_F(EventTest, AThrowingHandlerEndsTheTrigger) {
    Counter counter;
    ShopChangedEvent::Register(&counter, &Counter::Count);
    ShopChangedEvent::Register(&counter, [] { throw std::runtime_error("broken"); });
    ShopChangedEvent::Register(&counter, &Counter::CountTen);
    // Handlers registered on ShopChangedEvent are reached through InventoryChangedEvent. The
    // exception gets out to the caller and CountTen is not run.
    EXPECT_THROW(InventoryChangedEvent::Trigger(), std::runtime_error);
    EXPECT_EQ(counter.calls, 1);
}

} // namespace
