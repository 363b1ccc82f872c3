/*
 * Runs small scenes frame by frame to test how a canvas fits its "SafeArea" child to the usable
 * part of the screen, and when a changed screen raises an event. The fixtures choose the starting
 * screen: insets, a desktop window or a phone. A test then builds canvases, lets frames pass,
 * changes the screen and reads the anchors or counts events after further frames. The helpers
 * share static state: their list, the events and the landscape flag, with the first in the list
 * checking for the rest. The last tests cover the camera's world size and the pointer queries.
 */
#include "ui/canvas_helper.h"

#include <gtest/gtest.h>

#include "scene_fixture.h"
#include "ui/camera.h"
#include "ui/ui_utilities.h"

namespace tilvora {
namespace {

using test::SceneTest;

// The order is left, top, right, bottom, so (0, 96, 0, 48) means 96 pixels at the top and 48 at
// the bottom. The screen size is left at its default, which the tests take to be 1080 by 1920.
EngineConfig WithInsets(float left, float top, float right, float bottom) {
    EngineConfig config;
    config.safeArea = {left, top, right, bottom};
    return config;
}

EngineConfig Desktop(int width, int height) {
    EngineConfig config;
    config.width = width;
    config.height = height;
    return config;
}

// Inherits the constructors so that derived fixtures can hand in their own engine configuration,
// which must be settled before the scene exists.
class CanvasHelperTest : public SceneTest {
protected:
    using SceneTest::SceneTest;

    // A canvas with a stretched "SafeArea" child, the helper added last.
    CanvasHelper* MakeHelper(bool withSafeArea = true, const char* name = "Canvas") {
        GameObject* canvas = MakeCanvas(name);
        if (withSafeArea) scene().CreateUIObject("SafeArea", canvas)->rectTransform()->Stretch();
        return canvas->AddComponent<CanvasHelper>();
    }
    // Follows safeAreaTransform without a check: use it for canvases made with a SafeArea child,
    // after a first Frames().
    static glm::vec2 Min(CanvasHelper* h) { return h->safeAreaTransform->anchorMin(); }
    static glm::vec2 Max(CanvasHelper* h) { return h->safeAreaTransform->anchorMax(); }
};

class SafeAreaTest : public CanvasHelperTest {
protected:
    SafeAreaTest() : CanvasHelperTest(WithInsets(0, 96, 0, 48)) {}
};

TEST_F(SafeAreaTest, TheSafeAreaChildIsFittedOnTheFirstFrame) {
    CanvasHelper* helper = MakeHelper();
    Frames();
    ASSERT_TRUE(helper->safeAreaTransform);
    EXPECT_FLOAT_EQ(Min(helper).x, 0);
    // Anchors are fractions of the screen counted from the bottom: 48 / 1920 = 0.025 below and
    // (1920 - 96) / 1920 = 0.95 above.
    EXPECT_FLOAT_EQ(Min(helper).y, 48.0f / 1920);
    EXPECT_FLOAT_EQ(Max(helper).x, 1);
    EXPECT_FLOAT_EQ(Max(helper).y, (1920.0f - 96) / 1920);
    // Zero offsets: it covers exactly the safe area, in screen pixels too.
    const Rect r = helper->safeAreaTransform->WorldRect();
    EXPECT_NEAR(r.y, 48, 1e-3);
    EXPECT_NEAR(r.height, 1920 - 96 - 48, 1e-3);
    EXPECT_NEAR(CanvasHelper::GetSafeAreaSize().y, 1920 - 96 - 48, 1e-3);
}

TEST_F(SafeAreaTest, AChangedSafeAreaSizeReFitsEveryCanvas) {
    CanvasHelper* a = MakeHelper(true, "A");
    CanvasHelper* b = MakeHelper(true, "B");
    Frames();
    // The safe area goes from 1080 by 1776 to 1020 by 1872. The change of size is what triggers
    // the new fit, and both canvases must follow although one helper does the checking.
    engine().screen().safeTop = 0;
    engine().screen().safeLeft = 60;
    Frames();
    for (CanvasHelper* h : {a, b}) {
        EXPECT_FLOAT_EQ(Min(h).x, 60.0f / 1080);
        EXPECT_FLOAT_EQ(Max(h).y, 1.0f);
    }
}

TEST_F(SafeAreaTest, ASafeAreaThatOnlyMovesIsNoChange) {
    CanvasHelper* helper = MakeHelper();
    Frames();
    const glm::vec2 before = Min(helper);
    // 96 + 48 and 48 + 96 both take 144 pixels, so the height remains 1776. The size is what gets
    // compared, so the anchors keep their old values.
    engine().screen().safeTop = 48;  // the notch moves from the top to the bottom edge
    engine().screen().safeBottom = 96;
    Frames();
    EXPECT_EQ(Min(helper), before);
}

TEST_F(CanvasHelperTest, ACanvasWithoutSafeAreaRegistersButFitsNothing) {
    CanvasHelper* helper = MakeHelper(false);
    Frames();
    EXPECT_FALSE(helper->safeAreaTransform);
    ASSERT_EQ(CanvasHelper::helpers().size(), 1u);
    helper->ApplySafeArea();  // harmless
    EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), CanvasHelper::GetCanvasSize());
    EXPECT_EQ(CanvasHelper::GetCanvasSize(), glm::vec2(1080, 1920));
}

