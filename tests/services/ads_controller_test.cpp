/*
 * Runs an AdsController against an AdClient whose latency, fill rate and open-failure rate each
 * test picks, and checks the outcome through the button, the log, the callbacks and the
 * controller's own fields. A test edits configuration first, then calls Launch, which builds the
 * scene and runs the frame that makes the start-up requests; later changes go to
 * Client().settings. Loads, failures and rewards arrive as frames run, so assertions follow a
 * chosen number of Frames. The rewarded attempt counter is static and outlives a controller. The
 * tests at the end read AdsConfiguration alone, without a scene.
 */
#include "services/ads_controller.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "base/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "platform/device/resources.h"
#include "platform/services/ad_client.h"
#include "ui/scene_fixture.h"
#include "ui/ui_screen.h"

namespace tilvora {
namespace {

using State = AdsController::BannerState;

class AdsControllerTest : public test::SceneTest {
protected:
    AdsControllerTest() {
        // The counter is static, so a test that spends it down to 0 would leave the next one
        // unable to load rewarded adverts. Each test therefore starts again from 5.
        AdsController::ADD_REQUEST_ATTEMPT = 5;
        // Short times keep the runs short: a load is back within the ten frames of AwaitLoads, and
        // a one-second video pays out between frame 30 and frame 70.
        configuration.client.latencyMs = 100;
        configuration.client.rewardSeconds = 1.0;
    }

    // The controller with the configuration as it stands, a rewarded-video button, and
    // the first frame run (start-up requests made); without the network, none at all.
    void Launch(bool withNetwork = true) {
        GameObject* canvas = MakeCanvas();
        GameObject* button = scene().CreateUIObject("RewardedVideoButton", canvas);
        buttonImage = button->AddComponent<Image>();
        rewardedButton = button->AddComponent<Button>();
        GameObject* adsObject = scene().CreateObject("Ads");
        // Without a network the client pointer stays null and is handed to the controller as it
        // is, so Client() must not be called in such a test.
        if (withNetwork) {
            client = adsObject->AddComponent<AdClient>();
            client->settings = configuration.client;
        }
        // The network, configuration, button and callback are all assigned between adding the
        // component and running the first frame, because that frame already makes requests and
        // sets the button.
        ads = adsObject->AddComponent<AdsController>();
        ads->network = client;
        ads->ApplyConfiguration(configuration);
        ads->rewardedVideoButtonAtGameScreen = rewardedButton;
        ads->rewardedVideoButtonImageAtGameScreen = buttonImage;
        ads->rewardedActive = "video_on";
        ads->rewardedPassive = "video_off";
        ads->onRewardEarned = [this] {
            ++hints;
            // The thread is noted here, inside the callback, so a test can compare it with its own
            // thread afterwards.
            hintThread = std::this_thread::get_id();
        };
        Frames(1);
    }

    AdClient& Client() { return *client; }
    // Enough frames for a load to come back.
    void AwaitLoads() { Frames(10); }
    // Both the interactable flag and the sprite must agree. ButtonOn and ButtonOff are not
    // opposites: a button with only one of the two updated fails both checks.
    bool ButtonOn() const { return rewardedButton->interactable() && buttonImage->sprite == "video_on"; }
    bool ButtonOff() const { return !rewardedButton->interactable() && buttonImage->sprite == "video_off"; }
    // Counts entries whose whole message equals the text, at any level. The capture lasts for the
    // whole test, so the counts run on across several launches.
    int Count(const char* message) const {
        int n = 0;
        for (const auto& e : logs.Entries())
            if (e.message == message) ++n;
        return n;
    }

