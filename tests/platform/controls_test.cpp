/*
 * Plays pointer input and frames against buttons, canvas groups, masks, a scroll view and an
 * animator, and checks tints, clicks and drawn items. Pointer feeds one event and runs a frame, so
 * the result can be checked straight after it. Buttons made by MakeButton share one click counter,
 * which tells whether a press got through to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/log.h"
#include "fixture.h"
#include "platform/scene/animator.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/draw_list.h"
#include "platform/widgets/scroll_rect.h"

namespace tilvora {
namespace {

struct ControlsFixture : testing::EngineFixture, ::testing::Test {
    // A click takes two calls, Down and then Up at the same point.
    void Pointer(PointerPhase phase, glm::vec2 p) {
        engine.eventSystem().FeedPointer(phase, p);
        engine.RunFrame();
    }
    // With the default fade of 0 a new state shows its full colour at once, so tests can compare
    // exact values. Each state has a colour of its own, so the tint tells which state is shown.
    Button* MakeButton(GameObject* parent, Rect r, float fade = 0) {
        GameObject* o = Box("Button", parent, r);
        auto* b = o->AddComponent<Button>();
        b->targetGraphic = o->GetComponent<Image>();
        b->colors.normalColor = Color(1, 1, 1, 1);
        b->colors.highlightedColor = Color(0.9f, 0.9f, 0.9f, 1);
        b->colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
        b->colors.selectedColor = Color(0.8f, 0.8f, 0.8f, 1);
        b->colors.disabledColor = Color(0.3f, 0.3f, 0.3f, 0.5f);
        b->colors.fadeDuration = fade;
        b->onClick.AddListener([this] { ++clicks; });
        return b;
    }
    static Color Tint(Button* b) { return b->targetGraphic->stateTint(); }
    int clicks = 0;
};

// Compares alpha too, with a small tolerance for float arithmetic.
void ExpectColor(Color actual, Color expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "component " << i;
}

TEST_F(ControlsFixture, AButtonShowsItsStateColoursTimesTheMultiplier) {
    Button* b = MakeButton(canvas, {0, 0, 200, 100});
    // The multiplier applies to alpha as well, and nothing is clamped to 1: pressed 0.5 becomes 1
    // with alpha 2, and disabled 0.3 with alpha 0.5 becomes 0.6 with alpha 1.
    b->colors.colorMultiplier = 2;
    engine.RunFrame();
    ExpectColor(Tint(b), Color(2, 2, 2, 2));

    Pointer(PointerPhase::Down, {100, 50});
    EXPECT_EQ(b->currentState(), Selectable::State::Pressed);
    ExpectColor(Tint(b), Color(1, 1, 1, 2));
    Pointer(PointerPhase::Up, {100, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->currentState(), Selectable::State::Selected) << "the click selected it; the lifted finger left it";
    ExpectColor(Tint(b), Color(1.6f, 1.6f, 1.6f, 2));

    // Takes effect without a frame in between.
    b->SetInteractable(false);
    EXPECT_EQ(b->currentState(), Selectable::State::Disabled);
    ExpectColor(Tint(b), Color(0.6f, 0.6f, 0.6f, 1));
}

TEST_F(ControlsFixture, StateColoursFadeOverTheFadeDuration) {
    Button* b = MakeButton(canvas, {0, 0, 200, 100}, 0.1f);
    engine.RunFrame();
    // Fed directly, not through Pointer, which would run a frame of its own and upset the count.
    engine.eventSystem().FeedPointer(PointerPhase::Down, {100, 50});
    engine.RunFrames(4);  // the press, then 3 frames of 1/60 s: half of 0.1 s
    const Color halfway = Tint(b);
    // Only a range is checked, so the test does not depend on the shape of the fade.
    EXPECT_GT(halfway.r, 0.5f);
    EXPECT_LT(halfway.r, 1.0f);
    // Seven steps after the press are about 0.117 s, past the 0.1 s fade.
    engine.RunFrames(4);
    ExpectColor(Tint(b), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(ControlsFixture, ACanvasGroupThatIsNotInteractableDisablesTheButtonsBelowIt) {
    GameObject* panel = Box("Panel", canvas, {0, 0, 400, 400}, false);
    auto* group = panel->AddComponent<CanvasGroup>();
    Button* b = MakeButton(panel, {0, 0, 200, 100});
    engine.RunFrame();
    group->interactable = false;
    // The group is a plain field on another object, so the button's state is read only after a
    // frame.
    engine.RunFrame();
    EXPECT_EQ(b->currentState(), Selectable::State::Disabled);
    Pointer(PointerPhase::Down, {100, 50});
    Pointer(PointerPhase::Up, {100, 50});
    EXPECT_EQ(clicks, 0);
    // No frame is run before the next press, so the press itself must already see the group
    // enabled again.
    group->interactable = true;
    Pointer(PointerPhase::Down, {100, 50});
    Pointer(PointerPhase::Up, {100, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsFixture, AGroupThatDoesNotBlockRaycastsLetsThePointerThrough) {
    MakeButton(canvas, {0, 0, 200, 100});
    GameObject* glass = Box("Glass", canvas, {0, 0, 400, 400});  // on top of the button
    auto* group = glass->AddComponent<CanvasGroup>();
    engine.RunFrame();
    Pointer(PointerPhase::Down, {100, 50});
    Pointer(PointerPhase::Up, {100, 50});
    EXPECT_EQ(clicks, 0) << "the glass covers the button";
    // The glass stays where it is and only stops taking hits, so the pointer reaches the button
    // below it.
    group->blocksRaycasts = false;
    Pointer(PointerPhase::Down, {100, 50});
    Pointer(PointerPhase::Up, {100, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsFixture, AClipMaskHidesItsChildrenFromThePointerOutsideIt) {
    GameObject* view = Box("View", canvas, {0, 0, 300, 300}, false);
    view->AddComponent<RectMask>();
    // The button spans x 200 to 400 and the mask 0 to 300. A press at 350 is on the button but
    // outside the mask, one at 250 is inside both.
    MakeButton(view, {200, 0, 200, 100});  // half inside, half outside the mask
    engine.RunFrame();
    Pointer(PointerPhase::Down, {350, 50});
    Pointer(PointerPhase::Up, {350, 50});
    EXPECT_EQ(clicks, 0);
    Pointer(PointerPhase::Down, {250, 50});
    Pointer(PointerPhase::Up, {250, 50});
    EXPECT_EQ(clicks, 1);
}

// Thirty entries of 100 in a view of 300: those beyond their own height outside the
// view are neither drawn nor hit, the ones in it and next to it are; scrolling brings
// the others in.
TEST_F(ControlsFixture, AScrollViewDrawsAndHitsOnlyTheEntriesNearItsView) {
    GameObject* view = Box("View", canvas, {0, 0, 300, 300}, false);
    view->AddComponent<RectMask>();
    // Entry k starts at 100k - 2700 in the view, so 27 to 29 fill it from 0 to 300. Entry 26
    // touches its edge and 25 lies exactly one height away, which still counts; 24 is further off
    // and is left out.
    GameObject* content = Box("Content", view, {0, -2700, 300, 3000}, false);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content->rectTransform();
    // The index becomes the object's name, which is how the draw list is checked below, order
    // included.
    for (int k = 0; k < 30; ++k) MakeButton(content, {0, 100.0f * k, 300, 100})->gameObject()->SetName(std::to_string(k));
    engine.RunFrame();
    auto drawn = [&] {
        std::vector<std::string> names;
        for (const DrawItem& item : engine.CollectDrawList()) names.push_back(item.graphic->gameObject()->name());
        return names;
    };
    const std::vector<std::string> near = {"25", "26", "27", "28", "29"};
    EXPECT_EQ(drawn(), near);
    // Falls on entry 29, which covers 200 to 300.
    Pointer(PointerPhase::Down, {150, 250});
    Pointer(PointerPhase::Up, {150, 250});
    EXPECT_EQ(clicks, 1);
    // Entry k now starts at 100k: 0 to 2 are in view, and 3 and 4 are the two kept beyond the
    // edge.
    content->rectTransform()->SetAnchoredPosition({0, 0});
    engine.RunFrame();
    const std::vector<std::string> first = {"0", "1", "2", "3", "4"};
    EXPECT_EQ(drawn(), first);
}

TEST_F(ControlsFixture, AnAnimatorPlaysANamedStateOnTheGameClock) {
    GameObject* o = Box("Pulse", canvas, {0, 0, 100, 100});
    auto* anim = o->AddComponent<Animator>();
    std::vector<float> samples;
    // The sampler gets the time as a share of the duration, from 0 to 1, so the scale grows from 1
    // to 2.
    anim->AddState("grow", {.duration = 0.5f, .loop = false, .sample = [&](GameObject& target, float t) {
                                samples.push_back(t);
                                target.transform()->SetLocalScale({1 + t, 1 + t, 1});
                            }});
    std::vector<std::string> finished;
    anim->onStateFinished.AddListener([&](const std::string& name) { finished.push_back(name); });
    engine.RunFrame();

    anim->Play("grow");
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0], 0.0f) << "time 0 is posed at once";
    // 15 frames are 0.25 s, half of the duration.
    engine.RunFrames(15);
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-4f);
    EXPECT_TRUE(anim->isPlaying());
    // 35 frames are about 0.58 s. The last sample must be exactly 1, not the 1.17 that the elapsed
    // time would give.
    engine.RunFrames(20);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(samples.back(), 1.0f) << "a state that does not loop stays posed at its end";
    EXPECT_EQ(o->transform()->localScale(), glm::vec3(2, 2, 1));
    // Reported once, although more frames ran after the end.
    EXPECT_EQ(finished, (std::vector<std::string>{"grow"}));
}

TEST_F(ControlsFixture, ALoopingStateWrapsAndAnUnknownStateChangesNothing) {
    GameObject* o = Box("Spin", canvas, {0, 0, 100, 100});
    auto* anim = o->AddComponent<Animator>();
    float last = -1;
    anim->AddState("spin", {.duration = 0.25f, .loop = true, .sample = [&](GameObject&, float t) { last = t; }});
    engine.RunFrame();
    anim->Play("spin");
    // 20 frames are a third of a second; divided by 0.25 that is 1.33, and the wrapped time is
    // 1/3.
    engine.RunFrames(20);  // 1.33 runs
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_NEAR(last, 1.0f / 3.0f, 1e-3f);

    log::Capture capture;
    anim->Play("jump");
    // A wrong name leaves the running state alone; the warning names the object and the state
    // asked for.
    EXPECT_EQ(anim->currentState(), "spin");
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "[Animator] 'Spin' has no state named \"jump\"."));
}

}  // namespace
}  // namespace tilvora
