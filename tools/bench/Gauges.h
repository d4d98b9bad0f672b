#pragma once

#include <string_view>
#include <vector>

// What the benchmarks read off the process and the clocks.
namespace bench {

// Seconds of CPU that this thread has used, which leaves out waiting for the disk.
double ThreadSeconds();
double WallSeconds();

// From /proc/self/status: "VmRSS" is the memory in use now, "VmHWM" the most since the last ResetPeakMemory, which
// first gives back what was freed, so that what came before counts as little as it can.
double MebibytesOf(std::string_view field);
void ResetPeakMemory();

// The share of the samples at or below which the result lies, 0 to 1. Zero without samples.
double Percentile(std::vector<double> samples, double share);

} // namespace bench
