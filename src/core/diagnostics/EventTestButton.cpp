#include "core/diagnostics/EventTestButton.h"

#include "core/Events.h"
#include "core/ItemStack.h"
#include "engine/ClassName.h"
#include "engine/Log.h"
#include "engine/Strings.h"

using namespace engine;

namespace dungeon {

namespace {

// Raises a channel, and gives the argument as it was passed: nothing when the text is no value of its type.
using Raise = std::optional<std::string> (*)(const std::string& argument);

struct Channel {
    std::string name;
    Raise raise;
    const char* parameterType = "";
};

template <class Event>
Channel Plain() {
    return {ClassName<Event>(), [](const std::string&) -> std::optional<std::string> {
                Event::Trigger();
                return "";
            }};
}

std::optional<std::string> RaisePhaseEnded(const std::string& argument) {
    const std::optional<int> phase = ParseInt(argument);
    if (!phase)
        return std::nullopt;
    PhaseEndedEvent::Trigger(*phase);
    return std::to_string(*phase);
}

std::optional<std::string> RaiseUseItem(const std::string& argument) {
    UseItemRequested::Trigger(argument);
    return argument;
}

std::optional<std::string> HasNoTextForm(const std::string& /*argument*/) {
    return std::nullopt;
}

std::optional<Channel> FindChannel(std::string_view name) {
    const std::vector<Channel> channels{
        Plain<NextDayEvent>(),
        Plain<GamePassEvent>(),
        Plain<TopBarRefreshEvent>(),
        Plain<BackpackChanged>(),
        Plain<DeselectAllRequested>(),
        Plain<GameStartEvent>(),
        Plain<OpenBackPack>(),
        Plain<ShopChangedEvent>(),
        Plain<InventoryChangedEvent>(),
        Plain<ReceptionComplete>(),
        {ClassName<PhaseEndedEvent>(), &RaisePhaseEnded, "int"},
        {ClassName<UseItemRequested>(), &RaiseUseItem, "string"},
        {ClassName<TodayVisitorsReadyEvent>(), &HasNoTextForm, "vector<int>"},
        {ClassName<ItemPickupRequested>(), &HasNoTextForm, "ItemPickupData"},
    };
    for (const Channel& channel : channels)
        if (name == channel.name || name == "dungeon::" + channel.name)
            return channel;
    return std::nullopt;
}

} // namespace

void EventTestButton::Trigger() {
    if (IsBlank(eventTypeName)) {
        Log::Error("[EventTestButton] 事件类名为空");
        return;
    }
    const bool searchesGame = assemblyFilter.empty() || assemblyFilter == GameModule;
    const std::optional<Channel> channel = searchesGame ? FindChannel(eventTypeName) : std::nullopt;
    if (!channel) {
        Log::Error("[EventTestButton] 找不到类型：{}", eventTypeName);
        return;
    }
    try {
        if (const std::optional<std::string> passed = channel->raise(argument))
            Log::Info("[EventTestButton] 已触发 {}.Trigger({})", channel->name, *passed);
        else
            Log::Error("[EventTestButton] 参数 '{}' 无法转换为 {}（{}）", argument, channel->parameterType,
                       channel->name);
    } catch (const std::exception& error) {
        Log::Error("[EventTestButton] 触发 {} 时异常：{}", channel->name, error.what());
    }
}

} // namespace dungeon
