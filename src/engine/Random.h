#pragma once

#include <cstdint>
#include <random>
#include <string>

// The one source of chance. The application seeds it from the backend, so a fixed seed repeats a whole run.
namespace engine::Random {

using Generator = std::mt19937_64;

void Seed(std::uint64_t seed);

// Both bounds can come up.
int Between(int lowest, int highest);

// At least 0 and below 1.
float Fraction();

// A unique identifier of 32 lower-case hexadecimal digits.
std::string NewId();

// A separate generator with a fresh seed.
Generator NewGenerator();

} // namespace engine::Random
