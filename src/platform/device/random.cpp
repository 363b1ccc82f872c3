/*
 * Turns raw 32-bit draws into ranges, and lets the static Random functions share one generator
 * that is created on first use with a seed from random_device.
 */
#include "platform/device/random.h"

namespace tilvora {

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The widening comes before the subtraction, since INT_MIN..INT_MAX spans 4294967295, more
    // than int holds.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    // For span 10 limit is 4294967290; the last six values, which would favour 0 to 5, are drawn
    // again.
    std::uint64_t x;
    do {
        x = NextUInt();
    } while (x >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(x % span));
}

float RandomSource::Value() { return static_cast<float>(NextUInt() / 4294967295.0); }

float RandomSource::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

RandomSource& Random::source() {
    static RandomSource s(static_cast<std::uint32_t>(std::random_device{}()));
    return s;
}

void Random::InitState(std::uint32_t seed) { source().Seed(seed); }
int Random::Range(int minInclusive, int maxExclusive) { return source().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return source().Range(minInclusive, maxInclusive); }
float Random::Value() { return source().Value(); }

}  // namespace tilvora
