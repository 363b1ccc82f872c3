/*
 * Checks tweens, components that move, scale, turn or tint a scene object over a time in
 * milliseconds. A static maker such as PositionX attaches one, frames advance it, and at the end
 * it writes the final value and calls back; then it is removed or, if it loops, starts another
 * run. There is one running tween per object and type, and GetTween finds it. The clock starts on
 * the first frame after creation, not at the call, so a tween lasting n frames needs n + 1 frames
 * to finish. A finished tween's pointer is good only until its frame ends.
 */
#include "ui/tween.h"

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "platform/widgets/graphic.h"
#include "platform/scene/rect_transform.h"
#include "platform/widgets/text.h"
#include "scene_fixture.h"
#include "ui/ui_utilities.h"

namespace tilvora {
namespace {

using test::SceneTest;

class TweenTest : public SceneTest {
protected:
    GameObject* MakeObject(const char* name = "Thing") { return scene().CreateObject(name); }
    float X(GameObject* o) { return o->transform()->position().x; }
    std::size_t TweenCount(GameObject* o) { return o->GetComponents<Tween>().size(); }
};

TEST_F(TweenTest, ZeroDurationEndsOnTheFirstFrameWithOneCallback) {
    GameObject* o = MakeObject();
    int calls = 0;
    GameObject* seen = nullptr;
    Tween::PositionX(o->transform(), TweenStyle::Linear, 0, 42, 0)
        ->SetFinishCallback([&](GameObject* obj, const Tween::Bundle& bundle) {
            ++calls;
            seen = obj;
            // No bundle was passed to SetFinishCallback, so the callback receives an empty one.
            EXPECT_TRUE(bundle.empty());
        });
    Frames();
    EXPECT_FLOAT_EQ(X(o), 42);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, o);
    EXPECT_EQ(Tween::GetTween(o, TweenType::PositionX), nullptr);
    // Further frames show that the callback is not repeated and that the component has gone.
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TweenCount(o), 0u);
}

TEST_F(TweenTest, FinishNowWritesTheEndAndCallsBackOnceAtOnce) {
    GameObject* o = MakeObject();
    int calls = 0;
    // A Reverse loop would run on until removed, so this also shows that FinishNow ends a looping
    // tween. Three frames cover only about 33 of its 1000 ms, so it cannot have reached the end by
    // itself.
    Tween* t = Tween::PositionX(o->transform(), TweenStyle::EaseOut, 0, 42, 1000, false, LoopType::Reverse);
    t->SetFinishCallback([&](GameObject* obj, const Tween::Bundle& bundle) {
        ++calls;
        EXPECT_EQ(obj, o);
        ASSERT_EQ(bundle.size(), 1u);
        EXPECT_EQ(std::any_cast<int>(bundle[0]), 7);
    }, {7});
    Frames(3);
    // The end value, the callback and the failed lookup are checked before another frame runs, so
    // all three must happen inside this call.
    t->FinishNow();
    EXPECT_FLOAT_EQ(X(o), 42);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tween::GetTween(o, TweenType::PositionX), nullptr);
    // The pointer can still be used because no frame has run since the tween finished.
    t->FinishNow();  // already over: nothing more
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(X(o), 42);
    EXPECT_EQ(TweenCount(o), 0u);
}

struct EasingCase {
    TweenStyle style;
    float halfway;
};

class EasingTest : public ::testing::TestWithParam<EasingCase> {};

