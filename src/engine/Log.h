#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

// The diagnostic log. Messages go to standard error unless a sink takes them.
namespace engine::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, const std::string&)>;

// An empty sink restores the default. Returns the sink that was replaced.
Sink SetSink(Sink sink);

void Write(Level level, const std::string& message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Runs a callback on behalf of the frame loop: an exception that leaves it is logged as an error and goes no further.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Write(Level::Error, error.what());
    } catch (...) {
        Write(Level::Error, "A callback threw something that is not a standard exception.");
    }
}

} // namespace engine::Log
