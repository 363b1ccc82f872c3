/*
 * Checks the line drawn through a chain of selected tiles, first as plain geometry and then on a
 * real board. PlaceSegment and PlaceEndCap are called with fixed points, and their position,
 * rotation, size and scale are compared with worked values. The board tests then trace chains with
 * Touch and read back the pooled segments and the single end cap, which the board must update
 * whenever the chain grows, shrinks or is submitted.
 */
#include "playfield/selection_line.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "playfield_fixture.h"

namespace tilvora {
namespace {

using test::MakeBoardState;
using test::PlayfieldTest;

// Degrees folded into (-180, 180].
float Fold(float degrees) {
    // fmod keeps the sign of its input, so the result lies between -360 and 360 and one correction
    // is enough: 315 becomes -45, and -180 becomes 180.
    float d = std::fmod(degrees, 360.0f);
    if (d <= -180) d += 360;
    if (d > 180) d -= 360;
    return d;
}

struct SegmentCase {
    const char* name;
    glm::vec2 b;  // from a = (0, 0)
    float scale;
    float rotation;
    // The size before scaling. The gap between cells is divided by the scale and one thickness is
    // added, so half a thickness reaches past each end.
    glm::vec2 size;
};

class SegmentTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentTest, SpansTheStepAndPointsFromAToB) {
    const SegmentCase& c = GetParam();
    const SegmentPlacement seg = PlaceSegment({0, 0}, c.b, c.scale, 40);
    EXPECT_NEAR(seg.position.x, c.b.x / 2, 1e-4);
    EXPECT_NEAR(seg.position.y, c.b.y / 2, 1e-4);
    EXPECT_NEAR(seg.rotationZ, c.rotation, 1e-3);
    EXPECT_NEAR(seg.size.x, c.size.x, 1e-3);
    EXPECT_NEAR(seg.size.y, c.size.y, 1e-3);
    EXPECT_EQ(seg.scale, glm::vec2(c.scale, c.scale));
}

// For a step of 100 at scale 0.5 the length is 100 / 0.5 + 40 = 240, drawn as 120. A diagonal step
// measures 100 * sqrt(2), about 141.42, plus 40. With no step at all the angle is 0 and a 40 x 40
// square remains.
INSTANTIATE_TEST_SUITE_P(Steps, SegmentTest,
                         ::testing::Values(SegmentCase{"Right", {100, 0}, 1, 0, {140, 40}},
                                           SegmentCase{"Left", {-100, 0}, 1, 180, {140, 40}},
                                           SegmentCase{"Down", {0, -100}, 1, -90, {140, 40}},
                                           SegmentCase{"Up", {0, 100}, 1, 90, {140, 40}},
                                           SegmentCase{"DownRight", {100, -100}, 1, -45, {141.42136f + 40, 40}},
                                           SegmentCase{"UpLeft", {-100, 100}, 1, 135, {141.42136f + 40, 40}},
                                           SegmentCase{"RightOnASixBoard", {100, 0}, 0.5f, 0, {240, 40}},
                                           SegmentCase{"NoStep", {0, 0}, 1, 0, {40, 40}}),
                         [](const auto& param) { return std::string(param.param.name); });

struct CapCase {
    const char* name;
    glm::vec2 last;  // coming from (0, 0)
    // Factor on the x scale: -1 flips the cap left to right, 1 leaves it as it is.
    float mirror;
    float rotation;
};

class EndCapTest : public ::testing::TestWithParam<CapCase> {};

TEST_P(EndCapTest, FacesBackToThePreviousCell) {
    const CapCase& c = GetParam();
    const EndCapPlacement cap = PlaceEndCap(c.last, {0, 0}, true, 0.5f);
    EXPECT_EQ(cap.position, c.last);
    EXPECT_FLOAT_EQ(cap.scale.x, 0.5f * c.mirror);
    EXPECT_FLOAT_EQ(cap.scale.y, 0.5f);
    EXPECT_NEAR(cap.rotationZ, c.rotation, 1e-3);
    // The cap's (mirrored, rotated) x axis points from the last cell back to the previous one.
    const float rad = glm::radians(cap.rotationZ);
    // Mirroring turns the x axis into (mirror, 0), which is then rotated. For DownRight, -1 and
    // -45 degrees give about (-0.71, 0.71), the direction from (100, -100) back to the origin.
    const glm::vec2 axis(std::cos(rad) * c.mirror, std::sin(rad) * c.mirror);
    const glm::vec2 back = glm::normalize(-c.last);
    EXPECT_NEAR(axis.x, back.x, 1e-4);
    EXPECT_NEAR(axis.y, back.y, 1e-4);
}

// Steps to the right are mirrored instead of turned by more than 90 degrees, so the rotation stays
// between -90 and 90. Straight up and down count as not mirrored.
INSTANTIATE_TEST_SUITE_P(Steps, EndCapTest,
                         ::testing::Values(CapCase{"Right", {100, 0}, -1, 0}, CapCase{"Left", {-100, 0}, 1, 0},
                                           CapCase{"Down", {0, -100}, 1, 90}, CapCase{"Up", {0, 100}, 1, -90},
                                           CapCase{"DownRight", {100, -100}, -1, -45},
                                           CapCase{"UpRight", {100, 100}, -1, 45},
                                           CapCase{"DownLeft", {-100, -100}, 1, 45},
                                           CapCase{"UpLeft", {-100, 100}, 1, -45}),
                         [](const auto& param) { return std::string(param.param.name); });

// Both points are the same, so there is no direction to derive, and the flag tells PlaceEndCap to
// leave the cap unturned.
TEST(EndCapTest, AOneTileChainIsNeitherTurnedNorMirrored) {
    const EndCapPlacement cap = PlaceEndCap({30, -40}, {30, -40}, false, 1.0f);
    EXPECT_EQ(cap.position, glm::vec2(30, -40));
    EXPECT_EQ(cap.scale, glm::vec2(1, 1));
    EXPECT_EQ(cap.rotationZ, 0);
}

// --- the line on the board

class LineTest : public PlayfieldTest {
protected:
    // Objects given back stay in the pool but inactive, so they are filtered out. The tests read
    // entry k as the k-th step of the chain, which relies on the pool's order.
    std::vector<GameObject*> ActiveSegments() {
        std::vector<GameObject*> out;
        for (const auto& o : board().lineSegmentPool.InstantiatedObjects())
            if (o && o->activeSelf()) out.push_back(o.get());
        return out;
    }
    GameObject* Cap() { return board().lineEnd->gameObject(); }
    // Folding lets the tests compare with signed angles such as -45 even if the transform reports
    // the same turn as 315.
    float RotationOf(GameObject* o) { return Fold(o->transform()->localEulerAngles().z); }
};

// Runs before any Setup: the scene's constructor has already called Initialize, which makes these
// objects in advance.
TEST_F(LineTest, InitializeMakesFiveSegmentsAndAHiddenCap) {
    EXPECT_EQ(board().lineSegmentPool.InstantiatedObjects().size(), 5u);
    ASSERT_TRUE(board().lineEnd);
    EXPECT_FALSE(Cap()->activeSelf());
    EXPECT_EQ(Cap()->parent(), board().lineContainer->gameObject());
}

TEST_F(LineTest, OneSegmentPerStepAndTheCapOnTop) {
    board().Setup(MakeBoardState({u"ABC", u"DEF", u"GHI"}, {u"ABC"}));
    Touch({0, 1, 2});
    const auto segments = ActiveSegments();
    ASSERT_EQ(segments.size(), 2u);
    // The distance between neighbouring centres: the cell plus the default spacing of 10. The 56
    // below is the default line thickness.
    const float step = board().currentTileSize + 10;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        RectTransform* rect = segments[static_cast<std::size_t>(k)]->rectTransform();
        EXPECT_NEAR(RotationOf(segments[static_cast<std::size_t>(k)]), 0, 1e-3);
        EXPECT_NEAR(rect->sizeDelta().x, step + 56, 1e-3);
        EXPECT_NEAR(rect->sizeDelta().y, 56, 1e-3);
        EXPECT_EQ(rect->localScale(), glm::vec3(1, 1, 1));
        // Drawn halfway between the two tiles on the screen.
        const glm::vec2 mid = (TileCentre(k) + TileCentre(k + 1)) * 0.5f;
        EXPECT_NEAR(rect->position().x, mid.x, 1e-3);
        EXPECT_NEAR(rect->position().y, mid.y, 1e-3);
    }
    EXPECT_TRUE(Cap()->activeSelf());
    // Later siblings are drawn over earlier ones, so the cap has to be the last child to cover the
    // segment ends.
    EXPECT_EQ(Cap()->GetSiblingIndex(), Cap()->parent()->childCount() - 1);
    EXPECT_NEAR(Cap()->transform()->position().x, TileCentre(2).x, 1e-3);
    EXPECT_FLOAT_EQ(Cap()->transform()->localScale().x, -1.0f);  // last step went right
}

