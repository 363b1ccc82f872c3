/*
 * Drives a UIScreenController through a scene of seven probe screens and checks which screen is
 * current, where each one stands, what it was told and whether it is drawn. The fixture's
 * constructor builds camera, canvas, controller and screens but calls no Frames(), so a test can
 * still set a stored language, banner flags or an empty screen list before the first frame starts
 * the controller. Probes and the banner fake record the calls they receive, and the tests compare
 * those records and positions before, during and after a slide. The slide lasts a fixed number of
 * frames, so a test can stop in the middle of it.
 */
#include "ui/ui_screen_controller.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/layout_groups.h"
#include "scene_fixture.h"
#include "ui/back_key_cases.h"
#include "ui/camera.h"

namespace tilvora {

// A screen that records what the controller does to it.
class ProbeScreen : public UIScreen, public IInfoMessageScreen, public ILanguageSelectionScreen, public IBackKeyScreen {
    TILVORA_COMPONENT(ProbeScreen)

public:
    // A counter rather than a flag, so that a second Initialize of the same screen would show up;
    // the first-start test expects exactly 1.
    int initialized = 0;
    // Holds the data of each showing in order, empty values included: size() counts the showings
    // and back() is the latest payload.
    std::vector<std::any> showings;
    int infoMessages = 0;
    std::vector<std::string> selectedLanguages;

    void Initialize() override {
        // The base version still runs, so the screen goes through its real set-up and the probe
        // only counts on top of it.
        UIScreen::Initialize();
        ++initialized;
    }
    void OnShowing(const std::any& data) override {
        UIScreen::OnShowing(data);
        showings.push_back(data);
    }
    int hidings = 0;
    // The answer OnBackKey gives. True means the screen has dealt with the key, and the controller
    // then stays on it.
    bool takesBackKey = false;
    int backKeys = 0;

    void OnHiding() override { ++hidings; }
    bool OnBackKey() override {
        // Counted before answering, so a test can tell "asked and declined" from "not asked at
        // all".
        ++backKeys;
        return takesBackKey;
    }
    void ShowInfoMessage() override { ++infoMessages; }
    // The code arrives as a view; emplace_back makes an own string of it, so the record does not
    // depend on the caller's buffer.
    void SelectLanguage(std::string_view code) override { selectedLanguages.emplace_back(code); }
};

// Banner side of an advertising controller, recording the calls.
class FakeBannerAds : public Component, public BannerAds {
    TILVORA_COMPONENT(FakeBannerAds)

public:
    // What the controller is told about banners; a test switches it off before the first frame to
    // see that no strip is built.
    bool enabled = true;
    std::vector<std::string> calls;

    bool IsBannerAdsEnabled() const override { return enabled; }
    // Turns the position into text so that a whole call sequence compares as a list of strings.
    // Any position other than Top is recorded as bottom.
    void ShowBannerAd(BannerPosition p) override { calls.push_back(p == BannerPosition::Top ? "show top" : "show bottom"); }
    void HideBannerAd() override { calls.push_back("hide"); }
};

namespace {

using test::SceneTest;
using C = UIScreenController;

constexpr float kW = 1080;  // the screens' width: the canvas at the reference size
// Length of a slide in frames. Frames(2) or Frames(3) therefore stops in the middle of one, and
// FinishSlide() goes past its end.
constexpr int kSlideFrames = 5;

// Common scene for the tests. Whatever the controller reads at its start, such as the stored
// language, has to be set in the test body before the first Frames() call.
class ScreenControllerTest : public SceneTest {
protected:
    ScreenControllerTest() {
        // The distance a world object slides is taken from the camera's width in world units, so
        // the scene needs one.
        scene().CreateObject("Main Camera")->AddComponent<Camera>();
        canvas_ = MakeCanvas();
        GameObject* holder = scene().CreateObject("Screens");
        controller_ = holder->AddComponent<UIScreenController>();
        // Despite its name this is a duration: five frames' worth of time, so that a slide ends
        // after a known number of frames.
        controller_->animationSpeed = static_cast<float>(kSlideFrames * FrameMs());
        for (std::string_view id : {C::MainScreenId, C::CategoriesScreenId, C::CategoryLevelsScreenId,
                                    C::GameScreenId, C::CompleteScreenId, C::LanguagesScreenId,
                                    C::GeneralInfosScreenId}) {
            GameObject* o = scene().CreateUIObject(std::string(id), canvas_);
            // Each screen fills the canvas, which makes its width kW and gives the parked
            // positions -kW and kW.
            o->rectTransform()->Stretch();
            auto* screen = o->AddComponent<ProbeScreen>();
            screen->id = std::string(id);
            // Keyed by the value of the id constant, while the tests look screens up by literals
            // such as "main". A changed constant thus fails the tests as well.
            screens_[std::string(id)] = screen;
            controller_->uiScreens.emplace_back(screen);
        }
        // The main screen carries a world-space object that slides with it.
        worldThing_ = scene().CreateObject("WorldThing");
        // Height and depth differ from zero so that a slide which touched more than x could be
        // noticed; the first-start test checks that y is still 7.
        worldThing_->transform()->SetPosition({0, 7, 3});
        screens_["main"]->worldObjects.emplace_back(worldThing_);
    }

