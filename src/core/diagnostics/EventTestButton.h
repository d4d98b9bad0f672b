#pragma once

#include "core/diagnostics/NamedChannel.h"
#include "engine/scene/Component.h"

#include <string>

namespace dungeon {

// A debugging aid that raises an event channel by name. It reports through the log and never throws.
class EventTestButton : public engine::Component {
public:
    static constexpr const char* GameModule = "game";

    template <class T>
    using TryParseFunc = bool (*)(const std::string& text, T& value);

    // With or without the namespace.
    std::string eventTypeName = "NextDayEvent";
    std::string argument;
    // The library to look in; empty is all of them.
    std::string assemblyFilter = GameModule;

    // Knows the game's own channels.
    EventTestButton();

    template <class... Types>
    void AddChannels(const std::string& module) {
        (_channels.push_back(NamedChannel::Of<Types>(module)), ...);
    }

    void Trigger() const;

    // Hands the value on when the text parses.
    template <class T, class Assign>
    static bool Parse(const std::string& text, TryParseFunc<T> parser, Assign assign) {
        T value{};
        if (!parser(text, value))
            return false;
        assign(value);
        return true;
    }

private:
    std::optional<NamedChannel> FindChannel() const;

    std::vector<NamedChannel> _channels;
};

} // namespace dungeon