// Only a direct child of the canvas is looked up; here the name sits one level deeper, under
// Panel.
TEST_F(CanvasHelperTest, AChildNamedSafeAreaFurtherDownDoesNotCount) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = scene().CreateUIObject("Panel", canvas);
    scene().CreateUIObject("SafeArea", panel);
    auto* helper = canvas->AddComponent<CanvasHelper>();
    Frames();
    EXPECT_FALSE(helper->safeAreaTransform);
}

class DesktopResizeTest : public CanvasHelperTest {
protected:
    DesktopResizeTest() : CanvasHelperTest(Desktop(800, 600)) {}
};

TEST_F(DesktopResizeTest, AResizeRaisesResolutionChangeOnce) {
    MakeHelper();
    int raised = 0;
    CanvasHelper::onResolutionChange.AddListener([&] { ++raised; });
    Frames(2);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(CanvasHelper::isLandscape());  // not derived from the screen at start

    engine().SetScreenSize(1000, 600);
    // Two frames per resize, so an event raised again in the second frame would push the count
    // past one.
    Frames(2);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(CanvasHelper::isLandscape());

    engine().SetScreenSize(600, 800);
    Frames(2);
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(CanvasHelper::isLandscape());
}

TEST_F(DesktopResizeTest, TheSafeAreaFollowsAResizedWindow) {
    CanvasHelper* helper = MakeHelper();
    engine().screen().safeBottom = 60;
    Frames();
    EXPECT_FLOAT_EQ(Min(helper).y, 60.0f / 600);
    // The inset stays at 60 pixels but its share of the height halves, from 0.1 to 0.05. Anchors
    // kept from the old size would leave a gap of 120 pixels.
    engine().SetScreenSize(800, 1200);
    Frames();
    EXPECT_FLOAT_EQ(Min(helper).y, 60.0f / 1200);
}

TEST_F(DesktopResizeTest, OnlyTheFirstHelperChecksUntilItIsDestroyed) {
    CanvasHelper* first = MakeHelper(true, "First");
    MakeHelper(true, "Second");
    int raised = 0;
    CanvasHelper::onResolutionChange.AddListener([&] { ++raised; });
    Frames();
    first->gameObject()->SetActive(false);  // it stays first but gets no frames
    // The inactive helper still holds the first place, so the second does not step in and the
    // resize goes unnoticed.
    engine().SetScreenSize(640, 480);
    Frames(2);
    EXPECT_EQ(raised, 0);

    scene().Destroy(first->gameObject());
    // With the first helper gone the second moves up, finds that the size differs from the last
    // one seen and raises the event late, but once.
    Frames(2);
    EXPECT_EQ(raised, 1);
    ASSERT_EQ(CanvasHelper::helpers().size(), 1u);
    EXPECT_EQ(CanvasHelper::helpers().front()->gameObject()->name(), "Second");
}

class PhoneTest : public CanvasHelperTest {
protected:
    // The platform switch decides which event a changed screen raises: orientation here,
    // resolution in the desktop tests.
    PhoneTest() : CanvasHelperTest(WithInsets(0, 90, 0, 0)) { CanvasHelper::SetMobilePlatform(true); }
};

