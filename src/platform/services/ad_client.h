#pragma once
// The advertising client: a local stand-in for an advertising network's client library.
// It behaves like one (asynchronous loads that fill or fail, banners, full-screen
// adverts the player closes, events and response information) but serves its own
// adverts, drawn as UI objects on a canvas of its own above the game.
//
//   AdClient* client = obj->AddComponent<AdClient>();       // one per scene
//   client->settings = settings;                             // before the first request
//   client->Initialize([](const InitializationStatus&) {});
//   RewardedAd::Load(*client, unitId, AdRequest(),
//       [](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) { ... });
//   ad->OnAdFullScreenContentClosed = [] { ... };
//   if (ad->CanShowAd()) ad->Show([](const Reward& reward) { ... });
//   auto banner = BannerView::Create(*client, unitId, AdSize::SmartBanner(), AdPosition::Top);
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

#include "platform/scene/object.h"
#include "platform/device/ui_types.h"

namespace tilvora {

namespace json {
class Value;
}

struct AdClientSettings {
    bool online = true;          // false: every load fails with a network error
    double fillRate = 1.0;       // 0..1: share of loads that get an advert
    int latencyMs = 300;         // request to load result, game-clock milliseconds
    double openFailRate = 0.0;   // 0..1: share of shows that fail to open full-screen content
    double rewardSeconds = 5.0;  // countdown of a rewarded advert before its reward
    double rewardAmount = 1.0;
    std::string rewardType = "Reward";
    std::int64_t paidValueMicros = 1500;  // what each impression earns, in micros
    std::string currencyCode = "USD";
    // Unset: drawn from the engine's random source, which --seed makes repeatable.
    std::optional<std::uint32_t> seed;
    // false: reports are raised on the main thread during Update (a build without threads).
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    bool serviceThread = false;
#else
    bool serviceThread = true;
#endif

    // Reads the members of the same names from a JSON object ("latencyMs", "fillRate",
    // ...); unknown members and wrong values are logged as warnings and keep the default.
    static AdClientSettings FromJson(const json::Value& object, AdClientSettings defaults);
};

// What `--ads` asks for: "off", "on", or comma-separated items: fill=F, latency=MS,
// openfail=F, reward=SECONDS, seed=N, banners=on|off, interstitials=on|off, network=on|off.
// "off" switches off banners and interstitials and takes the network offline.
struct AdsOption {
    std::optional<bool> banners;
    std::optional<bool> interstitials;
    std::optional<bool> online;
    std::optional<double> fillRate;
    std::optional<int> latencyMs;
    std::optional<double> openFailRate;
    std::optional<double> rewardSeconds;
    std::optional<std::uint32_t> seed;

    // nullopt with a message in `error` when the text does not parse.
    static std::optional<AdsOption> Parse(std::string_view text, std::string* error = nullptr);
    // Empty when the text parses, else the message (a CLI11 check).
    static std::string Check(const std::string& text);
    void ApplyTo(AdClientSettings& settings) const;
};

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
    int height = 0;  // 0: the client's banner height
    static AdSize SmartBanner() { return {}; }
};

enum class AdFormat { Banner, Interstitial, Rewarded };
const char* AdFormatName(AdFormat format);

class AdClient;
class CanvasScaler;

// What interstitial and rewarded adverts share.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    // Raised on the client's service thread; set them on the main thread.
    std::function<void(const AdValue&)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;

    // Loaded, not shown yet, not destroyed, and the client is still there.
    bool CanShowAd() const;
    // Releases the advert: nothing is raised for it afterwards (see the top of the file).
    void Destroy();
    bool destroyed() const { return destroyed_; }
    // On the overlay now.
    bool IsShowing() const;
    std::optional<ResponseInfo> GetResponseInfo() const;
    AdFormat format() const { return format_; }

protected:
    FullScreenAd(AdClient& client, AdFormat format, ResponseInfo info);
    void ShowWith(std::function<void(const Reward&)> onReward);