TEST_P(EasingTest, ProgressAtHalfway) {
    // GetLerpT works from the tween's own fields and the time passed in, so the tween needs no
    // scene or object here.
    Tween t;
    t.tweenStyle = GetParam().style;
    t.startTime = 1000;
    t.duration = 200;
    t.endTime = 1200;
    // Linear progress is (1100 - 1000) / 200 = 0.5. EaseIn cubes it to 0.125, and EaseOut mirrors
    // that as 1 - 0.5 cubed = 0.875.
    EXPECT_FLOAT_EQ(t.GetLerpT(1100), GetParam().halfway);
    EXPECT_FLOAT_EQ(t.GetLerpT(1000), 0.0f);
    EXPECT_FLOAT_EQ(t.GetLerpT(1200), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Styles, EasingTest,
                         ::testing::Values(EasingCase{TweenStyle::Linear, 0.5f}, EasingCase{TweenStyle::EaseIn, 0.125f},
                                           EasingCase{TweenStyle::EaseOut, 0.875f}),
                         [](const ::testing::TestParamInfo<EasingCase>& p) {
                             // A style without a case here falls through to the index below, which
                             // keeps the test name unique.
                             switch (p.param.style) {
                                 case TweenStyle::Linear: return std::string("Linear");
                                 case TweenStyle::EaseIn: return std::string("EaseIn");
                                 case TweenStyle::EaseOut: return std::string("EaseOut");
                             }
                             return std::to_string(p.index);
                         });

TEST_F(TweenTest, EaseOutInTheSceneIsSevenEighthsAtHalfTime) {
    GameObject* o = MakeObject();
    Tween::PositionX(o->transform(), TweenStyle::EaseOut, 0, 80, static_cast<float>(2 * FrameMs()));
    Frames();  // the clock starts: p = 0
    EXPECT_FLOAT_EQ(X(o), 0);
    Frames();  // one frame of two
    // Eased progress is 0.875, and 0.875 * 80 = 70. The tolerance absorbs the rounding of the
    // clock and of the float duration.
    EXPECT_NEAR(X(o), 70, 0.01);
    Frames();
    EXPECT_FLOAT_EQ(X(o), 80);
}

TEST_F(TweenTest, ARunningTweenIsReusedWithNewValuesAndTheOldTimes) {
    GameObject* o = MakeObject();
    Tween* first = Tween::PositionX(o->transform(), TweenStyle::Linear, 0, 100, 1000);
    // The times are set once the clock has started, so frames must run before they are read for
    // comparison.
    Frames(3);
    const double start = first->startTime;
    const double end = first->endTime;

    Tween* second = Tween::PositionX(o->transform(), TweenStyle::EaseIn, 50, 60, 500);
    EXPECT_EQ(second, first);
    EXPECT_EQ(TweenCount(o), 1u);
    EXPECT_EQ(second->startTime, start);
    // The end time is not moved to the start plus 500, although the duration field below does take
    // the new value.
    EXPECT_EQ(second->endTime, end);
    EXPECT_FLOAT_EQ(second->fromValue, 50);
    EXPECT_FLOAT_EQ(second->toValue, 60);
    EXPECT_FLOAT_EQ(second->duration, 500);
    EXPECT_EQ(second->tweenStyle, TweenStyle::EaseIn);
}

TEST_F(TweenTest, TweensOfDifferentTypesRunSideBySide) {
    GameObject* o = MakeObject();
    Tween::PositionX(o->transform(), TweenStyle::Linear, 0, 10, 0);
    Tween::PositionY(o->transform(), TweenStyle::Linear, 0, 20, 0);
    Tween::ScaleX(o->transform(), TweenStyle::Linear, 1, 2, 0);
    Tween::ScaleY(o->transform(), TweenStyle::Linear, 1, 3, 0);
    // The four components exist as soon as the makers return, before a frame has run.
    EXPECT_EQ(TweenCount(o), 4u);
    Frames();
    EXPECT_EQ(o->transform()->position(), glm::vec3(10, 20, 0));
    EXPECT_EQ(o->transform()->localScale(), glm::vec3(2, 3, 1));
}

TEST_F(TweenTest, AFinishedTweensCallbackCanStartANewTweenOfTheSameType) {
    GameObject* o = MakeObject();
    Tween* ended = Tween::PositionX(o->transform(), TweenStyle::Linear, 0, 10, 0);
    Ref<Tween> endedHandle = ended;
    Tween* made = nullptr;
    bool endedWasDestroyed = false;
    // The finished tween is already marked as destroyed here, so the maker passes over it and adds
    // a new component instead of reusing it. Reuse would put the new run on a component about to
    // be removed.
    ended->SetFinishCallback([&](GameObject* obj, const Tween::Bundle&) {
        endedWasDestroyed = ended->isDestroyed;
        made = Tween::PositionX(obj->transform(), TweenStyle::Linear, 10, 30, static_cast<float>(2 * FrameMs()));
    });
    Frames();
    ASSERT_NE(made, nullptr);
    // This compares addresses only; the finished tween must not be dereferenced after its frame.
    EXPECT_NE(made, ended);
    EXPECT_TRUE(endedWasDestroyed) << "a finished tween is marked before its callback runs";
    // The finished component itself is removed at the end of its frame: only a handle may look.
    EXPECT_FALSE(endedHandle);
    // One frame starts the new tween's clock and two more cover its length.
    Frames(3);
    EXPECT_FLOAT_EQ(X(o), 30);
    EXPECT_EQ(TweenCount(o), 0u);
}

TEST_F(TweenTest, ReverseRunsBackAndForthCallingBackAfterEachRun) {
    GameObject* o = MakeObject();
    std::vector<float> atEnds;
    Tween::PositionX(o->transform(), TweenStyle::Linear, 0, 10, static_cast<float>(3 * FrameMs()), false,
                     LoopType::Reverse)
        ->SetFinishCallback([&](GameObject* obj, const Tween::Bundle&) { atEnds.push_back(X(obj)); });
    float lowest = 0, highest = 0;
    // The limit of 40 makes a missing callback fail the count below instead of looping forever.
    for (int i = 0; i < 40 && atEnds.size() < 3; ++i) {
        Frames();
        lowest = std::min(lowest, X(o));
        highest = std::max(highest, X(o));
    }
    ASSERT_EQ(atEnds.size(), 3u);
    EXPECT_FLOAT_EQ(atEnds[0], 10);
    EXPECT_FLOAT_EQ(atEnds[1], 0);
    EXPECT_FLOAT_EQ(atEnds[2], 10);
    // A frame that lands past the end of a run must not carry the value outside 0 to 10.
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 10);
    EXPECT_NE(Tween::GetTween(o, TweenType::PositionX), nullptr);  // loops until removed
}