    // at() throws for an unknown id, so a misspelt one fails the test instead of adding a null
    // entry as operator[] would.
    ProbeScreen* S(const std::string& id) { return screens_.at(id); }
    // Zero is in view, -kW is parked to the left and kW parked to the right.
    float X(const std::string& id) { return S(id)->RectT()->anchoredPosition().x; }
    // The placeholder lets a test compare text without first checking for a null current screen.
    std::string Current() { return controller_->Current() ? controller_->Current()->id : "(none)"; }
    // Two frames more than the slide lasts, which leaves room for its last step and the finish
    // callback.
    void FinishSlide() { Frames(kSlideFrames + 2); }
    // Feeds the key and lets the scene run, so the controller has acted on it by the time this
    // returns. A slide the key starts is still under way then, which BackKeyTest relies on.
    void BackKey() {
        engine().eventSystem().FeedBackKey();
        Frames();
    }

    GameObject* canvas_ = nullptr;
    UIScreenController* controller_ = nullptr;
    std::map<std::string, ProbeScreen*> screens_;
    GameObject* worldThing_ = nullptr;
};

TEST_F(ScreenControllerTest, FirstStartShowsTheLanguageScreenAtOnceAndParksTheRestLeft) {
    Frames();
    EXPECT_EQ(Current(), "languages");
    EXPECT_FLOAT_EQ(X("languages"), 0);
    // A position of 0 could also be the end of a slide. The missing tween shows that the screen
    // was put in place directly.
    EXPECT_EQ(Tween::GetTween(S("languages")->gameObject(), TweenType::PositionX), nullptr);
    for (const auto& [id, screen] : screens_) {
        EXPECT_EQ(screen->initialized, 1) << id;
        // Parked screens stay active; they are out of view through their position and canvas
        // group, not by being switched off.
        EXPECT_TRUE(screen->gameObject()->activeSelf()) << id;
        if (id != "languages") {
            EXPECT_FLOAT_EQ(X(id), -kW) << id;
        }
    }
    EXPECT_FLOAT_EQ(worldThing_->transform()->position().x, -kW);  // WorldWidth of the camera
    EXPECT_FLOAT_EQ(worldThing_->transform()->position().y, 7);
    EXPECT_FALSE(controller_->isAnimating);
    // The language in use as long as none has been stored.
    EXPECT_EQ(SelectedLanguage(), "tr");
}

TEST_F(ScreenControllerTest, AStoredLanguageSelectsItAndStartsOnTheMainScreen) {
    // Stored before the first frame, because the controller reads the preference when it starts.
    engine().preferences().SetString("language", "en");
    Frames();
    EXPECT_EQ(Current(), "main");
    EXPECT_EQ(SelectedLanguage(), "en");
    EXPECT_FLOAT_EQ(X("main"), 0);
    EXPECT_FLOAT_EQ(worldThing_->transform()->position().x, 0);
    EXPECT_FLOAT_EQ(X("languages"), -kW);
    ASSERT_EQ(S("main")->showings.size(), 1u);
    // The controller's own first showing carries no data, so the recorded value is empty.
    EXPECT_FALSE(S("main")->showings[0].has_value());
}

TEST_F(ScreenControllerTest, AStoredLanguageOutsideTheEightIsIgnoredWithAWarning) {
    engine().preferences().SetString("language", "xx");
    // Set up before the first frame, since the warning is logged while the controller starts.
    log::Capture capture;
    Frames();
    EXPECT_EQ(Current(), "languages");
    EXPECT_EQ(SelectedLanguage(), "tr");
    EXPECT_TRUE(capture.Contains(log::Level::Warning,
                                 "[UIScreenController] Ignoring the stored language \"xx\", which is not one of "
                                 "the game's languages."));
    EXPECT_EQ(engine().preferences().GetString("language"), "xx");  // kept until the player chooses
}

TEST_F(ScreenControllerTest, AForwardSlideMovesBothScreensLeft) {
    engine().preferences().SetString("language", "en");
    Frames();
    // Forward is the default direction. The new screen goes from 1080 to 0 while the old one goes
    // from 0 to -1080, so the two stay edge to edge.
    controller_->Show(C::CategoriesScreenId);
    EXPECT_TRUE(controller_->isAnimating);
    EXPECT_FLOAT_EQ(X("categories"), kW);  // placed at once, before any frame
    // Three of five frames: the slide is under way. The checks below use bounds and not exact
    // values, so they hold whatever the easing curve is.
    Frames(3);
    EXPECT_GT(X("categories"), 0);
    EXPECT_LT(X("categories"), kW);
    EXPECT_LT(X("main"), 0);
    EXPECT_GT(X("main"), -kW);
    EXPECT_LT(worldThing_->transform()->position().x, 0);
    FinishSlide();
    EXPECT_FLOAT_EQ(X("categories"), 0);
    EXPECT_FLOAT_EQ(X("main"), -kW);
    EXPECT_FLOAT_EQ(worldThing_->transform()->position().x, -kW);
    EXPECT_FALSE(controller_->isAnimating);
    EXPECT_EQ(Current(), "categories");
}

TEST_F(ScreenControllerTest, ABackwardSlideMovesBothScreensRight) {
    engine().preferences().SetString("language", "en");
    Frames();
    // The mirror image of a forward slide: the new screen goes from -1080 to 0 and main from 0 to
    // 1080, taking its world object along.
    controller_->Show(C::GeneralInfosScreenId, {.fromLeft = true});
    EXPECT_FLOAT_EQ(X("general_info"), -kW);
    FinishSlide();
    EXPECT_FLOAT_EQ(X("general_info"), 0);
    EXPECT_FLOAT_EQ(X("main"), kW);
    EXPECT_FLOAT_EQ(worldThing_->transform()->position().x, 1080);
}

TEST_F(ScreenControllerTest, ASecondShowDuringASlideIsDroppedAndWorksAfterwards) {
    engine().preferences().SetString("language", "en");
    Frames();
    int finished = 0;
    // Options are named, and those left out keep their defaults. C++ demands that the names appear
    // in the order the struct declares them.
    controller_->Show(C::CategoriesScreenId, {.onTweenFinished = [&] { ++finished; }});
    Frames(2);
    controller_->Show(C::GameScreenId);
    BackKey();  // would show "main"
    // The current screen changes when a slide starts, not when it ends, so this is already the new
    // one.
    EXPECT_EQ(Current(), "categories");
    // The dropped request left no trace: the screen was neither placed at the right edge nor told
    // that it is showing.
    EXPECT_FLOAT_EQ(X("game"), -kW);
    EXPECT_TRUE(S("game")->showings.empty());

    FinishSlide();
    EXPECT_EQ(finished, 1);
    controller_->Show(C::GameScreenId);
    EXPECT_EQ(Current(), "game");
    // Exactly one showing means that the earlier request was dropped for good and not queued until
    // the slide ended.
    EXPECT_EQ(S("game")->showings.size(), 1u);
}

TEST_F(ScreenControllerTest, ANonAnimatedShowNeverCallsItsCallback) {
    Frames();
    int finished = 0;
    controller_->Show(C::MainScreenId, {.animate = false, .onTweenFinished = [&] { ++finished; }});
    EXPECT_FALSE(controller_->isAnimating);
    EXPECT_FLOAT_EQ(X("main"), 0);
    EXPECT_FLOAT_EQ(X("languages"), -kW);
    // Twice the length of a slide, so a callback that came late would be caught too.
    Frames(10);
    EXPECT_EQ(finished, 0);
}

TEST_F(ScreenControllerTest, DataReachesOnShowing) {
    engine().preferences().SetString("language", "en");
    Frames();
    // Wrapped in std::string on purpose: a bare literal would be stored as a character pointer,
    // and the any_cast to std::string below would throw.
    controller_->Show(C::CategoryLevelsScreenId, {.animate = false, .data = std::string("Animals")});
    ASSERT_EQ(S("category_levels")->showings.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(S("category_levels")->showings[0]), "Animals");
}

// A level completed after the player left the game screen for the main screen shows
// "main" over itself: it stays in view, refreshed, instead of sliding out of view.
TEST_F(ScreenControllerTest, ShowingTheCurrentScreenRefreshesItInPlace) {
    engine().preferences().SetString("language", "en");
    Frames();
    for (bool animate : {false, true}) {
        controller_->Show(C::MainScreenId, {.fromLeft = true, .animate = animate});
        FinishSlide();
        EXPECT_EQ(Current(), "main") << animate;
        EXPECT_FLOAT_EQ(X("main"), 0) << animate;
        EXPECT_FALSE(controller_->isAnimating) << animate;
    }
    // One showing from the start on the main screen plus one for each pass of the loop.
    EXPECT_EQ(S("main")->showings.size(), 3u);
}

TEST_F(ScreenControllerTest, AnOverlayLeavesTheCurrentScreenAndTheBackKeyActsOnIt) {
    engine().preferences().SetString("language", "en");
    Frames();
    controller_->Show(C::GameScreenId, {.animate = false});
    int overlayIn = 0;
    // An overlay slides in like any other screen, but it does not become the current one and does
    // not push that one out.
    controller_->Show(C::CompleteScreenId, {.overlay = true, .onTweenFinished = [&] { ++overlayIn; }, .data = true});
    EXPECT_EQ(Current(), "game");
    FinishSlide();
    EXPECT_EQ(overlayIn, 1);
    EXPECT_FLOAT_EQ(X("complete"), 0);
    EXPECT_FLOAT_EQ(X("game"), 0);  // untouched beneath
    EXPECT_TRUE(std::any_cast<bool>(S("complete")->showings.back()));

    // The key goes to the game screen although the overlay covers it, and from there it leads to
    // main.
    BackKey();
    EXPECT_EQ(Current(), "main");
}

TEST_F(ScreenControllerTest, HideOverlaySlidesItOutAndRefreshesTheCurrentScreen) {
    engine().preferences().SetString("language", "en");
    Frames();
    controller_->Show(C::GameScreenId, {.animate = false});
    controller_->Show(C::CompleteScreenId, {.animate = false, .overlay = true});
    // Taken once the overlay is up, so the difference measured below comes from HideOverlay alone.
    const std::size_t gameShowings = S("game")->showings.size();
    int out = 0;
    controller_->HideOverlay(C::CompleteScreenId, /*fromLeft=*/true, TweenStyle::EaseIn, [&] { ++out; });
    // Unlike Show, hiding an overlay does not raise isAnimating, even though the overlay has yet
    // to slide out.
    EXPECT_FALSE(controller_->isAnimating);
    // The screen beneath is refreshed at once and with empty data, before the overlay has moved.
    EXPECT_EQ(S("game")->showings.size(), gameShowings + 1);
    EXPECT_FALSE(S("game")->showings.back().has_value());
    FinishSlide();
    EXPECT_EQ(out, 1);
    // With fromLeft set the overlay leaves to the right, from 0 to 1080.
    EXPECT_FLOAT_EQ(X("complete"), kW);
    EXPECT_EQ(Current(), "game");
}

TEST_F(ScreenControllerTest, AnUnknownIdLogsOneErrorAndChangesNothing) {
    engine().preferences().SetString("language", "en");
    Frames();
    log::Capture capture;
    controller_->Show("nowhere");
    EXPECT_EQ(capture.Count(log::Level::Error), 1);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "[UIScreenController] No UIScreen exists with the id nowhere"));
    EXPECT_EQ(Current(), "main");
    EXPECT_FALSE(controller_->isAnimating);
    // The lookup logs an error of its own when it finds nothing, which brings the count to two.
    EXPECT_EQ(controller_->GetScreenInfo("Main"), nullptr);  // case matters
    EXPECT_EQ(capture.Count(log::Level::Error), 2);

