#pragma once
// The advertising client: the stand-in AdNetwork (ad_network.h) of the desktop and
// browser builds. It behaves like a network's client library (asynchronous loads that
// fill or fail, banners, full-screen adverts the player closes, events and response
// information) but serves its own adverts, drawn as UI objects on a canvas of its own
// above the game.
//
//   AdClient* client = obj->AddComponent<AdClient>();       // one per scene
//   client->settings = settings;                             // before the first request
//   AdNetwork& network = *client;
//   network.Initialize([](const InitializationStatus&) {});
//   RewardedAd::Load(network, unitId, AdRequest(),
//       [](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) { ... });
//   ad->OnAdFullScreenContentClosed = [] { ... };
//   if (ad->CanShowAd()) ad->Show([](const Reward& reward) { ... });
//   auto banner = BannerView::Create(network, unitId, AdSize::SmartBanner(), AdPosition::Top);
//   banner->OnBannerAdLoaded = [] { ... };
//   banner->LoadAd(AdRequest());
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// Threads: like a real network client, every report (the initialisation status, load
// results, full-screen events, rewards) is raised on the client's own service thread,
// never on the main thread, so handlers must hand their work over to the main thread
// (and never wait for it: the main thread waits while they run).
// All operations (requests, show, hide, destroy) are called on the main thread.
//
// Time: a load result arrives `latencyMs` after its request, counted on the game clock
// (the virtual clock in headless runs, so those replay exactly). Each frame the client's
// Update releases the reports that are due, in order, and waits until the service
// thread has raised them. Whether a request fills is drawn from the client's own random
// source (seeded by `seed`, else from the engine's random source), in request order.
//
// Full-screen adverts: one at a time, on an overlay ("AdFullScreen") that blocks the game
// beneath, with "AdCloseButton" and "AdLearnMore". A rewarded advert counts down
// ("AdCountdown", `rewardSeconds` of game time) and then grants its reward; closing it
// earlier grants nothing. Showing raises opened, impression and paid; the close button
// raises closed; an advert that cannot open raises failed instead.
// Destroying an advert that is on screen leaves its overlay up until the player closes
// it, but nothing more is raised for it (a real client drops the events of a released
// advert), so keep an advert until it has closed when its close matters.
//
// Banners ("AdBannerTop", "AdBannerBottom"): a full-width strip of `bannerHeight`
// reference units with the word "Advertisement"; a banner becomes visible once it has
// loaded unless it was hidden, and Show/Hide toggle it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <glm/glm.hpp>

#include "platform/device/ui_types.h"
#include "platform/scene/object.h"
#include "platform/services/ad_client_settings.h"
#include "platform/services/ad_network.h"

namespace tilvora {

class AdClient;
class CanvasScaler;

namespace detail {
class AdService;

// What the stand-in keeps of a full-screen advert it served.
struct LocalAd {
    Ref<AdClient> client;
    AdFormat format = AdFormat::Interstitial;
    ResponseInfo info;
    bool used = false;
    bool destroyed = false;
};
}  // namespace detail

// The stand-in's full-screen adverts: an interstitial or a rewarded one over the state
// they share.
template <typename Interface>
class LocalFullScreenAd : public Interface {
public:
    bool CanShowAd() const override { return local_.client && !local_.used && !local_.destroyed; }
    void Destroy() override { local_.destroyed = true; }
    bool destroyed() const override { return local_.destroyed; }
    bool IsShowing() const override;
    std::optional<ResponseInfo> GetResponseInfo() const override { return local_.info; }
    AdFormat format() const override { return local_.format; }
    detail::LocalAd& local() { return local_; }

protected:
    LocalFullScreenAd(AdClient& client, AdFormat format, ResponseInfo info) : local_{&client, format, std::move(info)} {}
    void ShowWith(std::function<void(const Reward&)> onReward);

    detail::LocalAd local_;
};

class LocalInterstitialAd final : public LocalFullScreenAd<InterstitialAd> {
public:
    LocalInterstitialAd(AdClient& client, ResponseInfo info)
        : LocalFullScreenAd(client, AdFormat::Interstitial, std::move(info)) {}
    void Show() override { ShowWith(nullptr); }
};

class LocalRewardedAd final : public LocalFullScreenAd<RewardedAd> {
public:
    LocalRewardedAd(AdClient& client, ResponseInfo info, Reward reward)
        : LocalFullScreenAd(client, AdFormat::Rewarded, std::move(info)), reward_(std::move(reward)) {}
    // A rewarded advert always counts down, with or without someone to reward.
    void Show(std::function<void(const Reward&)> userRewardEarnedCallback) override;
    Reward GetRewardItem() const { return reward_; }

private:
    Reward reward_;
};

class LocalBannerView final : public BannerView {
    struct Key {};

public:
    static std::shared_ptr<LocalBannerView> Create(AdClient& client, std::string adUnitId, AdSize size, AdPosition position);
    LocalBannerView(Key, AdClient& client, std::string adUnitId, AdSize size, AdPosition position);
    ~LocalBannerView() override;

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    bool IsLoaded() const override { return loaded_; }
    bool IsVisible() const override;
    bool destroyed() const override { return destroyed_; }
    std::optional<ResponseInfo> GetResponseInfo() const override;
    AdPosition position() const { return position_; }
    const std::string& adUnitId() const { return adUnitId_; }
    // The strip on the client's canvas.
    GameObject* view() const { return view_.get(); }

private:
    friend class AdClient;
    void Refresh();