    log::Capture logs;
    AdsConfiguration configuration;
    AdsController* ads = nullptr;
    AdClient* client = nullptr;  // the stand-in network
    Button* rewardedButton = nullptr;
    Image* buttonImage = nullptr;
    int hints = 0;
    std::thread::id hintThread;
};

// ---------------------------------------------------------------- start-up

TEST_F(AdsControllerTest, StartRequestsAnInterstitialAndARewardedAdvertAndTheButtonWaitsForIt) {
    Launch();
    EXPECT_TRUE(logs.Contains(log::Level::Information, "Loading interstitial ad."));
    EXPECT_TRUE(logs.Contains(log::Level::Information, "Loading rewarded ad."));
    // One frame is shorter than the latency, so the requests are out but nothing has come back,
    // and the button has to be off.
    EXPECT_TRUE(ButtonOff());
    EXPECT_EQ(BannerAds::Current(), ads);

    AwaitLoads();
    EXPECT_TRUE(ButtonOn());
    // These are assertions rather than expectations because the lines below dereference both
    // adverts.
    ASSERT_NE(ads->interstitial, nullptr);
    ASSERT_NE(ads->_rewardedAd, nullptr);
    EXPECT_TRUE(logs.Contains(log::Level::Information,
                              "Interstitial ad loaded with response : " + ads->interstitial->GetResponseInfo()->ToString()));
    EXPECT_TRUE(logs.Contains(log::Level::Information,
                              "Rewarded ad loaded with response : " + ads->_rewardedAd->GetResponseInfo()->ToString()));
    EXPECT_EQ(ads->interstitial->GetResponseInfo()->adUnitId, configuration.androidInterstitialAdUnitID);
    EXPECT_EQ(ads->_rewardedAd->GetResponseInfo()->adUnitId, ads->RewardedAdUnitId());
}

TEST_F(AdsControllerTest, WithoutANetworkNothingIsShownAndTheLogSaysSoOnce) {
    Launch(false);
    AwaitLoads();
    EXPECT_TRUE(ButtonOff());
    int closed = 0;
    // A show that returns false does not run the closed callback, so the caller has to carry on by
    // itself; closed stays at 0 below.
    EXPECT_FALSE(ads->ShowInterstitialAd([&] { ++closed; }));
    ads->ShowRewardedAd();
    ads->ShowBannerAd(BannerPosition::Top);
    Frames(2);
    EXPECT_FALSE(ads->OnBackKey());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(hints, 0);
    EXPECT_EQ(ads->topBanner, nullptr);
    // Counted over the start-up frame and all three show calls: the first use without a network
    // writes the line and the later ones stay silent.
    int said = 0;
    for (const auto& e : logs.Entries())
        if (e.message.find("No advertising network") != std::string::npos) ++said;
    EXPECT_EQ(said, 1);
}

TEST_F(AdsControllerTest, AFailedFirstRewardedLoadLeavesTheButtonOffForTheRun) {
    // With a fill rate of 0 every load comes back as a failure. It is set before Launch because
    // the first rewarded request goes out in the launch frame.
    configuration.client.fillRate = 0;
    Launch();
    Frames(120);
    EXPECT_TRUE(ButtonOff());
    EXPECT_EQ(ads->_rewardedAd, nullptr);
    EXPECT_TRUE(logs.Contains(log::Level::Error,
                              "Rewarded ad failed to load an ad with error : Code: 3, Domain: com.tilvora.ads, Message: No fill."));
    EXPECT_TRUE(logs.Contains(log::Level::Error,
                              "Interstitial ad failed to load an ad with error : Code: 3, Domain: com.tilvora.ads, Message: No fill."));
    EXPECT_EQ(Count("Loading rewarded ad."), 1);  // no retry
}

// ---------------------------------------------------------------- rewarded video

TEST_F(AdsControllerTest, FiveFailuresToShowStopTheRewardedLoadsAndLeaveTheButtonOff) {
    configuration.client.openFailRate = 1.0;
    Launch();
    // Each failed show takes one off the counter and, while some are left, requests another
    // advert. The counter reads 4, 3, 2, 1, 0 after the five failures, and the loads are the first
    // one plus those after the failures that left 4, 3, 2 and 1, which makes five.
    for (int attempt = 4; attempt >= 0; --attempt) {
        AwaitLoads();
        ASSERT_TRUE(ButtonOn()) << "before failure " << 5 - attempt;
        ads->ShowRewardedAd();
        // One frame is enough for the failure to open to reach the controller, while the
        // replacement is still loading; that is why the button is off here and on again after
        // AwaitLoads.
        Frames(1);
        EXPECT_EQ(AdsController::ADD_REQUEST_ATTEMPT, attempt);
        EXPECT_TRUE(ButtonOff());
    }
    Frames(60);
    EXPECT_TRUE(ButtonOff());
    EXPECT_EQ(Count("Loading rewarded ad."), 5);  // the first and one after each of four failures
    ads->ShowRewardedAd();                        // the counter is spent: nothing more is requested
    Frames(60);
    EXPECT_EQ(Count("Loading rewarded ad."), 5);
    EXPECT_EQ(hints, 0);
}

// Two failed shows bring the counter from 5 to 3. The third advert is then allowed to open, and
// either closing it early or watching it to the reward must bring the counter back to 5, so
// failures only add up when nothing succeeds between them.
TEST_F(AdsControllerTest, ACloseOrARewardBeforeTheFifthFailureSetsTheCounterBackToFive) {
    for (bool watchToTheEnd : {false, true}) {
        SCOPED_TRACE(watchToTheEnd ? "reward" : "close");
        AdsController::ADD_REQUEST_ATTEMPT = 5;
        configuration.client.openFailRate = 1.0;
        Launch();
        for (int i = 0; i < 2; ++i) {
            AwaitLoads();
            ads->ShowRewardedAd();
            Frames(1);
        }
        EXPECT_EQ(AdsController::ADD_REQUEST_ATTEMPT, 3);
        AwaitLoads();
        // Changes the running client, because the configuration was already handed over in Launch.
        // The advert loaded under the old setting now opens.
        Client().settings.openFailRate = 0;
        ads->ShowRewardedAd();
        // 70 frames go past the one-second reward, while 10 stop well short of it, so the first
        // pass ends with a close and no reward.
        Frames(watchToTheEnd ? 70 : 10);
        Client().CloseFullScreen();
        Frames(2);
        EXPECT_EQ(AdsController::ADD_REQUEST_ATTEMPT, 5);
        AwaitLoads();
        EXPECT_TRUE(ButtonOn());
        // The old controller is destroyed and a frame run before the next pass launches another
        // one in the same scene.
        ads->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(AdsControllerTest, TheRewardGrantsOneHintOnTheMainThread) {
    Launch();
    AwaitLoads();
    ASSERT_TRUE(ButtonOn());
    // Goes through the button's click event rather than calling the controller directly, so the
    // wiring used by a real press is covered as well.
    rewardedButton->onClick.AddListener(ads, &AdsController::ShowRewardedAd);
    rewardedButton->Press();
    Frames(30);
    EXPECT_EQ(hints, 0);  // still counting down
    Frames(40);
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(hintThread, std::this_thread::get_id());
    EXPECT_TRUE(logs.Contains(log::Level::Information, "Rewarded ad granted a reward: 1 Reward"));
    EXPECT_TRUE(logs.Contains(log::Level::Information, "Destroying rewarded ad."));
    Client().CloseFullScreen();
    AwaitLoads();
    // Closing after the reward must not grant a second hint; it only leaves the next video loaded
    // and the button on.
    EXPECT_EQ(hints, 1);
    EXPECT_TRUE(ButtonOn());
    EXPECT_EQ(AdsController::ADD_REQUEST_ATTEMPT, 5);
}

TEST_F(AdsControllerTest, ClosingTheVideoEarlyGrantsNoHintAndLoadsTheNextOne) {
    Launch();
    AwaitLoads();
    ads->ShowRewardedAd();
    Frames(10);
    Client().CloseFullScreen();
    // The video was closed after 10 frames. Another 90 would have covered the rest of its
    // one-second countdown, so a reward still pending would show up in hints.
    Frames(90);
    EXPECT_EQ(hints, 0);
    // One load at start-up and one after the close.
    EXPECT_EQ(Count("Loading rewarded ad."), 2);
    EXPECT_TRUE(ButtonOn());
}

TEST_F(AdsControllerTest, TheRewardedEventsAreLogged) {
    Launch();
    AwaitLoads();
    ads->ShowRewardedAd();
    // The events are delivered as frames run, so there are frames after the show and again after
    // the click before the log is read.
    Frames(2);
    Client().ClickFullScreen();
    Frames(2);
    EXPECT_TRUE(logs.Contains(log::Level::Information, "Rewarded ad full screen content opened."));
    EXPECT_TRUE(logs.Contains(log::Level::Information, "Rewarded ad recorded an impression."));
    EXPECT_TRUE(logs.Contains(log::Level::Information, "Rewarded ad paid 1500 USD."));
    EXPECT_TRUE(logs.Contains(log::Level::Information, "Rewarded ad was clicked."));
}

// ---------------------------------------------------------------- interstitial

TEST_F(AdsControllerTest, TheClosedEventRunsTheCallbackOfTheShowThatShowedIt) {
    Launch();
    AwaitLoads();
    int closed = 0;
    ASSERT_TRUE(ads->ShowInterstitialAd([&] { ++closed; }));
    Frames(30);
    EXPECT_EQ(closed, 0);  // the advert is still on screen
    EXPECT_TRUE(logs.Contains(log::Level::Information, "Interstitial ad full screen content opened."));
    // The second request is made by the show itself, while the first advert is still on screen, so
    // that the next one is ready early.
    EXPECT_EQ(Count("Loading interstitial ad."), 2);
    Client().CloseFullScreen();
    Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(logs.Contains(log::Level::Information, "Interstitial ad full screen content closed."));
    EXPECT_TRUE(logs.Contains(log::Level::Information, "Interstitial ad paid 1500 USD."));
    // Further frames, in which the successor also arrives, must not run the callback a second
    // time.
    Frames(30);
    EXPECT_EQ(closed, 1);
}

TEST_F(AdsControllerTest, AnInterstitialThatFailsToOpenStillRunsTheClosedCallback) {
    configuration.client.openFailRate = 1.0;
    Launch();
    AwaitLoads();
    int closed = 0;
    // The show returns true although the advert will not open, since the failure comes later as an
    // event. A caller that waits for the callback would never continue if the failure did not run
    // it too.
    ASSERT_TRUE(ads->ShowInterstitialAd([&] { ++closed; }));
    Frames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(logs.Contains(log::Level::Error,
                              "Interstitial ad failed to open full screen content with error : Code: 7, Domain: "
                              "com.tilvora.ads, Message: The ad could not open full-screen content."));
}

TEST_F(AdsControllerTest, WithoutALoadedInterstitialTheShowFailsAtOnceAndKeepsNoCallback) {
    Launch();
    int closed = 0;
    EXPECT_FALSE(ads->ShowInterstitialAd([&] { ++closed; }));  // still loading
    // The failed show makes a request of its own on top of the one from start-up, even though that
    // one is still loading.
    EXPECT_EQ(Count("Loading interstitial ad."), 2);
    AwaitLoads();
    // Shown without a callback on purpose: had the refused show kept its lambda, closing this
    // advert would run it and closed would become 1.
    ASSERT_TRUE(ads->ShowInterstitialAd(nullptr));
    Client().CloseFullScreen();
    Frames(2);
    EXPECT_EQ(closed, 0);
}

TEST_F(AdsControllerTest, InterstitialsSwitchedOffAreNeverRequested) {
    configuration.enableInterstitialAds = false;
    Launch();
    AwaitLoads();
    int closed = 0;
    // With interstitials switched off, a refused show does not make the request that it makes when
    // they are on, so the log count below stays at 0.
    EXPECT_FALSE(ads->ShowInterstitialAd([&] { ++closed; }));
    Frames(20);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(Count("Loading interstitial ad."), 0);
    EXPECT_EQ(ads->interstitial, nullptr);
    EXPECT_FALSE(ads->IsInterstitialAdsEnabled());
}

TEST_F(AdsControllerTest, AnInterstitialOnScreenIsNotDestroyedWhenItsSuccessorArrives) {
    Launch();
    AwaitLoads();
    // The test's own shared pointer keeps the object alive, so destroyed() can still be asked
    // after the controller has moved on to the next advert.
    std::shared_ptr<InterstitialAd> first = ads->interstitial;
    int closed = 0;
    ASSERT_TRUE(ads->ShowInterstitialAd([&] { ++closed; }));
    AwaitLoads();  // the next one has loaded behind it
    // The controller already holds the successor, yet the first advert must stay intact until it
    // closes, or its closed event and callback would be lost.
    ASSERT_NE(ads->interstitial, first);
    EXPECT_FALSE(first->destroyed());
    EXPECT_TRUE(first->IsShowing());
    Client().CloseFullScreen();
    Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(first->destroyed());  // released once it has gone

    // One that has closed before its successor arrives is released when it is replaced.
    std::shared_ptr<InterstitialAd> second = ads->interstitial;
    ASSERT_TRUE(ads->ShowInterstitialAd(nullptr));
    Client().CloseFullScreen();
    Frames(1);
    EXPECT_FALSE(second->destroyed());  // still the one held
    AwaitLoads();
    EXPECT_NE(ads->interstitial, second);
    EXPECT_TRUE(second->destroyed());
}

TEST_F(AdsControllerTest, ShowingAnInterstitialLeavesTheRewardedButtonAsItWas) {
    for (bool rewardedReady : {true, false}) {
        SCOPED_TRACE(rewardedReady ? "button on" : "button off");
        // With no fill at launch, the rewarded load fails and the button stays off for good, which
        // gives the second pass its starting state.
        configuration.client.fillRate = rewardedReady ? 1.0 : 0.0;
        Launch();
        AwaitLoads();
        // Loads succeed again from here, so the interstitial requested by the show below can
        // arrive. In the second pass that show is refused, as nothing had loaded, but it still
        // makes the request.
        Client().settings.fillRate = 1.0;
        ASSERT_EQ(ButtonOn(), rewardedReady);
        ASSERT_EQ(ButtonOff(), !rewardedReady);
        ads->ShowInterstitialAd(nullptr);
        AwaitLoads();  // the next interstitial has loaded
        EXPECT_EQ(ButtonOn(), rewardedReady);
        EXPECT_EQ(ButtonOff(), !rewardedReady);
        Client().CloseFullScreen();
        AwaitLoads();
        EXPECT_EQ(ButtonOn(), rewardedReady);
        EXPECT_EQ(ButtonOff(), !rewardedReady);
        ads->gameObject()->Destroy();
        Frames(1);
    }
}

// ---------------------------------------------------------------- banners

TEST_F(AdsControllerTest, TwoEarlyRequestsForTheTopBannerMakeOneBannerView) {
    Launch();
    ads->ShowBannerAd(BannerPosition::Top);
    std::shared_ptr<BannerView> view = ads->topBanner;
    // The second request comes while the first is still loading. It must find the Loading state
    // and keep the view instead of making another.
    ads->ShowBannerAd(BannerPosition::Top);
    EXPECT_EQ(ads->topBanner, view);
    EXPECT_EQ(ads->topBannerState, State::Loading);
    AwaitLoads();
    EXPECT_EQ(ads->topBannerState, State::Loaded);
    int strips = 0;
    // Counts the strips on the client's canvas, because a surplus view would not be visible
    // through the controller's single topBanner pointer.
    for (const auto& child : Client().overlayCanvas()->children())
        if (child->name() == "AdBannerTop") ++strips;
    EXPECT_EQ(strips, 1);
    EXPECT_TRUE(view->IsVisible());

    ads->HideBannerAd();
    EXPECT_FALSE(view->IsVisible());
    ads->ShowBannerAd(BannerPosition::Top);  // loaded: shown, not loaded again
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(ads->topBanner, view);
    // The two positions keep separate states, so work on the top banner leaves the bottom one
    // idle.
    EXPECT_EQ(ads->bottomBannerState, State::Idle);
}

TEST_F(AdsControllerTest, AFailedBannerIsIdleAndRequestedAgainByTheNextShow) {
    configuration.client.fillRate = 0;
    Launch();
    ads->ShowBannerAd(BannerPosition::Bottom);
    AwaitLoads();
    EXPECT_EQ(ads->bottomBannerState, State::Idle);
    // After a failure the state is Idle but the view is still held. The next show destroys it and
    // makes a new one, so the old view is kept here to check that.
    std::shared_ptr<BannerView> failed = ads->bottomBanner;
    Client().settings.fillRate = 1;
    ads->ShowBannerAd(BannerPosition::Bottom);
    EXPECT_TRUE(logs.Contains(log::Level::Information, "Destroying banner view."));
    EXPECT_TRUE(failed->destroyed());
    EXPECT_EQ(ads->bottomBannerState, State::Loading);
    AwaitLoads();
    EXPECT_EQ(ads->bottomBannerState, State::Loaded);
    EXPECT_TRUE(ads->bottomBanner->IsVisible());
}

TEST_F(AdsControllerTest, BannersSwitchedOffMakeNoBannerAndNoStrip) {
    configuration.enableBannerAds = false;
    Launch();
    ads->ShowBannerAd(BannerPosition::Top);
    ads->ShowBannerAd(BannerPosition::Bottom);
    ads->HideBannerAd();
    AwaitLoads();
    EXPECT_EQ(ads->topBanner, nullptr);
    EXPECT_EQ(ads->bottomBanner, nullptr);
    EXPECT_EQ(ads->topBannerState, State::Idle);

    // A screen that asks for a banner must not reserve room for it when banners are off, so no
    // placement is made.
    GameObject* screenObject = scene().CreateUIObject("Screen", MakeCanvas("Screens"));
    auto* screen = screenObject->AddComponent<UIScreen>();
    screen->showBannerAd = true;
    screen->Initialize();
    EXPECT_EQ(screen->adPlacement, nullptr);
}

TEST_F(AdsControllerTest, AScreenThatAsksForABannerGetsItsStripAndItsBanner) {
    Launch();
    GameObject* screenObject = scene().CreateUIObject("Screen", MakeCanvas("Screens"));
    auto* screen = screenObject->AddComponent<UIScreen>();
    screen->showBannerAd = true;
    screen->bannerPosition = BannerPosition::Bottom;
    screen->Initialize();
    EXPECT_NE(screen->adPlacement, nullptr);
    // Initialize makes the placement, while the banner itself is requested in OnShowing. Calling
    // OnShowing again with the flag cleared hides the banner.
    screen->OnShowing({});
    EXPECT_EQ(ads->bottomBannerState, State::Loading);
    AwaitLoads();
    EXPECT_TRUE(ads->bottomBanner->IsVisible());
    screen->showBannerAd = false;
    screen->OnShowing({});
    EXPECT_FALSE(ads->bottomBanner->IsVisible());
}

// ---------------------------------------------------------------- configuration

TEST(AdsConfiguration, TheShippedSettingsReadCleanlyAndTheOptionGoesOverThem) {
    const char* source = std::getenv("TILVORA_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "TILVORA_SOURCE_DIR is set by CTest";
    Resources resources(Resources::RootsFor(std::filesystem::path(source) / "content"));
    log::Capture logs;
    AdsConfiguration shipped = AdsConfiguration::Load(resources, "");
    EXPECT_EQ(logs.Count(log::Level::Warning), 0);
    EXPECT_TRUE(shipped.enableBannerAds);
    EXPECT_TRUE(shipped.enableInterstitialAds);
    EXPECT_FALSE(shipped.androidRewardedAdUnitID.empty());

    // The option is applied after the file: "off" turns off both advert kinds and the client,
    // while a list of key=value pairs changes just the values it names.
    AdsConfiguration off = AdsConfiguration::Load(resources, "off");
    EXPECT_FALSE(off.enableBannerAds);
    EXPECT_FALSE(off.enableInterstitialAds);
    EXPECT_FALSE(off.client.online);

    AdsConfiguration tuned = AdsConfiguration::Load(resources, "fill=0.5,latency=300");
    EXPECT_DOUBLE_EQ(tuned.client.fillRate, 0.5);
    EXPECT_EQ(tuned.client.latencyMs, 300);
    EXPECT_TRUE(tuned.enableBannerAds);
}

TEST(AdsConfiguration, ABadFileOrValueIsLoggedAndTheDefaultsStay) {
    log::Capture logs;
    // The text ends in the middle of a value, so nothing can be read from it: one warning, and the
    // defaults remain.
    AdsConfiguration broken = AdsConfiguration::FromJson("{ \"enableBannerAds\": ");
    EXPECT_TRUE(broken.enableBannerAds);
    EXPECT_EQ(logs.Count(log::Level::Warning), 1);

    logs.Clear();
    // A bad value affects its own field alone. "no" is a string where a boolean belongs, so
    // interstitials stay enabled, while the valid values in the same object are still taken.
    AdsConfiguration mixed = AdsConfiguration::FromJson(
        R"({"enableBannerAds": false, "enableInterstitialAds": "no", "androidRewardedAdUnitID": "", "androidBannerAdUnitID": "b-1"})");
    EXPECT_FALSE(mixed.enableBannerAds);
    EXPECT_TRUE(mixed.enableInterstitialAds);
    EXPECT_EQ(mixed.androidRewardedAdUnitID, AdsConfiguration{}.androidRewardedAdUnitID);
    EXPECT_EQ(mixed.androidBannerAdUnitID, "b-1");
    EXPECT_EQ(logs.Count(log::Level::Warning), 2);
}

}  // namespace
}  // namespace tilvora