TEST_F(TweenTest, ResetJumpsBackToTheStartWithoutShowingTheEnd) {
    GameObject* o = MakeObject();
    int runs = 0;
    std::vector<float> seen;
    // Two and a half frames keep the end from falling on a frame: readings go 0, 4, 8, and the
    // next step, at 1.2 of the run, shows the start again rather than 10.
    Tween::PositionX(o->transform(), TweenStyle::Linear, 0, 10, static_cast<float>(2.5 * FrameMs()), false,
                     LoopType::Reset)
        ->SetFinishCallback([&](GameObject* obj, const Tween::Bundle&) {
            ++runs;
            // The jump back to the start comes before the callback, so the callback never sees the
            // end value.
            EXPECT_FLOAT_EQ(X(obj), 0);
        });
    for (int i = 0; i < 12; ++i) {
        Frames();
        seen.push_back(X(o));
    }
    // A run is over by the third step after its start, so twelve frames hold at least three.
    EXPECT_GE(runs, 3);
    for (float v : seen) EXPECT_LT(v, 10);
}

TEST_F(TweenTest, BundleValuesReachTheCallback) {
    GameObject* o = MakeObject();
    std::u16string word;
    int count = 0;
    Tween::ScaleX(o->transform(), TweenStyle::Linear, 1, 0, 0)
        ->SetFinishCallback(
            [&](GameObject*, const Tween::Bundle& bundle) {
                // any_cast needs the exact stored type and throws on another, so the bundle below
                // builds a std::u16string explicitly; a bare literal would be stored as a pointer.
                word = std::any_cast<std::u16string>(bundle.at(0));
                count = std::any_cast<int>(bundle.at(1));
            },
            {std::u16string(u"KEDİ"), 3});
    Frames();
    EXPECT_EQ(word, u"KEDİ");
    EXPECT_EQ(count, 3);
}

