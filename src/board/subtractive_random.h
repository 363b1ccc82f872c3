#pragma once
// Knuth's subtractive generator (55 values, seed constant 161803398). A board
// is reproduced from its seed alone, so every draw must be the same on every
// machine and compiler: the state is 32-bit signed and wraps on overflow like
// the integers the algorithm was written for. The wrap is done in unsigned
// arithmetic because signed overflow is undefined in C++.
#include <array>
#include <cstdint>

namespace tilvora {

class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    // A raw value in [0, 2147483646] (-1 only after a wrapped state, which
    // Next() still maps into range).
    std::int32_t NextRaw();
    // A uniform integer in [0, n) for n >= 1.
    std::int32_t Next(std::int32_t n);

private:
    std::array<std::int32_t, 56> state_{};
    int next_ = 0;
    int nextp_ = 21;
};

}  // namespace tilvora
