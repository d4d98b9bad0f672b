/*
 * Reads CPU time, wall time and memory from Linux and reduces samples to a percentile.
 */
#include "bench/Gauges.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <malloc.h>
#include <string>

namespace bench {

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double MebibytesOf(std::string_view field) {
    std::ifstream status("/proc/self/status");
    // The colon must follow directly, so a field never matches a longer name that starts with it.
    // The number is read up to its unit.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024; // in kB
    return 0;
}

void ResetPeakMemory() {
    // Comes before the reset, which sets the peak to the memory in use at that moment.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty())
        return 0;
    std::ranges::sort(samples);
    // Takes the nearest rank: five samples at 0.5 give 2.5, rounded up to the third smallest. The
    // clamp keeps a share of 0 at the first.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

} // namespace bench