TEST_F(TweenTest, GetTweenOnAnAbsentOrDestroyedObjectFindsNothing) {
    EXPECT_EQ(Tween::GetTween(nullptr, TweenType::PositionX), nullptr);
    GameObject* o = MakeObject();
    Tween::PositionX(o->transform(), TweenStyle::Linear, 0, 1, 1000);
    Ref<GameObject> handle(o);
    scene().Destroy(o);
    // The object is marked but not yet removed, so its pointer may still be passed in, and the
    // lookup must already find nothing.
    EXPECT_EQ(Tween::GetTween(o, TweenType::PositionX), nullptr);
    Frames();
    EXPECT_FALSE(handle);
    // The raw pointer is dead after that frame; the handle is used because it can tell that its
    // object has gone.
    EXPECT_EQ(Tween::GetTween(handle.get(), TweenType::PositionX), nullptr);
}

TEST_F(TweenTest, DestroyingTheObjectCallsNoCallback) {
    GameObject* o = MakeObject();
    int calls = 0;
    Tween::PositionX(o->transform(), TweenStyle::Linear, 0, 1, static_cast<float>(2 * FrameMs()))
        ->SetFinishCallback([&](GameObject*, const Tween::Bundle&) { ++calls; });
    Frames();
    scene().Destroy(o);
    // Five frames run well past the time at which the two-frame tween would have called back.
    Frames(5);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, RemoveTweenStopsItAtTheEndOfTheFrame) {
    GameObject* o = MakeObject();
    Tween::PositionX(o->transform(), TweenStyle::Linear, 0, 100, 1000);
    Frames(2);
    Tween::RemoveTween(o, TweenType::PositionX);
    // Removal takes effect when this frame ends, so the resting position is read only after it.
    Frames();
    const float stopped = X(o);
    Frames(5);
    EXPECT_FLOAT_EQ(X(o), stopped);
    EXPECT_EQ(TweenCount(o), 0u);
}

TEST_F(TweenTest, AnInactiveObjectsTweenKeepsItsClockAndEndsOnReactivation) {
    GameObject* o = MakeObject();
    int calls = 0;
    Tween::PositionX(o->transform(), TweenStyle::Linear, 0, 10, static_cast<float>(3 * FrameMs()))
        ->SetFinishCallback([&](GameObject*, const Tween::Bundle&) { ++calls; });
    Frames();
    o->SetActive(false);
    // Ten frames pass while the tween lasts three. Its clock is not paused, so the end is overdue
    // when the object wakes and the next frame finishes it at once.
    Frames(10);
    EXPECT_EQ(calls, 0);
    o->SetActive(true);
    Frames();
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(X(o), 10);
}

TEST_F(TweenTest, PositionWritesLocalAnchoredOrWorldCoordinates) {
    GameObject* parent = MakeObject("Parent");
    // The offset of 100 separates the two modes: local x = 5 would be world x = 105, while world x
    // = 5 is local x = -95.
    parent->transform()->SetPosition({100, 0, 0});
    GameObject* child = scene().CreateObject("Child", parent);
    Tween::PositionX(child->transform(), TweenStyle::Linear, 0, 5, 0, /*transformLocal=*/true);
    GameObject* other = scene().CreateObject("Other", parent);
    Tween::PositionX(other->transform(), TweenStyle::Linear, 0, 5, 0, /*transformLocal=*/false);
    GameObject* canvas = MakeCanvas();
    GameObject* panel = scene().CreateUIObject("Panel", canvas);
    panel->rectTransform()->SetAnchoredPosition({0, 33});
    // The mode is chosen before the first frame, so the tween writes only anchored coordinates.
    // Anchored y = 33 must survive a tween of x.
    Tween::PositionX(panel->rectTransform(), TweenStyle::Linear, 0, -1080, 0)->SetUseAnchoredPosition(true);
    Frames();
    EXPECT_FLOAT_EQ(child->transform()->localPosition().x, 5);
    EXPECT_FLOAT_EQ(other->transform()->position().x, 5);
    EXPECT_EQ(panel->rectTransform()->anchoredPosition(), glm::vec2(-1080, 33));
}