    capture.Clear();
    const std::size_t mainShowings = S("main")->showings.size();
    controller_->HideOverlay("nowhere", true, TweenStyle::EaseIn);
    EXPECT_EQ(capture.Count(log::Level::Error), 1);
    EXPECT_EQ(S("main")->showings.size(), mainShowings + 1);  // still refreshed
}

// Each case holds the screen the key is pressed on and the expected result: the id of the next
// screen, or "quit" for a request to end the application.
class BackKeyTest : public ScreenControllerTest, public ::testing::WithParamInterface<test::BackKeyCase> {};

TEST_P(BackKeyTest, ActsOnTheCurrentScreen) {
    engine().preferences().SetString("language", "en");
    Frames();
    // Shown without a slide, because a back key during one would be dropped. In the case of the
    // main screen this merely refreshes it.
    controller_->Show(GetParam().current, {.animate = false});
    ASSERT_EQ(Current(), GetParam().current);
    BackKey();
    if (std::string(GetParam().after) == "quit") {
        EXPECT_TRUE(engine().application().quitRequested());
        // Quitting is only a request to the application; the main screen stays current meanwhile.
        EXPECT_EQ(Current(), "main");
        return;
    }
    EXPECT_FALSE(engine().application().quitRequested());
    EXPECT_EQ(Current(), GetParam().after);
    // A case may name the same screen twice, meaning that the key leaves it where it is; then
    // there is no slide to check.
    if (std::string(GetParam().after) != GetParam().current) {
        // Always the forward direction: the new screen comes in from the right.
        EXPECT_TRUE(controller_->isAnimating);
        EXPECT_GT(X(GetParam().after), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BackKeyTest, ::testing::ValuesIn(test::BackKeyCases()),
                         [](const ::testing::TestParamInfo<test::BackKeyCase>& p) {
                             // GoogleTest wants unique parameter names of letters, digits and
                             // underscores, so no two cases may start from the same screen. For
                             // "main" the name is On_main.
                             return std::string("On_") + p.param.current;
                         });

TEST_F(ScreenControllerTest, ShowingTheCurrentScreenAgainOnlyRefreshesItWhereItStands) {
    engine().preferences().SetString("language", "en");
    Frames();
    // One combination of direction and animation; the name is printed when a check fails.
    struct Case {
        const char* name;
        bool fromLeft;
        bool animate;
    };
    for (const Case& c : {Case{"backward, at once", true, false}, Case{"forward, animated", false, true},
                          Case{"backward, animated", true, true}}) {
        // Read afresh in each pass, since each pass adds a showing.
        const std::size_t showings = S("main")->showings.size();
        int finished = 0;
        controller_->Show(C::MainScreenId, {.fromLeft = c.fromLeft,
                                              .animate = c.animate,
                                              .onTweenFinished = [&] { ++finished; },
                                              .data = std::string("again")});
        FinishSlide();
        EXPECT_EQ(Current(), "main") << c.name;
        EXPECT_FLOAT_EQ(X("main"), 0) << c.name;
        EXPECT_EQ(S("main")->showings.size(), showings + 1) << c.name;
        // The screen never leaves, so it must not be told that it is hiding.
        EXPECT_EQ(S("main")->hidings, 0) << c.name;
        // An animated request calls back even though nothing moves, so a caller waiting for it is
        // not left hanging. Without animation there is no callback, as for any other screen.
        EXPECT_EQ(finished, c.animate ? 1 : 0) << c.name;
        EXPECT_FALSE(controller_->isAnimating) << c.name;
    }
}

TEST_F(ScreenControllerTest, TheLeavingScreenHearsOfItBeforeTheNextOneShows) {
    engine().preferences().SetString("language", "en");
    Frames();
    controller_->Show(C::GameScreenId, {.animate = false});
    EXPECT_EQ(S("main")->hidings, 1);
    const std::size_t before = S("complete")->showings.size();
    controller_->Show(C::CompleteScreenId, {.animate = false, .overlay = true});  // an overlay: game stays
    // The game screen remains current beneath the overlay and therefore hears nothing of a
    // departure.
    EXPECT_EQ(S("game")->hidings, 0);
    EXPECT_EQ(S("complete")->showings.size(), before + 1);
}

// Parked screens stay beside the view at its width and are neither drawn nor pressable,
// whatever happens to the screen's size; the current one and an overlay in place are.
TEST_F(ScreenControllerTest, ScreensOutOfViewAreNeitherDrawnNorPressableAfterAResize) {
    engine().preferences().SetString("language", "en");
    Frames();
    controller_->Show(C::CategoriesScreenId);
    FinishSlide();
    controller_->Show(C::CompleteScreenId, {.animate = false, .overlay = true});
    // A landscape size, a very small portrait one and finally 1080x1920, each applied to the same
    // parked screens.
    for (glm::ivec2 size : {glm::ivec2{1920, 1080}, glm::ivec2{200, 300}, glm::ivec2{1080, 1920}}) {
        engine().SetScreenSize(size.x, size.y);
        Frames(2);
        // Read from the laid-out rectangle, because kW holds only at the reference size.
        const float w = S("main")->RectT()->rect().width;
        ASSERT_GT(w, 0);
        for (const auto& [id, screen] : screens_) {
            const auto* group = screen->GetComponent<CanvasGroup>();
            ASSERT_NE(group, nullptr) << id;
            const bool inView = id == "categories" || id == "complete";
            EXPECT_EQ(group->alpha, inView ? 1.0f : 0.0f) << id << " at " << size.x << "x" << size.y;
            // Checked apart from alpha: a transparent group could still catch presses that are
            // meant for the screen in view.
            EXPECT_EQ(group->blocksRaycasts, inView) << id;
            // A screen may be parked on either side, so only the distance counts here; the side is
            // checked for main after the loop.
            EXPECT_FLOAT_EQ(std::abs(X(id)), inView ? 0 : w) << id << " at " << size.x << "x" << size.y;
        }
    }
    EXPECT_LT(X("main"), 0);  // it left to the left and stays there
    controller_->HideOverlay(C::CompleteScreenId, true, TweenStyle::EaseIn);
    // One frame into the slide the overlay has to be drawn still; it is switched off only when it
    // has arrived outside.
    Frames(1);
    EXPECT_EQ(S("complete")->GetComponent<CanvasGroup>()->alpha, 1.0f) << "drawn while it slides";
    FinishSlide();
    EXPECT_EQ(S("complete")->GetComponent<CanvasGroup>()->alpha, 0.0f);
}

TEST_F(ScreenControllerTest, WhatIsUpAboveTheScreensTakesTheBackKeyFirst) {
    engine().preferences().SetString("language", "en");
    Frames();
    controller_->Show(C::GameScreenId, {.animate = false});
    bool advertUp = true;
    int asked = 0;
    // A handler that returns true uses the key up, and neither the screen's OnBackKey nor the
    // change of screen follows. False passes the key on.
    controller_->backKeyHandlers.push_back([&] {
        ++asked;
        return advertUp;
    });
    BackKey();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(S("game")->backKeys, 0) << "the screen beneath is not asked";
    EXPECT_EQ(Current(), "game");

    // The handler now declines, so the key reaches the screen itself, which takes it and stays.
    advertUp = false;
    S("game")->takesBackKey = true;  // a panel of the screen is up
    BackKey();
    EXPECT_EQ(S("game")->backKeys, 1);
    EXPECT_EQ(Current(), "game");

    // With handler and screen both declining, what remains is the usual way back from the game to
    // main.
    S("game")->takesBackKey = false;
    BackKey();
    EXPECT_EQ(Current(), "main");
}

TEST_F(ScreenControllerTest, AtTheVeryFirstStartTheBackKeyLeavesTheLanguageScreenForMain) {
    Frames();
    ASSERT_EQ(Current(), "languages");
    BackKey();
    EXPECT_EQ(Current(), "main");
}

TEST_F(ScreenControllerTest, TheBackKeyBeforeAnyScreenIsCurrentDoesNothing) {
    // Emptied before the first frame, which leaves the controller nothing to make current.
    controller_->uiScreens.clear();
    log::Capture capture;
    engine().eventSystem().FeedBackKey();
    Frames(2);
    EXPECT_EQ(Current(), "(none)");
    EXPECT_FALSE(engine().application().quitRequested());
}

TEST_F(ScreenControllerTest, RequestsAreForwardedOnlyToTheirScreens) {
    Frames();  // languages is current
    controller_->ShowInfoMessage();
    controller_->selectLanguageButtonClicked("de");
    // The message is meant for the game screen, which is not current, so it is not delivered.
    EXPECT_EQ(S("game")->infoMessages, 0);
    EXPECT_EQ(S("languages")->selectedLanguages, std::vector<std::string>{"de"});

    controller_->Show(C::GameScreenId, {.animate = false});
    controller_->ShowInfoMessage();
    controller_->selectLanguageButtonClicked("fr");
    EXPECT_EQ(S("game")->infoMessages, 1);
    // Still just "de": with the game screen current, the choice of "fr" is not passed to the
    // language screen.
    EXPECT_EQ(S("languages")->selectedLanguages.size(), 1u);
}

TEST_F(ScreenControllerTest, TheControllerIsTheRegisteredInstance) {
    Frames();
    EXPECT_EQ(UIScreenController::Instance(), controller_);
}

// ---------------------------------------------------------------- banner strip

class BannerStripTest : public ScreenControllerTest {
protected:
    // Called before the first frame, so the controller finds the fake when it sets up the screens.
    FakeBannerAds* InstallAds() {
        auto* ads = scene().CreateObject("Ads")->AddComponent<FakeBannerAds>();
        BannerAds::Register(ads);
        return ads;
    }
    // Three children A, B, C under the given screen.
    void AddChildren(ProbeScreen* screen) {
        for (const char* name : {"A", "B", "C"})
            scene().CreateUIObject(name, screen->gameObject())->AddComponent<Image>();
    }
    // Names in child order, which is also the order in which a vertical layout stacks them from
    // the top.
    static std::vector<std::string> Names(GameObject* o) {
        std::vector<std::string> out;
        for (const auto& c : o->children()) out.push_back(c->name());
        return out;
    }
};

TEST_F(BannerStripTest, AtTheBottomTheContentKeepsItsChildrenAboveA130Strip) {
    InstallAds();
    ProbeScreen* main = S("main");
    main->showBannerAd = true;
    main->bannerPosition = BannerPosition::Bottom;
    main->bannerPlacementColor = Color(0.1f, 0.2f, 0.3f, 1);
    AddChildren(main);
    engine().preferences().SetString("language", "en");
    Frames(2);

    // The three children have moved into a content object, and the strip follows it because it
    // belongs at the bottom.
    EXPECT_EQ(Names(main->gameObject()), (std::vector<std::string>{"screen_content", "ad_placement"}));
    GameObject* content = main->gameObject()->FindChild("screen_content");
    EXPECT_EQ(Names(content), (std::vector<std::string>{"A", "B", "C"}));
    ASSERT_TRUE(main->adPlacement);
    EXPECT_EQ(main->adPlacement->GetComponent<Image>()->color, Color(0.1f, 0.2f, 0.3f, 1));
    // The canvas height of 1920 less the 130 of the strip.
    EXPECT_FLOAT_EQ(content->GetComponent<LayoutElement>()->preferredHeight, 1790);
    EXPECT_FLOAT_EQ(main->adPlacement->GetComponent<LayoutElement>()->preferredHeight, 130);

    // Laid out: content on top, the strip along the bottom edge.
    engine().layout().ForceRebuildLayoutImmediate(*main->RectT());
    // The two heights add up to 1920. World y grows upwards, so the strip starts at 0 and the
    // content at 130, right on top of it.
    EXPECT_NEAR(content->rectTransform()->size().y, 1790, 1e-3);
    EXPECT_NEAR(main->adPlacement->rectTransform()->size().y, 130, 1e-3);
    EXPECT_NEAR(main->adPlacement->rectTransform()->WorldRect().y, 0, 1e-3);
    EXPECT_NEAR(content->rectTransform()->WorldRect().y, 130, 1e-3);
}

TEST_F(BannerStripTest, AtTheTopTheStripComesFirst) {
    InstallAds();
    ProbeScreen* game = S("game");
    game->showBannerAd = true;
    game->bannerPosition = BannerPosition::Top;
    AddChildren(game);
    Frames(2);
    // No language is stored, so the game screen has not been shown yet has its strip: strips are
    // built at set-up, not on showing.
    EXPECT_EQ(Names(game->gameObject()), (std::vector<std::string>{"ad_placement", "screen_content"}));
}

TEST_F(BannerStripTest, ShowingAScreenAsksForOrHidesTheBanner) {
    FakeBannerAds* ads = InstallAds();
    S("main")->showBannerAd = true;
    S("main")->bannerPosition = BannerPosition::Top;
    engine().preferences().SetString("language", "en");
    Frames();
    // A single call: parked screens do not ask for a banner, only the one being shown does.
    EXPECT_EQ(ads->calls, std::vector<std::string>{"show top"});
    controller_->Show(C::GameScreenId, {.animate = false});
    // The game screen keeps the default of no banner, so showing it takes away the one main had
    // asked for.
    EXPECT_EQ(ads->calls.back(), "hide");
}

TEST_F(BannerStripTest, BannersSwitchedOffOrNoAdsControllerBuildNothing) {
    FakeBannerAds* ads = InstallAds();
    ads->enabled = false;
    S("main")->showBannerAd = true;
    AddChildren(S("main"));
    Frames();
    EXPECT_EQ(Names(S("main")->gameObject()), (std::vector<std::string>{"A", "B", "C"}));
    // With banners disabled, not even a hide request is sent when a screen shows.
    EXPECT_TRUE(ads->calls.empty());
    EXPECT_FALSE(S("main")->adPlacement);
}

TEST_F(BannerStripTest, WithoutAnyAdsControllerScreensWorkUnchanged) {
    // Registration is static, so clearing it makes the test independent of whatever was registered
    // before.
    BannerAds::Register(nullptr);
    S("main")->showBannerAd = true;
    AddChildren(S("main"));
    engine().preferences().SetString("language", "en");
    Frames();
    EXPECT_EQ(Names(S("main")->gameObject()), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Current(), "main");
}

}  // namespace
}  // namespace tilvora