TEST_F(LineTest, DiagonalAndVerticalStepsTurnTheSegments) {
    board().Setup(MakeBoardState({u"ABC", u"DEF", u"GHI"}, {u"ABC"}));
    Touch({0, 4, 7, 3});  // down-right, down, up-left
    const auto segments = ActiveSegments();
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_NEAR(RotationOf(segments[0]), -45, 1e-2);
    EXPECT_NEAR(RotationOf(segments[1]), -90, 1e-2);
    EXPECT_NEAR(RotationOf(segments[2]), 135, 1e-2);
    EXPECT_NEAR(RotationOf(Cap()), -45, 1e-2);  // from 3 back down-right towards 7
    // The last step, from 7 to 3, goes left, so the cap is turned but not mirrored.
    EXPECT_FLOAT_EQ(Cap()->transform()->localScale().x, 1.0f);
}

TEST_F(LineTest, AOneTileChainShowsOnlyTheCap) {
    board().Setup(MakeBoardState({u"ABC", u"DEF", u"GHI"}, {u"ABC"}));
    Touch({4});
    EXPECT_TRUE(ActiveSegments().empty());
    EXPECT_TRUE(Cap()->activeSelf());
    EXPECT_NEAR(RotationOf(Cap()), 0, 1e-4);
    EXPECT_EQ(Cap()->transform()->localScale(), glm::vec3(1, 1, 1));
}

