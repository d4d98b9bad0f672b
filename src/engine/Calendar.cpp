/*
 * Turns the system clock into ticks counted from the year 1, and such ticks back into local text
 * by way of Unix seconds.
 */
#include "engine/Calendar.h"

#include <array>
#include <chrono>
#include <ctime>

namespace engine::Calendar {

std::int64_t UtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

std::string FormatLocal(std::int64_t utcTicks, const char* format) {
    // Ticks of UnixEpochTicks + 15'000'000 give 1: the fraction of a second is dropped.
    const std::time_t seconds = utcTicks / TicksPerSecond - UnixEpochTicks / TicksPerSecond;
    std::tm local{};
    tzset();
    localtime_r(&seconds, &local);
    std::array<char, 128> text{};
    // A result that does not fit in 128 characters comes back empty.
    return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

} // namespace engine::Calendar
