/*
 * Checks a ring that shows a progress value as a percentage text and as two half discs turned
 * about Z. Most tests build the ring, run one frame so that it writes its starting state, then
 * call SetProgress and read the text and rotations straight away, with no further frame. The
 * rotations stop at the ends of the range, while the text goes on below 0% and above 100%.
 */
#include "ui/progress_ring.h"

#include <algorithm>
#include <limits>
#include <string>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace tilvora {
namespace {

using test::SceneTest;

struct RingCase {
    float progress;
    const char* text;
    float firstDegrees;
    float secondDegrees;
};

// The same rotation, whatever the sign of the quaternion.
void ExpectZRotation(const RectTransform* rect, float degrees) {
    // Taking the absolute dot product treats q and -q as equal. The tolerance of 1e-5 lets through
    // a difference of about half a degree, which still tells 178.2 from 180.
    const glm::quat expected = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
    EXPECT_NEAR(std::abs(glm::dot(rect->localRotation(), expected)), 1.0f, 1e-5) << "expected " << degrees;
}

class ProgressRingTest : public SceneTest {
protected:
    ProgressRing* MakeRing() {
        GameObject* canvas = MakeCanvas();
        return BuildProgressRing(scene(), canvas);
    }
};

class ProgressRingValuesTest : public ProgressRingTest, public ::testing::WithParamInterface<RingCase> {};

TEST_P(ProgressRingValuesTest, TextAndHalves) {
    ProgressRing* ring = MakeRing();
    Frames();
    ring->SetProgress(GetParam().progress);
    EXPECT_EQ(ring->percentText->text, GetParam().text);
    ExpectZRotation(ring->firstHalf.get(), GetParam().firstDegrees);
    ExpectZRotation(ring->secondHalf.get(), GetParam().secondDegrees);
}

// The first half turns from 180 to 0 over progress 0 to 0.5, as 180 - 360 * p: 0.125 gives 135.
// The second waits at 180 until 0.5, then follows 360 - 360 * p: 0.75 gives 90.
INSTANTIATE_TEST_SUITE_P(Values, ProgressRingValuesTest,
                         ::testing::Values(RingCase{0.0f, "0%", 180, 180}, RingCase{0.25f, "25%", 90, 180},
                                           RingCase{0.5f, "50%", 0, 180}, RingCase{0.75f, "75%", 0, 90},
                                           RingCase{1.0f, "100%", 0, 0}, RingCase{0.125f, "12%", 135, 180},
                                           RingCase{0.375f, "38%", 45, 180}, RingCase{0.005f, "0%", 178.2f, 180},
                                           RingCase{1.5f, "150%", 0, 0}, RingCase{-0.2f, "-20%", 180, 180}),
                         [](const ::testing::TestParamInfo<RingCase>& p) {
                             // 0.005 -> "At0_5Percent", -0.2 -> "AtMinus20Percent"
                             std::string name = fmt::format("{:g}", p.param.progress * 100);
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the minus sign and the decimal point are replaced.
                             if (name[0] == '-') name = "Minus" + name.substr(1);
                             std::replace(name.begin(), name.end(), '.', '_');
                             return "At" + name + "Percent";
                         });

TEST(ProgressRingRounding, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(ProgressRing::RoundedPercent(0.125f), 12);
    EXPECT_EQ(ProgressRing::RoundedPercent(0.375f), 38);
    EXPECT_EQ(ProgressRing::RoundedPercent(0.625f), 62);
    EXPECT_EQ(ProgressRing::RoundedPercent(0.126f), 13);
    // The percentage would be 1e14, beyond a 32-bit int, so the result stops at the largest int.
    EXPECT_EQ(ProgressRing::RoundedPercent(1e12f), 2147483647);
}

TEST_F(ProgressRingTest, ANewRingShowsZero) {
    ProgressRing* ring = MakeRing();
    // The false text proves that the first frame writes the label.
    ring->percentText->text = "stale";
    Frames();
    EXPECT_EQ(ring->percentText->text, "0%");
}

TEST_F(ProgressRingTest, RotationsAboutXAndYAreKept) {
    ProgressRing* ring = MakeRing();
    Frames();
    // Only Z may change: the 30 degrees about Y must survive while progress 0.25 sets Z to 90.
    ring->firstHalf->SetLocalEulerAngles({0, 30, 0});
    ring->SetProgress(0.25f);
    const glm::vec3 euler = ring->firstHalf->localEulerAngles();
    EXPECT_NEAR(euler.y, 30, 1e-3);
    EXPECT_NEAR(euler.z, 90, 1e-3);
}

TEST_F(ProgressRingTest, NotANumberShowsZeroWithAWarning) {
    ProgressRing* ring = MakeRing();
    Frames();
    log::Capture capture;
    ring->SetProgress(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(ring->percentText->text, "0%");
    EXPECT_EQ(capture.Count(log::Level::Warning), 1);
}

// Without its halves and text the ring has nothing to turn or write: it says nothing
// about that, and still warns of a bad value.
TEST_F(ProgressRingTest, AHandBuiltRingWithoutReferencesTakesProgressQuietly) {
    // Adding the component directly bypasses BuildProgressRing, which leaves the references unset.
    auto* ring = scene().CreateUIObject("Ring")->AddComponent<ProgressRing>();
    Frames();
    log::Capture capture;
    for (float progress : {0.0f, 0.25f, 0.5f, 1.0f, 2.0f}) ring->SetProgress(progress);
    EXPECT_EQ(capture.Count(log::Level::Warning), 0);
    EXPECT_EQ(capture.Count(log::Level::Error), 0);
    ring->SetProgress(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(capture.Count(log::Level::Warning), 1);
    EXPECT_EQ(ring->gameObject()->transform()->childCount(), 0) << "it builds no parts of its own";
}

}  // namespace
}  // namespace tilvora
