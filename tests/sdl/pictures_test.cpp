#include "platform/sdl/pictures.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tilvora::sdl {
namespace {

TEST(Pictures, EveryNamedPictureIsMadeWithPixels) {
    for (const std::string& name : PictureNames()) {
        Picture p;
        ASSERT_TRUE(MakePicture(name, p)) << name;
        EXPECT_GT(p.bitmap.width, 0) << name;
        EXPECT_EQ(p.bitmap.rgba.size(), static_cast<std::size_t>(p.bitmap.width) * p.bitmap.height * 4)
            << name;
    }
}

TEST(Pictures, UnknownNameIsRefused) {
    Picture p;
    EXPECT_FALSE(MakePicture("no_such_picture", p));
}

TEST(Pictures, SlicesLeaveAStretchableMiddle) {
    for (const std::string& name : PictureNames()) {
        Picture p;
        MakePicture(name, p);
        if (!p.Sliced()) continue;
        EXPECT_LT(p.sliceLeft + p.sliceRight, p.bitmap.width) << name;
        EXPECT_LT(p.sliceTop + p.sliceBottom, p.bitmap.height) << name;
    }
}

TEST(Pictures, RoundedRectIsOpaqueInsideClearAtTheCornerAndSoftOnTheEdge) {
    Bitmap b = MakeRoundedRect(64, 64, 16.0f);
    EXPECT_EQ(b.Alpha(32, 32), 255);
    EXPECT_EQ(b.Alpha(0, 0), 0);          // cut away by the corner
    EXPECT_NEAR(b.Alpha(0, 32), 128, 1);  // the edge runs through the pixel centre
    EXPECT_EQ(b.Red(0, 0), 255);          // white even where transparent: no dark fringes
}

TEST(Pictures, ShadowFallsBelowTheBody) {
    Bitmap b = MakeRoundedRectWithShadow(64, 16.0f, 20, 8.0f, 6.0f, 0.5f);
    int cx = b.width / 2;
    int above = b.Alpha(cx, 20 - 6);              // just above the body's top edge
    int below = b.Alpha(cx, b.height - 20 + 6);   // just below its bottom edge
    EXPECT_GT(below, above);
    EXPECT_LT(b.Red(cx, b.height - 20 + 6), 128);  // the shadow is dark
    EXPECT_EQ(b.Red(cx, b.height / 2), 255);       // the body is white
}

// The half reaches a few pixels past the centre line, where its mask cuts it: two halves
// then meet without a filtered (lighter) seam.
TEST(Pictures, HalfRingCoversTheRightHalfAndAMarginPastTheCut) {
    Bitmap b = MakeHalfRing(128, 16.0f);
    int mid = 64;
    EXPECT_EQ(b.Alpha(mid - 12, 4), 0);
    EXPECT_GT(b.Alpha(mid - 2, 4), 200);      // just left of the cut, still ring
    EXPECT_GT(b.Alpha(mid + 4, 4), 200);      // top of the ring, right of centre
    EXPECT_GT(b.Alpha(127 - 4, mid), 200);   // right-most part of the ring
    EXPECT_EQ(b.Alpha(mid, mid), 0);         // the hole
}

TEST(Pictures, WholeRingIsOnePieceAroundItsHole) {
    Bitmap b = MakeRing(128, 16.0f);
    EXPECT_GT(b.Alpha(64, 4), 200);
    EXPECT_GT(b.Alpha(64, 123), 200);
    EXPECT_GT(b.Alpha(4, 64), 200);
    EXPECT_EQ(b.Alpha(64, 64), 0);
}

// A traced or hint tile's border is darker than its face, so tinted it still shows as a
// line in grey scale; the plain tile has none.
TEST(Pictures, BorderedTilesDarkenTheirEdgeOnly) {
    Picture traced, plain;
    ASSERT_TRUE(MakePicture("tile_traced", traced));
    ASSERT_TRUE(MakePicture("rounded_shadow", plain));
    const int c = traced.bitmap.width / 2;
    const int edge = traced.outsetTop + 6;  // inside the body, in the border band
    EXPECT_EQ(traced.bitmap.Red(c, c), 255);
    EXPECT_LT(traced.bitmap.Red(c, edge), 140);
    EXPECT_EQ(plain.bitmap.Red(c, edge), 255);
}

TEST(Pictures, BulbAndCalendarAreNotTheStar) {
    Bitmap star = MakeStar(128), bulb = MakeBulb(128), calendar = MakeCalendar(128);
    auto differing = [](const Bitmap& a, const Bitmap& b) {
        int n = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) n += std::abs(a.Alpha(x, y) - b.Alpha(x, y)) > 128;
        return n;
    };
    EXPECT_GT(differing(star, bulb), 128 * 128 / 10);
    EXPECT_GT(differing(star, calendar), 128 * 128 / 10);
    EXPECT_GT(differing(bulb, calendar), 128 * 128 / 10);
    EXPECT_EQ(calendar.Alpha(64, 80), 0);   // the face between the day squares is open
}

