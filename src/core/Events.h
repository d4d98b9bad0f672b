#pragma once

#include "core/Event.h"

#include <string>
#include <vector>

namespace dungeon {

struct ItemPickupData;

// The channels through which systems and screens tell each other what happened.

struct NextDayEvent : Event<NextDayEvent> {};
// Carries the number of the phase that ended.
struct PhaseEndedEvent : Event<PhaseEndedEvent, int> {};
// Carries the adventurers' ids in visiting order.
struct TodayVisitorsReadyEvent : Event<TodayVisitorsReadyEvent, std::vector<int>> {};
// The days have run out, or an installment could not be paid.
struct GamePassEvent : Event<GamePassEvent> {};
struct TopBarRefreshEvent : Event<TopBarRefreshEvent> {};
struct BackpackChanged : Event<BackpackChanged> {};
struct DeselectAllRequested : Event<DeselectAllRequested> {};
struct ItemPickupRequested : Event<ItemPickupRequested, ItemPickupData> {};

// Only the debug button raises these.
struct UseItemRequested : Event<UseItemRequested, std::string> {};
struct GameStartEvent : Event<GameStartEvent> {};
struct OpenBackPack : Event<OpenBackPack> {};
struct ShopChangedEvent : Event<ShopChangedEvent> {};
struct InventoryChangedEvent : Event<ShopChangedEvent> {}; // a second name for the shop's channel
struct ReceptionComplete : Event<ReceptionComplete> {};

} // namespace dungeon