    Ref<AdClient> client_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    Ref<GameObject> view_;
    std::optional<ResponseInfo> info_;
    bool loaded_ = false;
    bool wanted_ = true;   // not hidden
    bool impression_ = false;
    bool destroyed_ = false;
    std::uint64_t loadSerial_ = 0;  // the load whose result counts
};

class AdClient final : public Component, public AdNetwork {
    TILVORA_COMPONENT(AdClient)

public:
    AdClientSettings settings;
    // The overlay canvas: drawn above the game and scaled as the game's canvas is
    // (`followScaler`, else the first other root canvas with a scaler), so a banner of
    // `bannerHeight` covers the strip a screen reserves for it. Banners keep clear of
    // the screen's safe-area insets.
    int sortingOrder = 1000;
    glm::vec2 referenceResolution{1080, 1920};  // without a canvas to follow
    float matchWidthOrHeight = 0.5f;
    float bannerHeight = 130;
    Ref<CanvasScaler> followScaler;
    // Laid over every banner (and taking its presses) while its alpha is above 0: the
    // game dims its banners with the rest of the screen while a dialog is up.
    Color bannerShade{0, 0, 0, 0};

    AdClient();
    AdClient(const AdClient& other);  // a copy takes the settings, not the service
    ~AdClient() override;

    // The network: reports the status after the latency; loads fill or fail after it.
    void Initialize(std::function<void(const InitializationStatus&)> onInitialized) override;
    void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                            InterstitialAd::LoadCallback callback) override;
    void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request, RewardedAd::LoadCallback callback) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size, AdPosition position) override;
    bool OnBackKey() override;
    void SetHouseAdvert(const HouseAdvert& advert) override;
    void ShadeBanners(Color shade) override { bannerShade = shade; }
    bool IsInitialized() const { return initialized_; }

    // The thread reports are raised on (the main thread's id without a service thread).
    std::thread::id reportThreadId() const;
    // Reports requested but not raised yet.
    int pendingReports() const;
    // Releases the due reports now (Update does it every frame).
    void Pump();
    // Stops and joins the service thread; later reports are dropped.
    void Shutdown();

    // The advert on the overlay, or nullptr.
    FullScreenAd* showing() const { return showing_.get(); }
    // The player's buttons on the overlay (scripts and tests can call them too).
    void CloseFullScreen();
    void ClickFullScreen();
    void ClickBanner(LocalBannerView& banner);
    GameObject* overlayCanvas() const { return canvas_.get(); }
    // SetHouseAdvert re-labels the overlay and every banner view that exists.
    const HouseAdvert& houseAdvert() const { return house_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void VisitRefs(RefVisitor& v) override;

private:
    template <typename Interface>
    friend class LocalFullScreenAd;
    friend class LocalRewardedAd;
    friend class LocalBannerView;

    detail::AdService& Service();
    void EnsureCanvas();
    double NowMs() const;
    // Queues a report: `onMain` runs on the main thread when it is due (false drops it),
    // then `raise` on the service thread.
    void Report(double delayMs, std::function<bool()> onMain, std::function<void()> raise);
    // The outcome of a load request: an error, or nullopt when it fills.
    std::optional<AdError> DecideLoad(const std::string& adUnitId);
    ResponseInfo NewResponse(const std::string& adUnitId, AdFormat format);
    void ShowFullScreen(const std::shared_ptr<FullScreenAd>& ad, detail::LocalAd& local,
                        std::function<void(const Reward&)> onReward);
    void RaiseFullScreen(const std::shared_ptr<FullScreenAd>& ad, std::function<void(FullScreenAd&)> raise);
    void BuildOverlay();
    void PaintBanner(GameObject& strip) const;
    void FollowGameCanvas();
    void PlaceBanner(GameObject& strip, AdPosition position) const;
    void ShadeBanner(GameObject& strip);
    void RefreshOverlay();
    GameObject* BuildBannerView(AdPosition position, const std::string& adUnitId);

    std::shared_ptr<detail::AdService> service_;
    bool initialized_ = false;
    std::uint64_t responses_ = 0;
    Ref<GameObject> canvas_;
    Ref<GameObject> overlay_;
    std::shared_ptr<FullScreenAd> showing_;
    detail::LocalAd* showingLocal_ = nullptr;  // of showing_
    std::function<void(const Reward&)> onReward_;
    double countdownLeft_ = 0;
    bool rewardDue_ = false;
    HouseAdvert house_;
};

template <typename Interface>
bool LocalFullScreenAd<Interface>::IsShowing() const {
    return local_.client && local_.client->showing() == this;
}

template <typename Interface>
void LocalFullScreenAd<Interface>::ShowWith(std::function<void(const Reward&)> onReward) {
    AdClient* client = local_.client.get();
    if (!client) return;  // the client is gone: nothing could report anything
    client->ShowFullScreen(this->shared_from_this(), local_, std::move(onReward));
}

}  // namespace tilvora