TEST_F(TweenTest, PositionZAndScaleZ) {
    GameObject* o = MakeObject();
    Tween::PositionZ(o->transform(), TweenStyle::Linear, 0, -3, 0);
    Tween::ScaleZ(o->transform(), TweenStyle::Linear, 1, 4, 0);
    Frames();
    EXPECT_FLOAT_EQ(o->transform()->position().z, -3);
    EXPECT_FLOAT_EQ(o->transform()->localScale().z, 4);
}

TEST_F(TweenTest, ColourTweensTintImagesAndTexts) {
    GameObject* canvas = MakeCanvas();
    auto* image = scene().CreateUIObject("Image", canvas)->AddComponent<Image>();
    auto* text = scene().CreateUIObject("Text", canvas)->AddComponent<Text>();
    const Color red{1, 0, 0, 1}, clear{0, 0, 1, 0};
    Tween::Colour(image, TweenStyle::Linear, red, clear, static_cast<float>(2 * FrameMs()));
    Tween::Colour(text, TweenStyle::Linear, clear, red, 0);
    // The second frame is halfway for the image, so red falls from 1 to 0.5 and alpha likewise.
    // The text's zero duration ended a frame earlier.
    Frames(2);
    EXPECT_NEAR(image->color.r, 0.5f, 1e-4);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4);
    EXPECT_EQ(text->color, red);
    Frames();
    // Exact equality holds because the last step writes the target colour itself.
    EXPECT_EQ(image->color, clear);
}

TEST_F(TweenTest, RotationTurnsAboutAFixedPivot) {
    GameObject* o = MakeObject();
    o->transform()->SetPosition({10, 0, 0});
    Tween::RotateAround(o->transform(), TweenStyle::EaseOut, glm::vec3(0, 0, 0), glm::vec3(0, 0, 1), 90,
                        static_cast<float>(4 * FrameMs()));
    // Four frames of turning plus the starting one make five, so six are enough. A quarter turn
    // about Z takes (10, 0, 0) to (0, 10, 0), and easing changes only the way there.
    Frames(6);
    const glm::vec3 p = o->transform()->position();
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, 10, 1e-4);
    const glm::quat expected = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    EXPECT_NEAR(std::abs(glm::dot(o->transform()->rotation(), expected)), 1.0f, 1e-5);
}

TEST_F(TweenTest, RotationFollowsAPivotObjectAboutAnyAxis) {
    GameObject* pivot = MakeObject("Pivot");
    pivot->transform()->SetPosition({0, 5, 0});
    GameObject* o = MakeObject();
    o->transform()->SetPosition({0, 5, 2});
    Tween* t = Tween::RotateAround(o->transform(), TweenStyle::Linear, pivot->transform(), glm::vec3(1, 0, 0), 180,
                                   static_cast<float>(3 * FrameMs()));
    // Passing a transform rather than a point sets this reference, from which the pivot is then
    // taken.
    EXPECT_TRUE(t->pointT);
    Frames(5);
    const glm::vec3 p = o->transform()->position();
    // The object starts 2 along Z from the pivot. Half a turn about X flips that offset to -2 and
    // leaves y at the pivot's 5.
    EXPECT_NEAR(p.y, 5, 1e-4);
    EXPECT_NEAR(p.z, -2, 1e-4);
}

