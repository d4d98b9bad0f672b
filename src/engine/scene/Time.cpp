#include "engine/scene/Time.h"

#include "engine/ProcessState.h"

#include <algorithm>

namespace engine::Time {
namespace {

// A stall, such as a load or a stay in the background, must not make an animation jump to its end.
constexpr double LongestFrame = 0.25;

struct Clocks {
    int frame = 0;
    double start = 0;
    double real = 0;
    float realDelta = 0;
    float scale = 1;
};

} // namespace

int Frame() {
    return ProcessState<Clocks>().frame;
}

double Real() {
    return ProcessState<Clocks>().real;
}

float RealDelta() {
    return ProcessState<Clocks>().realDelta;
}

float Delta() {
    return RealDelta() * Scale();
}

float Scale() {
    return ProcessState<Clocks>().scale;
}

void SetScale(float scale) {
    ProcessState<Clocks>().scale = scale;
}

void BeginFrame(double now) {
    Clocks& clocks = ProcessState<Clocks>();
    if (clocks.frame++ == 0)
        clocks.start = now;
    clocks.realDelta = static_cast<float>(std::min(now - clocks.start - clocks.real, LongestFrame));
    clocks.real = now - clocks.start;
}

} // namespace engine::Time
