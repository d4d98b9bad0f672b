/*
 * Sends each message to the installed sink, or to standard error when there is none.
 */
#include "engine/Log.h"

#include <cstdio>
#include <utility>

namespace engine::Log {
namespace {

Sink& CurrentSink() {
    // Kept outside ProcessState, so ResetProcessState leaves the sink installed.
    static Sink sink;
    return sink;
}

const char* Label(Level level) {
    switch (level) {
    case Level::Info:
        return "info";
    case Level::Warning:
        return "warning";
    case Level::Error:
        break;
    }
    return "error";
}

} // namespace

Sink SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void Write(Level level, const std::string& message) {
    // An empty std::function tests false, which selects the default output.
    if (const Sink& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", Label(level), message.c_str());
}

} // namespace engine::Log
