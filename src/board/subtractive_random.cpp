/*
 * Spreads a seed over a table of 55 values, then draws by subtracting one entry from another and
 * writing the result back, so each draw depends on the earlier ones. The table's slot 0 stays
 * unused, and the two cursors run round slots 1 to 55 together, 21 apart. Changing any step
 * changes the boards made from a given seed.
 */
#include "board/subtractive_random.h"

#include <limits>

namespace tilvora {
namespace {

constexpr std::int32_t kBig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSeed = 161803398;

// 32-bit two's-complement wrap; unsigned -> signed conversion is modular in C++20.
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The lowest 32-bit value cannot be negated, so it takes the maximum instead; seeds 5 and -5
    // give the same sequence.
    const std::int32_t t = seed == std::numeric_limits<std::int32_t>::min() ? kBig
                                                                            : (seed < 0 ? -seed : seed);
    std::int32_t mj = WrapSub(kSeed, t);
    state_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the steps reach slots 1 to 54 once each, in the order 21,
        // 42, 8 and so on.
        const int ii = (21 * i) % 55;
        state_[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapAdd(mk, kBig);
        mj = state_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            state_[i] = WrapSub(state_[i], state_[1 + (i + 30) % 55]);
            if (state_[i] < 0) state_[i] = WrapAdd(state_[i], kBig);
        }
    }
    next_ = 0;
    nextp_ = 21;
}

std::int32_t SubtractiveRandom::NextRaw() {
    if (++next_ >= 56) next_ = 1;
    if (++nextp_ >= 56) nextp_ = 1;
    std::int32_t v = WrapSub(state_[next_], state_[nextp_]);
    // Stepping down from kBig keeps the sample in Next below 1, so its result stays below n.
    if (v == kBig) --v;
    if (v < 0) v = WrapAdd(v, kBig);
    state_[next_] = v;
    return v;
}

std::int32_t SubtractiveRandom::Next(std::int32_t n) {
    const double sample = static_cast<double>(NextRaw()) * (1.0 / static_cast<double>(kBig));
    return static_cast<std::int32_t>(sample * static_cast<double>(n));
}

}  // namespace tilvora
