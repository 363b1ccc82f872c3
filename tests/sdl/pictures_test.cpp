#include "platform/sdl/pictures.h"

#include <gtest/gtest.h>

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

TEST(Pictures, HalfRingCoversOnlyTheRightHalf) {
    Bitmap b = MakeHalfRing(128, 16.0f);
    int mid = 64;
    EXPECT_EQ(b.Alpha(mid - 4, 4), 0);
    EXPECT_GT(b.Alpha(mid + 4, 4), 200);      // top of the ring, right of centre
    EXPECT_GT(b.Alpha(127 - 4, mid), 200);   // right-most part of the ring
    EXPECT_EQ(b.Alpha(mid, mid), 0);         // the hole
}

TEST(Pictures, ShapesHaveHolesWhereExpected) {
    Bitmap star = MakeStar(128);
    EXPECT_GT(star.Alpha(64, 64), 200);
    EXPECT_EQ(star.Alpha(2, 2), 0);
    Bitmap lock = MakeLock(128);
    EXPECT_EQ(lock.Alpha(64, 64 + 15), 0);   // the keyhole
    EXPECT_GT(lock.Alpha(64 - 30, 64 + 20), 200);
}

}  // namespace
}  // namespace tilvora::sdl
