// Golden pictures match through anti-aliasing noise and fail on a change of the look.
#include "platform/sdl/golden.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace tilvora::sdl {
namespace {

constexpr int kW = 40, kH = 30;
constexpr std::uint32_t kBack = 0xFF3B3494u, kFill = 0xFFFFB020u;

// A picture with a filled square whose left edge is soft by `edge` (0..1 coverage of the
// edge column) and which starts at column `x0`.
std::vector<std::uint32_t> Square(int x0, float edge = 1.0f, std::uint32_t fill = kFill) {
    std::vector<std::uint32_t> p(kW * kH, kBack);
    auto mix = [](std::uint32_t a, std::uint32_t b, float t) {
        std::uint32_t out = 0xFF000000u;
        for (int s : {0, 8, 16}) {
            float v = ((a >> s) & 255) * (1 - t) + ((b >> s) & 255) * t;
            out |= static_cast<std::uint32_t>(v + 0.5f) << s;
        }
        return out;
    };
    for (int y = 10; y < 20; ++y)
        for (int x = x0; x < x0 + 10; ++x) p[y * kW + x] = x == x0 ? mix(kBack, fill, edge) : fill;
    return p;
}

TEST(Golden, TheSamePictureMatchesWithNothingToExcuse) {
    GoldenDifference d = ComparePictures(Square(10), Square(10), kW, kH);
    EXPECT_EQ(d.differing, 0);
    EXPECT_EQ(d.excused, 0);
}

TEST(Golden, AnEdgeBlendedDifferentlyIsExcused) {
    GoldenDifference d = ComparePictures(Square(10, 0.3f), Square(10, 0.8f), kW, kH);
    EXPECT_EQ(d.differing, 0);
    EXPECT_GT(d.excused, 0);
}

TEST(Golden, AMovedOrRecolouredShapeDiffers) {
    struct Case {
        const char* what;
        std::vector<std::uint32_t> shot;
    };
    const Case cases[] = {{"moved by three pixels", Square(13)},
                          {"another colour", Square(10, 1.0f, 0xFF2EC4A6u)}};
    for (const Case& c : cases) {
        GoldenDifference d = ComparePictures(c.shot, Square(10), kW, kH);
        EXPECT_GT(d.differing, 20) << c.what;
        EXPECT_EQ(d.mask.size(), static_cast<std::size_t>(kW * kH)) << c.what;
    }
}

TEST(Golden, AFullScreenAllowsOnlyAHandfulOfPixels) {
    EXPECT_LT(AllowedDifferences(1080, 1920), 1080 * 1920 / 10000);
    EXPECT_GE(AllowedDifferences(10, 10), 16);
}

}  // namespace
}  // namespace tilvora::sdl