TEST(Pictures, ShapesHaveHolesWhereExpected) {
    Bitmap star = MakeStar(128);
    EXPECT_GT(star.Alpha(64, 64), 200);
    EXPECT_EQ(star.Alpha(2, 2), 0);
    Bitmap lock = MakeLock(128);
    EXPECT_EQ(lock.Alpha(64, 64 + 15), 0);   // the keyhole
    EXPECT_GT(lock.Alpha(64 - 30, 64 + 20), 200);
}

// Blocks well inside or outside a shape are filled without asking each pixel: every
// pixel must still be what its own distance gives (a circle and a rounded rectangle,
// against their distances worked out here for each pixel).
TEST(Pictures, FilledBlocksGiveEveryPixelItsOwnCoverage) {
    auto coverage = [](float d) {
        return static_cast<int>(std::lround(std::clamp(0.5f - d, 0.0f, 1.0f) * 255.0f));
    };
    const int size = 100;  // not a whole number of blocks
    const Bitmap circle = MakeCircle(size), box = MakeRoundedRect(size, 60, 20.0f);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float px = x + 0.5f - size * 0.5f, py = size * 0.5f - (y + 0.5f);
            ASSERT_EQ(circle.Alpha(x, y), coverage(std::hypot(px, py) - (size * 0.5f - 1.0f))) << x << "," << y;
            if (y >= 60) continue;
            const float qx = std::abs(px) - (size * 0.5f - 0.5f) + 20.0f;
            const float qy = std::abs(30.0f - (y + 0.5f)) - (30.0f - 0.5f) + 20.0f;
            const float d = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - 20.0f;
            ASSERT_EQ(box.Alpha(x, y), coverage(d)) << x << "," << y;
        }
    }
}

// Blocks that touch the edge are split down to a few pixels before each pixel asks its
// distance: at sizes that halve unevenly (down to one-pixel strips) every pixel must
// still come out once, with its own coverage.
TEST(Pictures, SplitBlocksGiveEveryPixelItsOwnCoverage) {
    auto coverage = [](float d) {
        return static_cast<int>(std::lround(std::clamp(0.5f - d, 0.0f, 1.0f) * 255.0f));
    };
    for (int size : {1, 2, 3, 5, 33, 37, 63, 97, 256}) {
        const float thickness = size / 5.0f + 1.0f;
        const Bitmap circle = MakeCircle(size), ring = MakeRing(size, thickness);
        const float radius = size * 0.5f - 1.0f, mid = radius - thickness * 0.5f;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const float px = x + 0.5f - size * 0.5f, py = size * 0.5f - (y + 0.5f);
                const float length = std::sqrt(px * px + py * py);
                ASSERT_EQ(circle.Alpha(x, y), coverage(length - radius)) << size << ": " << x << "," << y;
                ASSERT_EQ(ring.Alpha(x, y), coverage(std::abs(length - mid) - thickness * 0.5f))
                    << size << ": " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace tilvora::sdl
