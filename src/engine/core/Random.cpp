/*
 * Draws whole numbers from one seeded 64-bit Mersenne Twister and derives floats and list
 * positions from them.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace Engine {

struct Random::Generator : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

Random::Random(uint64_t seed) : generator(std::make_unique<Generator>(seed)) {}

Random::~Random() = default;

int64_t Random::Below(int64_t count) {
    return std::uniform_int_distribution<int64_t>(0, count - 1)(*generator);
}

float Random::Between(float least, float most) {
    // A float holds whole numbers up to 2^24 exactly, so draw 0 gives `least` and draw 16777216
    // gives `most`.
    constexpr int64_t steps = 1 << 24;
    return std::lerp(least, most, static_cast<float>(Below(steps + 1)) / steps);
}

size_t Random::Choose(const void*, size_t count) {
    return static_cast<size_t>(Below(static_cast<int64_t>(count)));
}

}  // namespace Engine