TEST_F(PhoneTest, TurningToLandscapeRaisesOrientationChangeAndReFitsInTheSameFrame) {
    CanvasHelper* helper = MakeHelper();
    int orientation = 0, resolution = 0;
    CanvasHelper::onOrientationChange.AddListener([&] { ++orientation; });
    CanvasHelper::onResolutionChange.AddListener([&] { ++resolution; });
    Frames();

    // Size and insets change together before a single frame. The event and the new anchors must
    // both be there after it, or the layout would show one frame with the old fit.
    engine().SetScreenSize(1920, 1080);
    engine().screen().safeTop = 0;
    engine().screen().safeLeft = 90;
    Frames();
    EXPECT_EQ(orientation, 1);
    EXPECT_EQ(resolution, 0);
    EXPECT_TRUE(CanvasHelper::isLandscape());
    EXPECT_FLOAT_EQ(Min(helper).x, 90.0f / 1920);
    EXPECT_FLOAT_EQ(Max(helper).y, 1.0f);

    Frames(3);
    EXPECT_EQ(orientation, 1);
}

class CameraTest : public SceneTest {};

TEST_F(CameraTest, TheDefaultCameraShowsTheScreenInPixels) {
    scene().CreateObject("Main Camera")->AddComponent<Camera>();
    Frames();
    EXPECT_FLOAT_EQ(ui::WorldHeight(), 1920);
    EXPECT_FLOAT_EQ(ui::WorldWidth(), 1080);
    // No frame runs after the resize: the width is worked out from the current screen at the time
    // of the call.
    engine().SetScreenSize(800, 600);
    EXPECT_FLOAT_EQ(ui::WorldWidth(), 800);
}

TEST_F(CameraTest, AnOrthographicSizeGivesTheWorldSizeWithTheScreenAspect) {
    // The orthographic size is half the visible height, so 5 gives 10, and the width is 10 * 1080
    // / 1920 = 5.625.
    scene().CreateObject("Main Camera")->AddComponent<Camera>()->orthographicSize = 5;
    Frames();
    EXPECT_FLOAT_EQ(ui::WorldHeight(), 10);
    EXPECT_FLOAT_EQ(ui::WorldWidth(), 10.0f * 1080 / 1920);
}

TEST_F(CameraTest, WithoutACameraTheWorldSizeIsZeroWithAWarning) {
    Frames();
    // Capturing starts after the frame, so the count covers the one WorldWidth() call and nothing
    // logged earlier.
    log::Capture capture;
    EXPECT_EQ(ui::WorldWidth(), 0);
    EXPECT_EQ(capture.Count(log::Level::Warning), 1);
}

TEST_F(CameraTest, TheNoArgumentClockReadsTheMainCamerasEngine) {
    scene().CreateObject("Main Camera")->AddComponent<Camera>();
    Frames(3);
    // Exact equality works because no frame runs between the two readings of the clock.
    EXPECT_EQ(ui::SystemTimeInMilliseconds(), engine().clock().UtcMilliseconds());
}

class PointerHelpersTest : public SceneTest {};

TEST_F(PointerHelpersTest, DownAndUpHoldForOneFrame) {
    MakeCanvas()->AddComponent<CanvasHelper>();
    Frames();
    EXPECT_TRUE(ui::MouseNone());
    EXPECT_FALSE(ui::MouseDown());
    // Fed input becomes visible with the next frame. While the pointer is held afterwards, neither
    // MouseDown() nor MouseNone() is true.
    engine().eventSystem().FeedPointer(PointerPhase::Down, {10, 20});
    Frames();
    EXPECT_TRUE(ui::MouseDown());
    EXPECT_EQ(ui::MousePosition(), glm::vec2(10, 20));
    Frames();
    EXPECT_FALSE(ui::MouseDown());
    EXPECT_FALSE(ui::MouseNone());
    engine().eventSystem().FeedPointer(PointerPhase::Up, {10, 20});
    Frames();
    EXPECT_TRUE(ui::MouseUp());
    // The position is already zero in the frame that reports the release, so code reacting to
    // MouseUp() must remember the last position itself.
    EXPECT_EQ(ui::MousePosition(), glm::vec2(0, 0));
    Frames();
    EXPECT_FALSE(ui::MouseUp());
}

}  // namespace
}  // namespace tilvora
