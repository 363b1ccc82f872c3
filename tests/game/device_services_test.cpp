// The game on device services of another platform: the scene built as the program builds
// it, with the fakes of fake_services.h in place of this machine's stand-ins, played
// through a level; every request reaches the fakes and nothing reaches the stand-ins.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "fake_services.h"
#include "game/game_scene.h"
#include "platform/services/ad_client.h"
#include "platform/services/notification_scheduler.h"
#include "screens/game_scene_fixture.h"
#include "screens/share_card.h"
#include "screens/ui_screen_complete_overlay.h"
#include "screens/ui_screen_game.h"
#include "services/ads_controller.h"

namespace tilvora {
namespace {

class OtherDevice : public test::GameSceneTest {
protected:
    // No --ads: the adverts as content/ads.json has them.
    static constexpr const char* kAdsAsConfigured = "";

    OtherDevice() {
        AdsController::ADD_REQUEST_ATTEMPT = 5;
        network = engine_.scene().CreateObject("FakeAds")->AddComponent<test::FakeAdNetwork>();
        options_.adNetwork = network;
        options_.notifications = notifications;
        options_.links = links;
        options_.clipboard = &clipboard;
        options_.vibration = &vibration;
        options_.storage = &storage;
    }

    // A player one completion short of the rating prompt, with the interstitial due
    // after the next completed level.
    static std::string SaveBeforeTheInterstitial() {
        std::string save = test::RatingSave(18, false, false);
        const std::string counter = "\"LevelsToCompleteBeforeAd\":3";
        save.replace(save.find(counter), counter.size(), "\"LevelsToCompleteBeforeAd\":1");
        return save;
    }

    bool Requested(const std::string& request) const {
        return std::find(network->requests.begin(), network->requests.end(), request) != network->requests.end();
    }

    test::FakeAdNetwork* network = nullptr;
    std::shared_ptr<test::FakeNotifications> notifications = std::make_shared<test::FakeNotifications>();
    std::shared_ptr<test::FakeLinks> links = std::make_shared<test::FakeLinks>();
    test::FakeClipboard clipboard;
    test::FakeVibration vibration;
    test::FakeStorage storage;
};

TEST_F(OtherDevice, StartUpAsksTheGivenServicesAndMakesNoStandIn) {
    Build({}, kAdsAsConfigured);
    EXPECT_EQ(CurrentScreen(), "languages");  // a first start asks for the language
    EXPECT_EQ(network->initializations, 1);
    EXPECT_TRUE(Requested("interstitial tilvora-android/interstitial-0001"));
    EXPECT_TRUE(Requested("rewarded tilvora-android/rewarded-0001"));
    EXPECT_EQ(network->houseHeadline, "TILVORA PRO");
    EXPECT_TRUE(engine_.scene().FindObjectsOfType<AdClient>(true).empty());

    // The seven reminders, once cancelled and scheduled afresh, and no reminder file.
    EXPECT_EQ(notifications->cancels, 1);
    ASSERT_EQ(notifications->pending.size(), 7u);
    EXPECT_EQ(notifications->pending.front().title, "TILVORA");
    EXPECT_EQ(notifications->pending.front().message, "We missed you!");
    EXPECT_EQ(notifications->pending.back().delay, TimeSpan::FromDays(60));
    EXPECT_FALSE(std::filesystem::exists(NotificationScheduler::FileIn(dataDir_)));
    // Nothing worth keeping yet.
    EXPECT_EQ(storage.requests, 0);
}

TEST_F(OtherDevice, AReturningPlayerWithACompletedLevelHasTheStorageKeptAtStart) {
    std::string save = test::RatingSave(1, false, false);
    const std::string none = "\"completedLevels\":[]";
    save.replace(save.find(none), none.size(), "\"completedLevels\":[\"enAnimals_0\"]");
    Build(save, kAdsAsConfigured);
    EXPECT_EQ(gm().CompletedLevels().size(), 1u);
    EXPECT_EQ(storage.requests, 1);
}

TEST_F(OtherDevice, APlayedLevelReachesTheNetworkTheLinksTheMotorAndTheStorage) {
    Build(SaveBeforeTheInterstitial(), kAdsAsConfigured);
    Start("Animals", 0);
    // The game screen's banner, and the rewarded video ready on its button.
    EXPECT_TRUE(std::any_of(network->requests.begin(), network->requests.end(),
                            [](const std::string& r) { return r.rfind("banner ", 0) == 0; }));
    ASSERT_NE(scene_.ads->_rewardedAd, nullptr);
    // Watched to its end it earns a hint, and the next video is asked for.
    const int hints = gm().CurrentHints();
    auto videoRequests = [this] {
        return std::count(network->requests.begin(), network->requests.end(), "rewarded tilvora-android/rewarded-0001");
    };
    const auto videosBefore = videoRequests();
    scene_.ads->ShowRewardedAd();  // the watch button of the no-hints panel
    Frames(2);
    EXPECT_EQ(gm().CurrentHints(), hints + 1);
    EXPECT_GT(videoRequests(), videosBefore);
    ASSERT_NE(scene_.ads->_rewardedAd, nullptr);

    Drag({4, 6, 3});  // CAT
    EXPECT_EQ(vibration.patterns.size(), 1u);
    Seconds(0.5);
    Drag({2, 1, 0});  // DOG
    Seconds(0.5);
    EXPECT_EQ(storage.requests, 0);
    Drag({7, 8, 5});  // COW: the level is complete and the interstitial is due
    Seconds(0.9);
    EXPECT_EQ(storage.requests, 1);
    test::FakeInterstitial* advert = network->ShowingInterstitial();
    ASSERT_NE(advert, nullptr);
    // The completion overlay waits for the advert to close.
    Seconds(3);
    EXPECT_EQ(network->ShowingInterstitial(), advert);
    EXPECT_EQ(gm().ActiveLevelIndex(), 1);
    advert->Close();
    Seconds(1.5);
    EXPECT_GT(std::abs(scene_.completeOverlay->RectT()->anchoredPosition().x), 500.0f);

    // The nineteenth completion asks for a rating; a yes opens the store page through the links given.
    Start("Animals", 1);
    UIScreenGame& game = *scene_.gameScreen;
    ASSERT_TRUE(game.rateGamePanel->activeSelf());
    game.yesToRateGame();
    EXPECT_EQ(links->opened, std::vector<std::string>{"https://example.org/tilvora"});
    EXPECT_TRUE(engine_.application().openedUrls().empty());

    scene_.shareCard->Show("Tilvora daily 2024-01-01: 3 words, 0 hints, streak 1");
    scene_.shareCard->OnShareClicked();
    EXPECT_EQ(clipboard.texts, std::vector<std::string>{"Tilvora daily 2024-01-01: 3 words, 0 hints, streak 1"});
}

}  // namespace
}  // namespace tilvora
