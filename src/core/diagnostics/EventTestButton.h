#pragma once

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

    void Trigger();

    // Hands the value on when the text parses.
    template <class T, class Assign>
    static bool Parse(const std::string& text, TryParseFunc<T> parser, Assign assign) {
        T value{};
        if (!parser(text, value))
            return false;
        assign(value);
        return true;
    }
};

} // namespace dungeon