private:
    friend class AdClient;
    Ref<AdClient> client_;
    AdFormat format_;
    ResponseInfo info_;
    bool used_ = false;
    bool destroyed_ = false;
};

class InterstitialAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
    // The callback is raised on the service thread with the advert or an error.
    static void Load(AdClient& client, const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    void Show();

    InterstitialAd(AdClient& client, ResponseInfo info) : FullScreenAd(client, AdFormat::Interstitial, std::move(info)) {}
};

class RewardedAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
    static void Load(AdClient& client, const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    // The reward callback is raised on the service thread when the countdown ends.
    void Show(std::function<void(const Reward&)> userRewardEarnedCallback);
    Reward GetRewardItem() const { return reward_; }

    RewardedAd(AdClient& client, ResponseInfo info, Reward reward)
        : FullScreenAd(client, AdFormat::Rewarded, std::move(info)), reward_(std::move(reward)) {}

private:
    Reward reward_;
};

class BannerView final : public std::enable_shared_from_this<BannerView> {
    struct Key {};

public:
    static std::shared_ptr<BannerView> Create(AdClient& client, std::string adUnitId, AdSize size, AdPosition position);
    BannerView(Key, AdClient& client, std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    // Raised on the client's service thread.
    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;
    std::function<void(const AdValue&)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    // Removes the strip; a load still under way reports nothing.
    void Destroy();

    bool IsLoaded() const { return loaded_; }
    bool IsVisible() const;
    bool destroyed() const { return destroyed_; }
    AdPosition position() const { return position_; }
    const std::string& adUnitId() const { return adUnitId_; }
    std::optional<ResponseInfo> GetResponseInfo() const;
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

namespace detail {
class AdService;
}

// What a stand-in advert shows: a house advert of the game, in its colours and the
// player's language, set by the game (the defaults are neutral English). The unit id
// is not shown; it stays in the log and on hidden "AdBannerUnit" / "AdFullScreenUnit"
// labels for scripts.
struct HouseAdvert {
    std::string label = "Advertisement";  // the small tag every advert wears
    std::string headline = "Advertisement";
    std::string text;
    std::string button = "Learn more";
    Color ground = Rgba(255, 243, 218);   // banner
    Color ink = Rgba(35, 28, 90);         // letters on the banner and the button
    Color accent = Rgba(255, 176, 32);    // the button, the headline on the full screen
    Color screen = Rgba(30, 26, 85);      // full-screen ground
    Color screenText = Rgba(255, 255, 255);

    bool operator==(const HouseAdvert&) const = default;
};

class AdClient final : public Component {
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

    // Reports the status after the latency.
    void Initialize(std::function<void(const InitializationStatus&)> onInitialized);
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
    void ClickBanner(BannerView& banner);
    GameObject* overlayCanvas() const { return canvas_.get(); }
    // Re-labels the overlay and every banner view that exists.
    void SetHouseAdvert(const HouseAdvert& advert);
    const HouseAdvert& houseAdvert() const { return house_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void VisitRefs(RefVisitor& v) override;

private:
    friend class FullScreenAd;
    friend class InterstitialAd;
    friend class RewardedAd;
    friend class BannerView;

    detail::AdService& Service();
    void EnsureCanvas();
    double NowMs() const;
    // Queues a report: `onMain` runs on the main thread when it is due (false drops it),
    // then `raise` on the service thread.
    void Report(double delayMs, std::function<bool()> onMain, std::function<void()> raise);
    // The outcome of a load request: an error, or nullopt when it fills.
    std::optional<AdError> DecideLoad(const std::string& adUnitId);
    ResponseInfo NewResponse(const std::string& adUnitId, AdFormat format);
    void ShowFullScreen(const std::shared_ptr<FullScreenAd>& ad, std::function<void(const Reward&)> onReward);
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
    std::function<void(const Reward&)> onReward_;
    double countdownLeft_ = 0;
    bool rewardDue_ = false;
    HouseAdvert house_;
};

}  // namespace tilvora
