#pragma once
// The game's adverts: banners on the screens that ask for one, an interstitial between
// levels, and a rewarded video that earns a hint. One instance, over the advertising
// network it is given (platform/services/ad_network.h); without one it shows nothing.
//
// Scene set-up (see src/game):
//
//   GameObject* obj = scene.CreateObject("Ads");
//   const AdsConfiguration configuration = AdsConfiguration::Load(engine.resources(), options.ads);
//   auto* network = obj->AddComponent<AdClient>();     // this machine's; a phone brings its own
//   network->settings = configuration.client;
//   auto* ads = obj->AddComponent<AdsController>();
//   ads->network = network;                             // a component of the scene
//   ads->ApplyConfiguration(configuration);
//   ads->rewardedVideoButtonAtGameScreen = watchButton;
//   ads->rewardedVideoButtonImageAtGameScreen = watchButtonImage;
//   ads->rewardedActive = "pill"; ads->rewardedPassive = "pill_grey";
//   watchButton->onClick.AddListener(ads, &AdsController::ShowRewardedAd);
//   ads->onRewardEarned = [gm = Ref<GameManager>(gm)] { if (gm) gm->AddHint(); };
//   gm->adsControllerExists = [] { return AdsController::Exists(); };
//   gm->showInterstitialAd = [](std::function<void()> closed) {
//       return AdsController::Instance()->ShowInterstitialAd(std::move(closed));
//   };
// (The example is compiled by tests/core/header_examples_test.cpp.)
//
// It registers itself as the screens' BannerAds (ui/banner_ads.h) when it wakes, so the
// screen base builds banner strips and asks for banners.
//
// Threads: the network may raise its reports on its own thread; every handler here only
// hands the report over, and the work runs on the main thread in LateUpdate.
//
// Beyond the bare flow: the reward grants one hint through onRewardEarned; an
// interstitial that was shown but fails to open full-screen content runs the closed
// callback of its ShowInterstitialAd call all the same; an interstitial replaced by a
// newer one is released, but never while it is on screen.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ad_client_settings.h"
#include "platform/services/ad_network.h"
#include "ui/banner_ads.h"
#include "ui/singleton_component.h"

namespace tilvora {

class Button;
class Image;
class Resources;

// What content/ads.json configures (and --ads overrides).
struct AdsConfiguration {
    bool enableBannerAds = true;
    std::string androidBannerAdUnitID = "tilvora-android/banner-0001";
    std::string iosBannerAdUnitID = "tilvora-ios/banner-0001";
    bool enableInterstitialAds = true;
    std::string androidInterstitialAdUnitID = "tilvora-android/interstitial-0001";
    std::string iosInterstitialAdUnitID = "tilvora-ios/interstitial-0001";
    std::string androidRewardedAdUnitID = "tilvora-android/rewarded-0001";
    std::string iosRewardedAdUnitID = "tilvora-ios/rewarded-0001";
    // The stand-in network's own settings (AdClient): the scene gives them to it.
    AdClientSettings client;

    // Members of the same names, and "client" with the stand-in's settings. A text that
    // is not JSON (the message says where), or a member of the wrong kind, is logged and
    // the default stays.
    static AdsConfiguration FromJson(std::string_view text);
    // The resource "ads" (content/ads.json), then the --ads text over it (empty: none).
    static AdsConfiguration Load(const Resources& resources, std::string_view adsOption);
    void Apply(const AdsOption& option);
};

class AdsController final : public SingletonComponent<AdsController>, public BannerAds {
    TILVORA_COMPONENT(AdsController)

public:
    using BannerPosition = tilvora::BannerPosition;
    enum class BannerState : std::int32_t { Idle = 0, Loading = 1, Loaded = 2 };

    bool enableBannerAds = true;
    std::string androidBannerAdUnitID;
    std::string iosBannerAdUnitID;
    bool enableInterstitialAds = true;
    std::string androidInterstitialAdUnitID;
    std::string iosInterstitialAdUnitID;
    std::string androidRewardedAdUnitID;
    std::string iosRewardedAdUnitID;
    std::shared_ptr<BannerView> topBanner;
    std::shared_ptr<BannerView> bottomBanner;
    std::shared_ptr<InterstitialAd> interstitial;
    std::shared_ptr<RewardedAd> _rewardedAd;
    BannerState topBannerState = BannerState::Idle;
    BannerState bottomBannerState = BannerState::Idle;
    std::function<void()> interstitialAdClosedCallback;
    Ref<Button> rewardedVideoButtonAtGameScreen;
    Ref<Image> rewardedVideoButtonImageAtGameScreen;
    std::string rewardedActive;   // picture of the button while a rewarded advert is ready
    std::string rewardedPassive;  // and while none is

