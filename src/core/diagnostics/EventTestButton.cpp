/*
 * Raises an event channel chosen by name, with an argument given as text, and logs the outcome.
 * Trigger finds the channel and rules out those that cannot be called; the local Raise then
 * converts the text and makes the call.
 */
#include "core/diagnostics/EventTestButton.h"

#include "core/Events.h"
#include "core/ItemStack.h"
#include "engine/Log.h"

using namespace engine;

namespace dungeon {

namespace {

// The text is converted before anything is raised, so a bad argument reaches no listener.
void Raise(const NamedChannel& channel, const std::string& argument) {
    const std::optional<NamedChannel::Call> call = channel.prepare(argument);
    if (!call) {
        Log::Error("[EventTestButton] 参数 '{}' 无法转换为 {}（{}）", argument, channel.parameterType, channel.name);
        return;
    }
    // Catches what listeners throw as std::exception; anything else goes on to the last handler in
    // Trigger.
    try {
        call->raise();
        Log::Info("[EventTestButton] 已触发 {}.Trigger({})", channel.name, call->arguments);
    } catch (const std::exception& error) {
        Log::Error("[EventTestButton] 触发 {} 时异常：{}", channel.name, error.what());
    }
}

} // namespace

EventTestButton::EventTestButton() {
    AddChannels<NextDayEvent, PhaseEndedEvent, TodayVisitorsReadyEvent, GamePassEvent, TopBarRefreshEvent,
                BackpackChanged, DeselectAllRequested, ItemPickupRequested, UseItemRequested, GameStartEvent,
                OpenBackPack, ShopChangedEvent, InventoryChangedEvent, ReceptionComplete>(GameModule);
}

// The first match wins and case counts. Both "NextDayEvent" and "dungeon::NextDayEvent" find a
// channel named NextDayEvent.
std::optional<NamedChannel> EventTestButton::FindChannel() const {
    for (const NamedChannel& channel : _channels)
        if ((assemblyFilter.empty() || assemblyFilter == channel.module) &&
            (eventTypeName == channel.name || eventTypeName == "dungeon::" + channel.name))
            return channel;
    return std::nullopt;
}

void EventTestButton::Trigger() const {
    if (IsBlank(eventTypeName)) {
        Log::Error("[EventTestButton] 事件类名为空");
        return;
    }
    const std::optional<NamedChannel> channel = FindChannel();
    if (!channel) {
        Log::Error("[EventTestButton] 找不到类型：{}", eventTypeName);
        return;
    }
    if (!channel->parameterCount) {
        Log::Error("[EventTestButton] {} 没有找到静态 Trigger 方法", channel->name);
        return;
    }
    // Empty for a Trigger of two or more parameters. Calling it in Raise would throw
    // std::bad_function_call.
    if (!channel->prepare) {
        Log::Error("[EventTestButton] Trigger 参数数量不支持：{}", *channel->parameterCount);
        return;
    }
    // Covers what Raise lets through: exceptions from the conversion, and thrown objects that are
    // no std::exception.
    try {
        Raise(*channel, argument);
    } catch (const std::exception& error) {
        Log::Error("[EventTestButton] 触发 {} 失败：{}", channel->name, error.what());
    } catch (...) {
        Log::Error("[EventTestButton] 触发 {} 失败：未知异常", channel->name);
    }
}

} // namespace dungeon