TEST_F(TweenTest, AResetRotationReturnsExactlyToItsStartEachRun) {
    GameObject* o = MakeObject();
    o->transform()->SetPosition({10, 0, 0});
    int runs = 0;
    Tween::RotateAround(o->transform(), TweenStyle::Linear, glm::vec3(0), glm::vec3(0, 0, 1), 90,
                        static_cast<float>(2.5 * FrameMs()), LoopType::Reset)
        ->SetFinishCallback([&](GameObject* obj, const Tween::Bundle&) {
            ++runs;
            // Each run must start from the first placement. Without the return, a second run would
            // begin a quarter turn on, at (0, 10), and the error would grow with each loop.
            EXPECT_NEAR(obj->transform()->position().x, 10, 1e-3);
            EXPECT_NEAR(obj->transform()->position().y, 0, 1e-3);
        });
    Frames(12);
    EXPECT_GE(runs, 3);
}

TEST_F(TweenTest, RotationPointMovesThePivotOfTheRotation) {
    GameObject* o = MakeObject();
    // An angle of 0 leaves the object where it is, so only the pivot changes. Ten frames keep this
    // tween alive while the two-frame one moves its point.
    Tween* rotation = Tween::RotateAround(o->transform(), TweenStyle::Linear, glm::vec3(0), glm::vec3(0, 0, 1), 0,
                                          static_cast<float>(10 * FrameMs()));
    Tween* moving = rotation->TweenRotationPoint(TweenStyle::Linear, glm::vec3(0), glm::vec3(8, 0, 0),
                                                 static_cast<float>(2 * FrameMs()));
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(moving->tweenType, TweenType::RotationPoint);
    Frames(2);
    // The first frame starts the clock and the second is halfway from 0 to 8.
    EXPECT_NEAR(rotation->Point().x, 4, 1e-3);
    Frames();
    EXPECT_FLOAT_EQ(rotation->Point().x, 8);
}

TEST_F(TweenTest, RotationPointOnlyOnARotationTween) {
    GameObject* o = MakeObject();
    Tween* position = Tween::PositionX(o->transform(), TweenStyle::Linear, 0, 1, 100);
    log::Capture capture;
    EXPECT_EQ(position->TweenRotationPoint(TweenStyle::Linear, glm::vec3(0), glm::vec3(1), 100), nullptr);
    EXPECT_TRUE(capture.Contains(log::Level::Warning,
                                 "Cannot set a TweenType.RotationPoint on a Tween that is not a TweenType.Rotation."));
}

TEST_F(TweenTest, ARotationPointWithoutRotationRemovesItself) {
    GameObject* o = MakeObject();
    Tween* rotation = Tween::RotateAround(o->transform(), TweenStyle::Linear, glm::vec3(0), glm::vec3(0, 0, 1), 0,
                                          static_cast<float>(10 * FrameMs()));
    rotation->TweenRotationPoint(TweenStyle::Linear, glm::vec3(0), glm::vec3(1), static_cast<float>(10 * FrameMs()));
    Frames();
    Tween::RemoveTween(o, TweenType::Rotation);
    // Both tweens last ten frames, so neither can have ended by itself this early. The point tween
    // has nothing to act on once the rotation is gone, and the second frame gives it time to
    // notice and be removed.
    Frames(2);
    EXPECT_EQ(Tween::GetTween(o, TweenType::RotationPoint), nullptr);
    EXPECT_EQ(TweenCount(o), 0u);
}

TEST_F(TweenTest, TheClockIsTheEnginesUtcClock) {
    Frames();
    // Tweens therefore follow the fixture's virtual clock and not real time, which is what makes
    // the frame counts in these tests exact.
    EXPECT_EQ(ui::SystemTimeInMilliseconds(engine()), engine().clock().UtcMilliseconds());
    const double before = ui::SystemTimeInMilliseconds(engine());
    Frames();
    // A double holds today's UTC milliseconds (about 1.7e12) to 2^-12 ms, so a
    // difference of two readings is exact only to that step.
    EXPECT_NEAR(ui::SystemTimeInMilliseconds(engine()) - before, FrameMs(), 1e-3);
}

}  // namespace
}  // namespace tilvora