    // How many more rewarded loads may follow failures to show.
    static inline std::int32_t ADD_REQUEST_ATTEMPT = 5;

    // Runs on the main thread when a rewarded advert grants its reward (the game adds a hint).
    std::function<void()> onRewardEarned;
    // The house adverts' look (colours; the texts follow the selected language), for a
    // network that serves them.
    HouseAdvert houseAdvert;
    // The advertising network: a component of the scene, set before the first frame.
    Ref<AdNetwork> network;

    AdsController();
    AdsController(const AdsController& other);  // configuration only: no adverts, no reports

    // The Android identifiers are the ones requested.
    const std::string& BannderAdUnitId() const { return androidBannerAdUnitID; }
    const std::string& InterstitialAdUnitId() const { return androidInterstitialAdUnitID; }
    const std::string& RewardedAdUnitId() const { return androidRewardedAdUnitID; }
    bool IsBannerAdsEnabled() const override { return enableBannerAds; }
    bool IsInterstitialAdsEnabled() const { return enableInterstitialAds; }

    void ShowBannerAd(BannerPosition bannerPosition) override;
    void HideBannerAd() override;
    // True when an interstitial is now on screen; onAdClosed then runs once it has gone.
    bool ShowInterstitialAd(std::function<void()> onAdClosed);
    void ShowRewardedAd();
    void RequestRewardBasedVideo();
    // The back key while a full-screen advert is up closes it, as its close button does
    // (and as a phone's back key does); true when it did.
    bool OnBackKey();

    // Sets the flags and the identifiers (before the first frame).
    void ApplyConfiguration(const AdsConfiguration& configuration);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    // Gives the network the house advert in the selected language (when it changed).
    void UpdateHouseAdvert();
    void OnDestroy() override;
    void VisitRefs(RefVisitor& v) override {
        v(rewardedVideoButtonAtGameScreen);
        v(rewardedVideoButtonImageAtGameScreen);
        v(network);
    }

    // Reports handed over and not handled yet.
    int pendingReports() const;

private:
    // Reports from the network's thread wait here for the main thread.
    struct Inbox {
        std::mutex mutex;
        std::vector<std::function<void()>> work;
    };
    static void Post(const std::weak_ptr<Inbox>& inbox, std::function<void()> work);
    void RunReports();

    // The network, or nullptr (said once in the log).
    AdNetwork* Network();

    void LoadAd();
    void DestroyAd();
    void RegisterEventHandlers(const std::shared_ptr<RewardedAd>& ad);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoFailedToLoad(const AdError& e);
    void OnRewardedLoadFinished(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error);
    void OnRewardGranted(const Reward& reward);
    void enableRewardedButton();
    void disableRewardedButton();

    void prepareNewInterstitialAd();
    void LoadInterstitialAd();
    void OnInterstitialLoadFinished(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error);
    void RegisterEventHandlersInterstitial(const std::shared_ptr<InterstitialAd>& ad);
    void OnInterstitialGone(const std::shared_ptr<InterstitialAd>& ad);

    void LoadTopBanner();
    void LoadBottomBanner();
    void DestroyBannerAd(const std::shared_ptr<BannerView>& banner);
    AdRequest CreateAdRequest() const { return AdRequest(); }
    void OnTopBannerLoaded();
    void OnTopBannerFailedToLoad(const AdError& error);
    void OnBottomBannerLoaded();
    void OnBottomBannerFailedToLoad(const AdError& error);
    void DestroyAdObjects();

    std::shared_ptr<Inbox> inbox_;
    std::optional<HouseAdvert> givenHouseAdvert_;
    bool saidNoNetwork_ = false;
    // The interstitial on screen (shown and neither closed nor failed yet).
    std::shared_ptr<InterstitialAd> interstitialOnScreen_;
};

}  // namespace tilvora
