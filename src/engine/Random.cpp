#include "engine/Random.h"

#include "engine/ProcessState.h"

#include <fmt/core.h>

namespace engine::Random {
namespace {

// Identifiers draw from a generator of their own, so that making one never changes a later roll.
struct Generators {
    Generator chance;
    Generator identifiers;
};

} // namespace

void Seed(std::uint64_t seed) {
    Generators& generators = ProcessState<Generators>();
    generators.chance.seed(seed);
    // A continued run must not repeat the identifiers in its save, even under the same seed.
    std::random_device entropy;
    std::seed_seq unique{entropy(), entropy(), entropy(), entropy()};
    generators.identifiers.seed(unique);
}

int Between(int lowest, int highest) {
    return std::uniform_int_distribution<int>(lowest, std::max(lowest, highest))(ProcessState<Generators>().chance);
}

float Fraction() {
    constexpr int Steps = 1 << 24; // as many as a float tells apart below 1
    return static_cast<float>(Between(0, Steps - 1)) / Steps;
}

std::string NewId() {
    Generator& generator = ProcessState<Generators>().identifiers;
    return fmt::format("{:016x}{:016x}", generator(), generator());
}

Generator NewGenerator() {
    return Generator(ProcessState<Generators>().chance());
}

} // namespace engine::Random
