#pragma once

#include <cstdint>
#include <string>

// Dates, as counts of 100-nanosecond ticks since 0001-01-01 00:00 UTC.
namespace engine::Calendar {

constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; // the end of the year 9999

std::int64_t UtcNow();

// The local time in a strftime format, such as "%Y-%m-%d %H:%M".
std::string FormatLocal(std::int64_t utcTicks, const char* format);

} // namespace engine::Calendar
