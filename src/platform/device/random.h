#pragma once
// The engine's general random source (main thread), seedable for reproducible runs.
//
//   Random::InitState(42);
//   int i = Random::Range(0, 10);        // 0..9 (max exclusive)
//   float f = Random::Range(0.0f, 1.0f); // inclusive
//   float v = Random::Value();           // 0..1
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// RandomSource is the same generator as a value, for code that keeps its own (worker
// threads must). Results are the same on every platform for the same seed: the mapping
// to ranges is our own, not the standard library's distributions.
#include <cstdint>
#include <random>

namespace tilvora {

class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 5489u) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }

    std::uint32_t NextUInt() { return static_cast<std::uint32_t>(engine_()); }
    // min..max-1; min when max <= min.
    int Range(int minInclusive, int maxExclusive);
    // min..max inclusive.
    float Range(float minInclusive, float maxInclusive);
    float Value();  // 0..1 inclusive

private:
    std::mt19937 engine_;
};

class Random {
public:
    static void InitState(std::uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();
    static RandomSource& source();
};

}  // namespace tilvora
