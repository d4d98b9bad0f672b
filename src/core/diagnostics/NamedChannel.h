/*
 * Turns the signature of an event type's static Trigger into a handle that can be driven by text.
 * Of looks for the Trigger, Describe counts its parameters, and DescribeParameter picks the
 * conversion for a single one. The result is prepare, which converts text into a Call without
 * raising it, so a caller can report bad text before any listener runs.
 */
#pragma once

#include "engine/ClassName.h"
#include "engine/EnumNames.h"

#include <fmt/core.h>

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace dungeon {

// An event type as the debug button sees it: its name, what its static Trigger takes, and how to call that with an
// argument given as text.
class NamedChannel {
public:
    // Holds its own copy of the converted value, so it can be raised after the text is gone. The
    // arguments stay empty for a Trigger without parameters.
    struct Call {
        std::function<void()> raise;
        std::string arguments; // as the log shows them
    };

    std::string name;
    std::string module;
    std::optional<int> parameterCount; // none when the type has no static Trigger
    std::string parameterType;
    // Set for at most one parameter. Gives nothing when the text is no value of the parameter's type.
    std::function<std::optional<Call>(const std::string& argument)> prepare;

    // A Trigger that is missing, not static or returns a value does not fit Describe. The requires
    // test then yields false instead of a compile error, and parameterCount stays empty.
    template <class Type>
    static NamedChannel Of(const std::string& module) {
        NamedChannel channel{.name = engine::ClassName<Type>(), .module = module};
        if constexpr (requires { channel.Describe(&Type::Trigger); })
            channel.Describe(&Type::Trigger);
        return channel;
    }

private:
    template <class... Parameters>
    void Describe(void (*trigger)(Parameters...)) {
        parameterCount = sizeof...(Parameters);
        // With no parameter the text is ignored. With two or more neither branch applies and
        // prepare stays empty, so callers must test it first.
        if constexpr (sizeof...(Parameters) == 0)
            prepare = [trigger](const std::string&) { return Call{trigger}; };
        else if constexpr (sizeof...(Parameters) == 1)
            DescribeParameter<std::remove_cvref_t<Parameters>...>(trigger);
    }

    // A type that is no number, enum or string still gets a prepare, but one that gives nothing
    // for every text. The caller then sees a failed conversion, not an unsupported parameter
    // count.
    template <class T>
    void DescribeParameter(auto trigger) {
        parameterType = std::is_same_v<T, std::vector<int>> ? "vector<int>" : engine::ClassName<T>();
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>)
            prepare = [trigger](const std::string& argument) -> std::optional<Call> {
                if (const std::optional<T> value = Convert<T>(argument))
                    return Call{std::bind_front(trigger, *value), Show(*value)};
                return std::nullopt;
            };
        else
            prepare = [](const std::string&) -> std::optional<Call> { return std::nullopt; };
    }

    // A string is handed on untouched, spaces included; the other types are read from the trimmed
    // text.
    template <class T>
    static std::optional<T> Convert(const std::string& argument) {
        std::string_view text = engine::Trim(argument);
        if constexpr (std::is_same_v<T, std::string>) {
            return argument;
        } else if constexpr (std::is_enum_v<T>) {
            return engine::ParseEnum<T>(text);
        } else if constexpr (std::is_same_v<T, bool>) {
            const std::string word = engine::ToLowerAscii(text);
            // Case does not matter, but only the two words count: "1" gives nothing.
            return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
        } else {
            // std::from_chars accepts no leading plus, so "+5" becomes "5". "+-5" keeps its plus
            // and fails, where stripping it would yield -5.
            if (text.starts_with('+') && !text.starts_with("+-"))
                text.remove_prefix(1);
            T number{};
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            // The whole text must be used up: "12a" stops at the letter and gives nothing, as does
            // a number out of T's range.
            return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
        }
    }

    template <class T>
    static std::string Show(const T& value) {
        if constexpr (std::is_enum_v<T>)
            return engine::NameOf(value);
        else
            return fmt::format("{}", value);
    }
};

} // namespace dungeon
