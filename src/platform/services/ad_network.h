#pragma once
// What the game asks of an advertising network: banners, interstitials and rewarded
// videos, loaded asynchronously and reported through events. The desktop and browser
// builds serve their own stand-in adverts (AdClient, ad_client.h); a phone build wraps
// its network's client library in another AdNetwork and hands it to the scene.
//
//   network.Initialize([](const InitializationStatus&) {});
//   RewardedAd::Load(network, unitId, AdRequest(),
//       [](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) { ... });
//   ad->OnAdFullScreenContentClosed = [] { ... };
//   if (ad->CanShowAd()) ad->Show([](const Reward& reward) { ... });
//   auto banner = BannerView::Create(network, unitId, AdSize::SmartBanner(), AdPosition::Top);
//   banner->OnBannerAdLoaded = [] { ... };
//   banner->LoadAd(AdRequest());
// (The example is compiled, on the stand-in, by tests/platform/header_examples_test.cpp.)
//
// Threads: every report (load results, full-screen events, rewards) may arrive on a
// thread of the network's own, so handlers hand their work over to the main thread.
// All operations are called on the main thread.
//
// A destroyed advert reports nothing more; keep an advert until it has closed when its
// close matters.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/ui_types.h"

namespace tilvora {

enum class AdErrorCode {
    InternalError = 0,
    InvalidRequest = 1,
    NetworkError = 2,
    NoFill = 3,
    AdNotReady = 4,
    AdAlreadyUsed = 5,
    AnotherAdShowing = 6,
    OpenFailed = 7,
};

struct AdError {
    AdErrorCode code = AdErrorCode::InternalError;
    std::string message;
    std::string domain = "com.tilvora.ads";
    // "Code: 3, Domain: com.tilvora.ads, Message: No fill."
    std::string ToString() const;
};

struct AdValue {
    std::int64_t value = 0;  // micros of the currency
    std::string currencyCode;
};

struct Reward {
    double amount = 0;
    std::string type;
};

struct ResponseInfo {
    std::string responseId;
    std::string adUnitId;
    std::string format;
    std::string adapter = "tilvora.LocalAdapter";
    int latencyMs = 0;
    // "Response ID: ..., Ad unit: ..., Format: ..., Adapter: ..., Latency: 300 ms"
    std::string ToString() const;
};

// The targeting of a request; the game sends an empty one.
struct AdRequest {
    std::string keyword;
};

struct InitializationStatus {
    bool ready = false;
    std::string description;
};

enum class AdPosition { Top, Bottom };

struct AdSize {
    int width = 0;   // 0: the full width of the screen
    int height = 0;  // 0: the network's banner height
    static AdSize SmartBanner() { return {}; }
};

enum class AdFormat { Banner, Interstitial, Rewarded };
const char* AdFormatName(AdFormat format);

// The game's own advert, for a network that serves adverts of the house (the stand-in
// does): the game's colours and texts in the player's language. A network of real
// adverts ignores it.
struct HouseAdvert {
    std::string label = "Advertisement";  // the small tag every advert wears
    std::string headline = "Advertisement";
    std::string text;
    std::string button = "Learn more";
    Color ground = Rgba(255, 243, 218);  // banner
    Color ink = Rgba(35, 28, 90);        // letters on the banner and the button
    Color accent = Rgba(255, 176, 32);   // the button, the headline on the full screen
    Color screen = Rgba(30, 26, 85);     // full-screen ground
    Color screenText = Rgba(255, 255, 255);

    bool operator==(const HouseAdvert&) const = default;
};

class AdNetwork;

// What interstitial and rewarded adverts share.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd() = default;
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    // Raised on the network's thread; set them on the main thread.
    std::function<void(const AdValue&)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;

    // Loaded, not shown yet, not destroyed, and the network is still there.
    virtual bool CanShowAd() const = 0;
    // Releases the advert: nothing is raised for it afterwards.
    virtual void Destroy() = 0;
    virtual bool destroyed() const = 0;
    // On screen now.
    virtual bool IsShowing() const = 0;
    virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;
    virtual AdFormat format() const = 0;
};

class InterstitialAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
    // The callback is raised on the network's thread with the advert or an error.
    static void Load(AdNetwork& network, const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
    static void Load(AdNetwork& network, const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    // The reward callback is raised on the network's thread once the reward is earned.
    virtual void Show(std::function<void(const Reward&)> userRewardEarnedCallback) = 0;
};

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView() = default;
    virtual ~BannerView() = default;
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    static std::shared_ptr<BannerView> Create(AdNetwork& network, std::string adUnitId, AdSize size,
                                              AdPosition position);

    // Raised on the network's thread.
    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;
    std::function<void(const AdValue&)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Removes the banner; a load still under way reports nothing.
    virtual void Destroy() = 0;

    virtual bool IsLoaded() const = 0;
    virtual bool IsVisible() const = 0;
    virtual bool destroyed() const = 0;
    virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Reports the status once the network is ready (or cannot be).
    virtual void Initialize(std::function<void(const InitializationStatus&)> onInitialized) = 0;
    virtual void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                    InterstitialAd::LoadCallback callback) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                                RewardedAd::LoadCallback callback) = 0;
    // Full-width banner (AdSize::SmartBanner) at the top or the bottom of the screen.
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;

    // The back key while a full-screen advert of the network is up: closes it as its
    // close button would; true when it did. A network whose adverts take the key
    // themselves (a phone's) leaves it to them.
    virtual bool OnBackKey() { return false; }
    // The house advert to serve (see HouseAdvert).
    virtual void SetHouseAdvert(const HouseAdvert&) {}
    // Laid over the banners (alpha 0: none) while the game dims its screen for a dialog;
    // banners drawn outside the game's canvas cannot follow and ignore it.
    virtual void ShadeBanners(Color) {}
};

}  // namespace tilvora
