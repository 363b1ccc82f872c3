// The window's mouse and fingers reduced to the one pointer the game follows, when a
// release goes missing.
#include "platform/sdl/pointer_tracker.h"

#include <gtest/gtest.h>

#include "platform/fixture.h"

namespace tilvora::sdl {
namespace {

// Counts the clicks that reach it, so a test can tell a completed press from a cancelled or
// ignored one.
class Clicks : public Component, public IPointerClickHandler {
    TILVORA_COMPONENT(Clicks)

public:
    int count = 0;
    void OnPointerClick(PointerEventData&) override { ++count; }
};

struct TrackerTest : tilvora::testing::EngineFixture, ::testing::Test {
    TrackerTest() {
        // The target fills the whole canvas and the touch point is its centre, so a missing click
        // cannot come from missing the target.
        clicks = Box("Target", canvas, Rect{0, 0, 1080, 1920})->AddComponent<Clicks>();
        engine.RunFrame();
    }
    void Frame() { engine.RunFrame(); }
    // These two answer the tracker's question whether a finger it follows is still on the screen,
    // which decides if a new finger may take over.
    static bool Lifted(long long) { return false; }
    static bool Held(long long) { return true; }

    // The engine comes from a base class, so it is already built when this member takes its event
    // system.
    PointerTracker tracker{engine.eventSystem()};
    Clicks* clicks = nullptr;
    const glm::vec2 at{540, 960};
};

TEST_F(TrackerTest, ANewFingerTakesOverFromOneWhoseReleaseNeverCame) {
    tracker.FingerDown(1, at, Lifted);
    Frame();
    tracker.FingerDown(2, at, Lifted);
    tracker.FingerUp(2, at);
    Frame();
    EXPECT_EQ(clicks->count, 1);
    EXPECT_FALSE(engine.input().pointerDown());
}

TEST_F(TrackerTest, ASecondFingerWhileTheFirstIsDownIsIgnored) {
    tracker.FingerDown(1, at, Held);
    tracker.FingerDown(2, at, Held);
    // Finger 2 was never followed, so its release must leave finger 1's press alone.
    tracker.FingerUp(2, at);
    Frame();
    EXPECT_EQ(clicks->count, 0);
    EXPECT_TRUE(engine.input().pointerDown());
    tracker.FingerUp(1, at);
    Frame();
    EXPECT_EQ(clicks->count, 1);
}

TEST_F(TrackerTest, LosingTheFocusCancelsThePressWithoutAClick) {
    struct Case {
        const char* name;
        bool mouse;
    };
    for (const Case& c : {Case{"finger", false}, Case{"mouse", true}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, and the first leaves a count of 1 behind.
        clicks->count = 0;
        if (c.mouse) tracker.MouseDown(at);
        else tracker.FingerDown(7, at, Held);
        Frame();
        tracker.FocusLost();
        Frame();
        EXPECT_EQ(clicks->count, 0);
        EXPECT_FALSE(engine.input().pointerDown());
        EXPECT_FALSE(tracker.mouseDown());
        // A negative id means that no finger is followed.
        EXPECT_LT(tracker.activeFinger(), 0);
        // The next touch works as usual.
        tracker.FingerDown(8, at, Held);
        tracker.FingerUp(8, at);
        Frame();
        EXPECT_EQ(clicks->count, 1);
    }
}

}  // namespace
}  // namespace tilvora::sdl
