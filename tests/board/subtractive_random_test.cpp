#include "board/subtractive_random.h"

#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace tilvora {
namespace {

std::vector<std::int32_t> FirstRaw(std::int32_t seed, int count) {
    SubtractiveRandom random(seed);
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(random.NextRaw());
    return values;
}

// The well-known opening values of this generator; a board made from a seed
// anywhere else must match these bit for bit.
TEST(SubtractiveRandom, ReproducesTheKnownSequences) {
    EXPECT_EQ(FirstRaw(0, 3), (std::vector<std::int32_t>{1559595546, 1755192844, 1649316166}));
    EXPECT_EQ(FirstRaw(1, 3), (std::vector<std::int32_t>{534011718, 237820880, 1002897798}));
}

TEST(SubtractiveRandom, NegativeSeedActsAsItsMagnitude) {
    EXPECT_EQ(FirstRaw(-12345, 20), FirstRaw(12345, 20));
    EXPECT_EQ(FirstRaw(std::numeric_limits<std::int32_t>::min(), 20),
              FirstRaw(std::numeric_limits<std::int32_t>::max(), 20));
}

// Seeds above the seed constant make the state wrap around; Next(n) must stay below n.
TEST(SubtractiveRandom, NextStaysInRangeForSeedsThatWrap) {
    for (std::int32_t seed : {161803398, 161803399, 2000000000, 2147483646, std::numeric_limits<std::int32_t>::max(),
                              std::numeric_limits<std::int32_t>::min(), -1}) {
        SubtractiveRandom random(seed);
        for (int i = 0; i < 20000; ++i) {
            for (std::int32_t n : {1, 2, 7, 36}) {
                const std::int32_t v = random.Next(n);
                ASSERT_GE(v, 0) << "seed " << seed;
                ASSERT_LT(v, n) << "seed " << seed;
            }
        }
    }
}

// Above the seed constant the state wraps around in 32 bits. The values are the reference
// algorithm's with two's-complement arithmetic, worked out apart from this code.
TEST(SubtractiveRandom, WrappedSeedsGiveTheReferenceSequence) {
    EXPECT_EQ(FirstRaw(2000000000, 5),
              (std::vector<std::int32_t>{224431583, 2141996799, 1553033465, 1565626964, 1582548916}));
    EXPECT_NE(FirstRaw(2000000000, 50), FirstRaw(2000000001, 50));
}

}  // namespace
}  // namespace tilvora