TEST_F(LineTest, ASixBySixBoardDrawsAtHalfScale) {
    std::vector<std::u16string> rows(6, u"ABCDEF");
    board().Setup(MakeBoardState(rows, {u"ABC"}));
    // The last touch goes from 5 straight down to 11, since a row of six tiles gives just five
    // steps.
    Touch({0, 1, 2, 3, 4, 5, 11});  // six steps: the pool of five grows
    const auto segments = ActiveSegments();
    ASSERT_EQ(segments.size(), 6u);
    const float step = board().currentTileSize + 10;
    EXPECT_EQ(segments[0]->transform()->localScale(), glm::vec3(0.5f, 0.5f, 1));
    // The step is divided by the scale but the thickness is not: drawn at half scale, the segment
    // covers the step plus 28.
    EXPECT_NEAR(segments[0]->rectTransform()->sizeDelta().x, step / 0.5f + 56, 1e-3);
    // Read from y because the x scale also carries the mirroring sign.
    EXPECT_FLOAT_EQ(Cap()->transform()->localScale().y, 0.5f);
}

TEST_F(LineTest, ShrinkingAndSubmittingTakeTheLineAway) {
    board().Setup(MakeBoardState({u"ABC", u"DEF", u"GHI"}, {u"ABC"}));
    Touch({0, 1, 2, 1});
    EXPECT_EQ(ActiveSegments().size(), 1u);
    // The chain spells AB, which is not a word of this board, so a refused submission has to clear
    // the line too.
    board().TrySelectWord();
    EXPECT_TRUE(ActiveSegments().empty());
    EXPECT_FALSE(Cap()->activeSelf());
}

TEST_F(LineTest, WithTheLineSwitchedOffNothingIsDrawnButChainsWork) {
    // Initialize has already made the segments and the cap by now, so they exist and must simply
    // stay inactive.
    board().enableLine = false;
    board().Setup(MakeBoardState({u"ABC", u"DEF", u"GHI"}, {u"ABC"}));
    Touch({0, 1, 2});
    EXPECT_EQ(board().selectedWord, u"ABC");
    EXPECT_TRUE(ActiveSegments().empty());
    EXPECT_FALSE(Cap()->activeSelf());
}

}  // namespace
}  // namespace tilvora
