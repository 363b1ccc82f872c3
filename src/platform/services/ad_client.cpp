/*
 * Acts as an advert source inside the process: it settles loads by random draw, shows house
 * adverts on a canvas of its own, and answers through handlers. Loads, shows, clicks and rewards
 * end in AdClient::Report, which queues a guard and a handler with a due time. Update pumps that
 * queue: due guards run on the main thread and may refuse, then the accepted handlers run on the
 * service thread (or in place when it is turned off) while the main thread waits. Banners and
 * full-screen adverts share the client's canvas, random source and house texts. After Shutdown a
 * stopped service drops further reports.
 */
#include "platform/services/ad_client.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "base/log.h"
#include "base/text.h"
#include "platform/device/application.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/device/clock.h"
#include "platform/widgets/graphic.h"
#include "platform/device/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/widgets/text.h"

namespace tilvora {

// ---------------------------------------------------------------- the service thread

namespace detail {

// Holds the reports until they are due and raises them on its own thread. The main
// thread hands over one batch at a time and waits for it, so the order of reports and
// frames is fixed while the handlers still run off the main thread.
class AdService {
public:
    explicit AdService(bool threaded, std::uint32_t seed) : random(seed), threaded_(threaded) {}
    ~AdService() { Stop(); }
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    // Queues the report without running it. onMain is asked on the main thread once the job is
    // due, and raise runs only if it agrees. After Stop the report is dropped silently.
    void Add(double due, std::function<bool()> onMain, std::function<void()> raise) {
        if (stopped_) return;
        pending_.push_back({due, nextSeq_++, std::move(onMain), std::move(raise)});
    }

    void Release(double now) {
        // A handler that pumps from the service thread would wait for itself to finish, so such a
        // call returns at once.
        if (stopped_ || (thread_.joinable() && std::this_thread::get_id() == thread_.get_id())) return;
        std::vector<Job> due;
        std::vector<Job> later;
        // The split keeps the order of adding, and pending_ is put back before a guard runs. A
        // guard may therefore queue reports of its own, as a banner's load does through Refresh;
        // they wait for the next Release.
        for (Job& job : pending_) (job.due <= now ? due : later).push_back(std::move(job));
        pending_ = std::move(later);
        if (due.empty()) return;
        // Equal due times keep their order of adding: jobs due at 600, 500 and 500, released at
        // 620, go out as the first 500, the second 500, then 600.
        std::stable_sort(due.begin(), due.end(), [](const Job& a, const Job& b) { return a.due < b.due; });
        std::vector<std::function<void()>> raises;
        // The guards run on the main thread, before the first handler, so they can change the
        // scene. A job with no guard counts as accepted.
        for (Job& job : due)
            if (!job.onMain || job.onMain()) raises.push_back(std::move(job.raise));
        if (raises.empty()) return;
        if (!threaded_) {
            for (const auto& raise : raises) RaiseGuarded(raise);
            return;
        }
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        std::unique_lock lock(mutex_);
        // batch_ points at this method's local vector, which stays alive because the wait below
        // ends only once Run has set done_. done_ has to be false before the wait, or the wait
        // would end at once.
        batch_ = &raises;
        done_ = false;
        cv_.notify_all();
        cv_.wait(lock, [this] { return done_; });
        batch_ = nullptr;
        // The batch (and whatever its handlers captured) is released here, on the main thread.
    }

    // Ends the service and drops the reports still pending. A second call finds no thread to join,
    // so both OnDestroy and the destructors can come here.
    void Stop() {
        {
            // Setting stopped_ under the lock keeps Run from missing it between testing its
            // condition and going to sleep. The lock is given up before the join, because Run
            // needs it to leave its wait.
            std::lock_guard lock(mutex_);
            stopped_ = true;
            cv_.notify_all();
        }
        if (thread_.joinable()) thread_.join();
        pending_.clear();
    }

    int pending() const { return static_cast<int>(pending_.size()); }
    // Gives the caller's own id when no service thread is running, as handlers are then raised in
    // place.
    std::thread::id threadId() const {
        return threaded_ && thread_.joinable() ? thread_.get_id() : std::this_thread::get_id();
    }
    bool threaded() const { return threaded_; }
    bool stopped() const { return stopped_; }

    // Started at construction so the id is known before the first report.
    void StartThread() {
        if (threaded_ && !thread_.joinable() && !stopped_) thread_ = std::thread([this] { Run(); });
    }

    // Shared by the fill and open-failure draws. With a fixed seed, the same calls in the same
    // order give the same outcomes.
    RandomSource random;

private:
    struct Job {
        double due;
        std::uint64_t seq;
        std::function<bool()> onMain;
        std::function<void()> raise;
    };

    // An exception that escaped here would end the program when thrown on the service thread, so
    // it is logged and the rest of the batch still runs.
    static void RaiseGuarded(const std::function<void()>& raise) {
        if (!raise) return;
        try {
            raise();
        } catch (const std::exception& e) {
            log::Error("AdClient", "A report handler failed: {}", e.what());
        } catch (...) {
            log::Error("AdClient", "A report handler failed: unknown exception");
        }
    }

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            // Testing done_ keeps a batch from running twice: batch_ stays set after the handlers
            // finish, until Release wakes up and clears it.
            cv_.wait(lock, [this] { return stopped_ || (batch_ && !done_); });
            // A batch is taken before a stop is looked at, so a Release that is waiting gets its
            // answer before the thread ends.
            if (batch_ && !done_) {
                std::vector<std::function<void()>>* work = batch_;
                lock.unlock();
                // The handlers run without the lock. The vector can still be read, because Release
                // leaves it alone until done_ is set.
                for (const auto& raise : *work) RaiseGuarded(raise);
                lock.lock();
                done_ = true;
                cv_.notify_all();
                continue;
            }
            if (stopped_) return;
        }
    }

    std::vector<Job> pending_;  // main thread only
    std::uint64_t nextSeq_ = 0;
    bool threaded_;
    bool stopped_ = false;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<std::function<void()>>* batch_ = nullptr;
    bool done_ = true;
};

}  // namespace detail

// ---------------------------------------------------------------- full-screen adverts

namespace {

// The path shared by both full-screen loads. The caller has already decided the outcome; only
// making the advert and answering wait for latencyMs. report is called once, before this returns.
template <typename Ad, typename Make>
void LoadFullScreen(AdClient& client, std::optional<AdError> error, std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)> callback,
                    int latencyMs, Make make, std::function<void(double, std::function<bool()>, std::function<void()>)> report) {
    // The guard makes the advert on the main thread and leaves it in this shared holder for the
    // handler on the service thread. After an error the holder stays empty, so the callback gets a
    // null advert together with the error.
    auto holder = std::make_shared<std::shared_ptr<Ad>>();
    Ref<AdClient> ref(&client);
    report(
        latencyMs,
        [holder, error, ref, make] {
            // Once the client is gone the load is dropped, and the callback is not called.
            if (!ref) return false;
            if (!error) *holder = make(*ref);
            return true;
        },
        [holder, error, callback] {
            if (callback) callback(*holder, error);
        });
}

}  // namespace

void AdClient::LoadInterstitialAd(const std::string& adUnitId, const AdRequest&, InterstitialAd::LoadCallback callback) {
    // Success or failure is settled at the call, so switching settings.online during the wait
    // changes nothing. A response number is used up even by a load that fails.
    std::optional<AdError> error = DecideLoad(adUnitId);
    ResponseInfo info = NewResponse(adUnitId, AdFormat::Interstitial);
    LoadFullScreen<InterstitialAd>(
        *this, error, std::move(callback), settings.latencyMs,
        [info](AdClient& c) { return std::make_shared<LocalInterstitialAd>(c, info); },
        [this](double d, std::function<bool()> m, std::function<void()> r) { Report(d, std::move(m), std::move(r)); });
}

void AdClient::LoadRewardedAd(const std::string& adUnitId, const AdRequest&, RewardedAd::LoadCallback callback) {
    std::optional<AdError> error = DecideLoad(adUnitId);
    ResponseInfo info = NewResponse(adUnitId, AdFormat::Rewarded);
    // The reward is copied at the request; later changes to the settings do not alter an advert
    // already asked for.
    Reward reward{settings.rewardAmount, settings.rewardType};
    LoadFullScreen<RewardedAd>(
        *this, error, std::move(callback), settings.latencyMs,
        [info, reward](AdClient& c) { return std::make_shared<LocalRewardedAd>(c, info, reward); },
        [this](double d, std::function<bool()> m, std::function<void()> r) { Report(d, std::move(m), std::move(r)); });
}

void LocalRewardedAd::Show(std::function<void(const Reward&)> userRewardEarnedCallback) {
    // An empty callback is replaced by one that does nothing, because ShowFullScreen takes an
    // empty one to mean there is no reward and would start no countdown.
    ShowWith(userRewardEarnedCallback ? std::move(userRewardEarnedCallback) : [](const Reward&) {});
}

// ---------------------------------------------------------------- banners

std::shared_ptr<LocalBannerView> LocalBannerView::Create(AdClient& client, std::string adUnitId, AdSize size,
                                                         AdPosition position) {
    // The click listener is added here and not in the constructor, since a weak pointer to the
    // banner exists only once make_shared has returned. Being weak, it lets the banner die while
    // its button is still there.
    auto banner = std::make_shared<LocalBannerView>(Key{}, client, std::move(adUnitId), size, position);
    if (GameObject* v = banner->view_.get()) {
        std::weak_ptr<LocalBannerView> weak = banner;
        v->GetComponent<Button>()->onClick.AddListener([weak] {
            auto self = weak.lock();
            if (self && self->client_) self->client_->ClickBanner(*self);
        });
    }
    return banner;
}

LocalBannerView::LocalBannerView(Key, AdClient& client, std::string adUnitId, AdSize size, AdPosition position)
    : client_(&client), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {
    view_ = client.BuildBannerView(position_, adUnitId_);
}

LocalBannerView::~LocalBannerView() { Destroy(); }

void LocalBannerView::LoadAd(const AdRequest&) {
    AdClient* client = client_.get();
    if (!client || destroyed_) return;
    // Numbers the loads so that only the latest one counts. After two quick calls with serials 1
    // and 2, the guard of the first finds loadSerial_ at 2 and drops its report, handler included.
    const std::uint64_t serial = ++loadSerial_;
    std::optional<AdError> error = client->DecideLoad(adUnitId_);
    ResponseInfo info = client->NewResponse(adUnitId_, AdFormat::Banner);
    // shared_from_this needs an owning shared_ptr, which Create provides.
    std::weak_ptr<LocalBannerView> weak = std::static_pointer_cast<LocalBannerView>(shared_from_this());
    client->Report(
        client->settings.latencyMs,
        [weak, serial, error, info] {
            auto self = weak.lock();
            if (!self || self->destroyed_ || self->loadSerial_ != serial) return false;
            // A failed load leaves loaded_ and info_ as they were, so an advert that was already
            // visible stays up.
            if (!error) {
                self->loaded_ = true;
                self->info_ = info;
                self->Refresh();
            }
            return true;
        },
        [weak, error] {
            auto self = weak.lock();
            if (!self) return;
            if (error) {
                if (self->OnBannerAdLoadFailed) self->OnBannerAdLoadFailed(*error);
            } else if (self->OnBannerAdLoaded) {
                self->OnBannerAdLoaded();
            }
        });
}

void LocalBannerView::Show() {
    wanted_ = true;
    Refresh();
}

void LocalBannerView::Hide() {
    wanted_ = false;
    Refresh();
}

// Works once; later calls, such as the destructor's after an explicit Destroy, return early.
// destroyed_ also makes the guards of queued reports refuse.
void LocalBannerView::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (GameObject* v = view_.get()) v->Destroy();
    view_ = nullptr;
}

bool LocalBannerView::IsVisible() const {
    GameObject* v = view_.get();
    return v && v->activeSelf() && !destroyed_;
}

std::optional<ResponseInfo> LocalBannerView::GetResponseInfo() const { return info_; }

// Brings the view in line with the flags: it shows only when an advert is loaded, wanted and not
// destroyed. Show, Hide and a finished load can thus come in either order.
void LocalBannerView::Refresh() {
    GameObject* v = view_.get();
    if (!v) return;
    const bool visible = loaded_ && wanted_ && !destroyed_;
    v->SetActive(visible);
    AdClient* client = client_.get();
    if (!visible || impression_ || !client) return;
    // Set at the first showing, so hiding and showing the banner again does not report another
    // impression or payment.
    impression_ = true;
    std::weak_ptr<LocalBannerView> weak = std::static_pointer_cast<LocalBannerView>(shared_from_this());
    auto alive = [weak] {
        auto self = weak.lock();
        return self && !self->destroyed_;
    };
    const AdValue value{client->settings.paidValueMicros, client->settings.currencyCode};
    // With no delay these two keep their order, impression before payment. When a load's guard
    // leads here they wait for the next Release, so OnBannerAdLoaded comes first.
    client->Report(0, alive, [weak] {
        if (auto self = weak.lock(); self && self->OnAdImpressionRecorded) self->OnAdImpressionRecorded();
    });
    client->Report(0, alive, [weak, value] {
        if (auto self = weak.lock(); self && self->OnAdPaid) self->OnAdPaid(value);
    });
}

// ---------------------------------------------------------------- the client

AdClient::AdClient() = default;

// Copies configuration, not running state. The service, the canvas and the advert on screen start
// empty, so a copy makes its own when it needs them.
AdClient::AdClient(const AdClient& other)
    : Component(other),
      settings(other.settings),
      sortingOrder(other.sortingOrder),
      referenceResolution(other.referenceResolution),
      matchWidthOrHeight(other.matchWidthOrHeight),
      bannerHeight(other.bannerHeight),
      followScaler(other.followScaler) {}

AdClient::~AdClient() { Shutdown(); }

// The thread choice and the seed are read once, when the service is made; later changes to them
// have no effect. Shutdown keeps the stopped service in place, so a late report is dropped instead
// of starting a new thread.
detail::AdService& AdClient::Service() {
    // Made on first use, so the settings given after AddComponent count.
    if (!service_)
        service_ = std::make_shared<detail::AdService>(settings.serviceThread,
                                                       settings.seed ? *settings.seed : Random::source().NextUInt());
    return *service_;
}

void AdClient::Awake() {
    Service().StartThread();
    EnsureCanvas();
    FollowGameCanvas();
}

// Can be called repeatedly, since canvas and overlay are made only when absent. BuildBannerView
// calls it too, so a banner asked for before Awake still has a canvas.
void AdClient::EnsureCanvas() {
    if (!canvas_) {
        GameObject* canvas = scene().CreateUIObject("AdCanvas");
        canvas->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->referenceResolution = referenceResolution;
        scaler->matchWidthOrHeight = matchWidthOrHeight;
        canvas_ = canvas;
    }
    BuildOverlay();
}

void AdClient::OnDestroy() {
    // The service thread is joined first, so no handler is running when the canvas goes.
    Shutdown();
    if (GameObject* c = canvas_.get()) c->Destroy();
}

void AdClient::Shutdown() {
    if (service_) service_->Stop();
}

std::thread::id AdClient::reportThreadId() const {
    return service_ ? service_->threadId() : std::this_thread::get_id();
}

int AdClient::pendingReports() const { return service_ ? service_->pending() : 0; }

// Scene time in milliseconds, so reports follow the scene's clock: at 1.25 s a delay of 500 is due
// at 1750. A client without a game object stays at 0.
double AdClient::NowMs() const { return gameObject() ? scene().clock().time() * 1000.0 : 0.0; }

void AdClient::Report(double delayMs, std::function<bool()> onMain, std::function<void()> raise) {
    // A negative delay counts as 0. Even then the handler is not called from here, but by the next
    // Pump at the earliest.
    Service().Add(NowMs() + std::max(0.0, delayMs), std::move(onMain), std::move(raise));
}

void AdClient::Pump() {
    if (service_) service_->Release(NowMs());
}

void AdClient::Initialize(std::function<void(const InitializationStatus&)> onInitialized) {
    const InitializationStatus status{settings.online,
                                      settings.online ? "tilvora.LocalAdapter: ready" : "tilvora.LocalAdapter: no network connection"};
    Ref<AdClient> self(this);
    Report(
        settings.latencyMs,
        [self, status] {
            if (!self) return false;
            // Set on the main thread before the handler runs, so the handler already sees the
            // result. Offline it becomes false, and the handler is called all the same.
            self->initialized_ = status.ready;
            return true;
        },
        [onInitialized, status] {
            if (onInitialized) onInitialized(status);
        });
}

// The checks come before the draw, so an empty id or a missing connection does not advance the
// random sequence.
std::optional<AdError> AdClient::DecideLoad(const std::string& adUnitId) {
    if (Trim(adUnitId).empty()) return AdError{AdErrorCode::InvalidRequest, "The ad unit ID is empty."};
    if (!settings.online) return AdError{AdErrorCode::NetworkError, "No network connection."};
    const double draw = Service().random.NextUInt() / 4294967296.0;
    // The draw runs from 0 up to but not including 1, so a fillRate of 1 fills and 0 does not.
    // With 0.25, the number 1073741824 gives exactly 0.25 and is no fill. Written with the
    // negation, a rate that is not a number also gives no fill.
    if (!(draw < settings.fillRate)) return AdError{AdErrorCode::NoFill, "No fill."};
    return std::nullopt;
}

ResponseInfo AdClient::NewResponse(const std::string& adUnitId, AdFormat format) {
    ResponseInfo info;
    // Padded to six digits: a count of 7 gives tilvora-000007, and counts past 999999 simply grow
    // longer.
    info.responseId = fmt::format("tilvora-{:06}", ++responses_);
    info.adUnitId = adUnitId;
    info.format = AdFormatName(format);
    info.latencyMs = settings.latencyMs;
    return info;
}

// Holds the advert weakly, so a queued report does not keep it alive. If the advert has been
// released or destroyed by the time the report is due, the report is dropped.
void AdClient::RaiseFullScreen(const std::shared_ptr<FullScreenAd>& ad, std::function<void(FullScreenAd&)> raise) {
    std::weak_ptr<FullScreenAd> weak = ad;
    Report(
        0,
        [weak] {
            auto a = weak.lock();
            return a && !a->destroyed();
        },
        [weak, raise] {
            if (auto a = weak.lock()) raise(*a);
        });
}

void AdClient::ShowFullScreen(const std::shared_ptr<FullScreenAd>& ad, detail::LocalAd& local,
                              std::function<void(const Reward&)> onReward) {
    // Failures go through the queue like other reports, so the caller's Show returns before the
    // handler hears of them. The reference to ad is used only during this call.
    auto fail = [this, &ad](AdErrorCode code, std::string message) {
        AdError error{code, std::move(message)};
        RaiseFullScreen(ad, [error](FullScreenAd& a) {
            if (a.OnAdFullScreenContentFailed) a.OnAdFullScreenContentFailed(error);
        });
    };
    if (local.destroyed) return;  // a released advert reports nothing
    // The order decides the error: an advert shown again while still on screen gets AdAlreadyUsed.
    // One refused because another is showing is not marked used and can be shown later.
    if (local.used) return fail(AdErrorCode::AdAlreadyUsed, "The ad has already been shown.");
    if (showing_) return fail(AdErrorCode::AnotherAdShowing, "Another full-screen ad is already showing.");
    // Marked before the draw, so an advert that fails to open is spent as well.
    local.used = true;
    const double draw = Service().random.NextUInt() / 4294967296.0;
    if (draw < settings.openFailRate)
        return fail(AdErrorCode::OpenFailed, "The ad could not open full-screen content.");

    // showing_ owns the advert while it is on screen. showingLocal_ is a plain pointer to its
    // details, so CloseFullScreen clears both together.
    showing_ = ad;
    showingLocal_ = &local;
    onReward_ = std::move(onReward);
    countdownLeft_ = settings.rewardSeconds;
    // Read from onReward_ after the move. Without a reward callback no countdown runs.
    rewardDue_ = static_cast<bool>(onReward_);
    RefreshOverlay();
    // Opened, impression and paid are queued in this order with no delay, and the service keeps
    // it.
    RaiseFullScreen(ad, [](FullScreenAd& a) {
        if (a.OnAdFullScreenContentOpened) a.OnAdFullScreenContentOpened();
    });
    RaiseFullScreen(ad, [](FullScreenAd& a) {
        if (a.OnAdImpressionRecorded) a.OnAdImpressionRecorded();
    });
    const AdValue value{settings.paidValueMicros, settings.currencyCode};
    RaiseFullScreen(ad, [value](FullScreenAd& a) {
        if (a.OnAdPaid) a.OnAdPaid(value);
    });
}

void AdClient::CloseFullScreen() {
    if (!showing_) return;
    // The state is cleared before the overlay is refreshed, which hides it, and before the report
    // is queued. A closed handler can therefore show the next advert without being told that
    // another is showing. Closing during the countdown gives no reward.
    std::shared_ptr<FullScreenAd> ad = std::move(showing_);
    showing_.reset();
    showingLocal_ = nullptr;
    onReward_ = nullptr;
    rewardDue_ = false;
    RefreshOverlay();
    RaiseFullScreen(ad, [](FullScreenAd& a) {
        if (a.OnAdFullScreenContentClosed) a.OnAdFullScreenContentClosed();
    });
}

std::shared_ptr<BannerView> AdClient::CreateBannerView(const std::string& adUnitId, AdSize size, AdPosition position) {
    return LocalBannerView::Create(*this, adUnitId, size, position);
}

// True tells the caller that the key was used to close an advert; false leaves it to the game.
bool AdClient::OnBackKey() {
    if (!showing_) return false;
    CloseFullScreen();
    return true;
}

void AdClient::ClickFullScreen() {
    if (!showing_) return;
    RaiseFullScreen(showing_, [](FullScreenAd& a) {
        if (a.OnAdClicked) a.OnAdClicked();
    });
}

void AdClient::ClickBanner(LocalBannerView& banner) {
    if (!banner.IsVisible()) return;
    std::weak_ptr<LocalBannerView> weak = std::static_pointer_cast<LocalBannerView>(banner.shared_from_this());
    Report(
        0,
        [weak] {
            auto self = weak.lock();
            return self && !self->destroyed_;
        },
        [weak] {
            if (auto self = weak.lock(); self && self->OnAdClicked) self->OnAdClicked();
        });
}

void AdClient::VisitRefs(RefVisitor& v) { v(followScaler); }

// Runs at Awake and in each Update, so the advert canvas and its banners follow changes in the
// game's scaling and in the screen's safe areas.
void AdClient::FollowGameCanvas() {
    GameObject* canvas = canvas_.get();
    if (!canvas) return;
    if (!followScaler) {
        // Takes the first other root that has both a Canvas and a CanvasScaler, and keeps it until
        // followScaler is empty again. With none found, the advert canvas keeps its own scaling
        // values.
        for (const auto& root : scene().roots()) {
            if (root.get() == canvas || !root->GetComponent<Canvas>()) continue;
            if (auto* scaler = root->GetComponent<CanvasScaler>()) {
                followScaler = scaler;
                break;
            }
        }
    }
    auto* own = canvas->GetComponent<CanvasScaler>();
    if (const CanvasScaler* game = followScaler.get(); game && own) {
        own->uiScaleMode = game->uiScaleMode;
        own->referenceResolution = game->referenceResolution;
        own->matchWidthOrHeight = game->matchWidthOrHeight;
        own->constantScaleFactor = game->constantScaleFactor;
    }
    // Banners are recognised by the names BuildBannerView gives them, so renaming one there would
    // leave it unplaced here.
    for (const auto& child : canvas->children())
        if (child->name() == "AdBannerTop") {
            PlaceBanner(*child, AdPosition::Top);
            ShadeBanner(*child);
        } else if (child->name() == "AdBannerBottom") {
            PlaceBanner(*child, AdPosition::Bottom);
            ShadeBanner(*child);
        }
}

void AdClient::ShadeBanner(GameObject& strip) {
    GameObject* shade = strip.FindChild("AdBannerShade");
    // The shade is made when it first has some opacity; at alpha 0 an existing one is switched off
    // and kept for later.
    if (!shade && bannerShade.a > 0) {
        shade = scene().CreateUIObject("AdBannerShade", &strip);
        shade->rectTransform()->Stretch();
        shade->AddComponent<Image>()->raycastTarget = true;
    }
    if (!shade) return;
    if (auto* image = shade->GetComponent<Image>()) image->color = bannerShade;
    shade->SetActive(bannerShade.a > 0);
}

void AdClient::PlaceBanner(GameObject& strip, AdPosition position) const {
    const Canvas* canvas = canvas_ ? canvas_->GetComponent<Canvas>() : nullptr;
    // A missing canvas or a scale of 0 counts as 1, which keeps the division below defined.
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    const ScreenInfo& screen = scene().application().screen();
    const bool top = position == AdPosition::Top;
    // Safe areas are in pixels and the layout in canvas units: a safeTop of 88 at scale 2 gives
    // 44, and the strip's upper edge sits 44 units below the top.
    const float inset = (top ? screen.safeTop : screen.safeBottom) / scale;
    RectTransform* rt = strip.rectTransform();
    rt->SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
    rt->SetPivot({0.5f, top ? 1.0f : 0.0f});
    rt->SetSizeDelta({0, bannerHeight});
    rt->SetAnchoredPosition({0, top ? -inset : inset});
}

// Pump comes last, so a reward that falls due in this frame is reported in this frame.
void AdClient::Update() {
    FollowGameCanvas();
    if (showing_ && rewardDue_) {
        countdownLeft_ -= scene().clock().deltaTime();
        if (countdownLeft_ <= 0) {
            // Cleared before the report is queued, so the reward is given once.
            rewardDue_ = false;
            auto ad = std::dynamic_pointer_cast<LocalRewardedAd>(showing_);
            const Reward reward = ad ? ad->GetRewardItem() : Reward{settings.rewardAmount, settings.rewardType};
            // The report takes its own copy of the callback, as closing the advert empties
            // onReward_ and could come before the report is raised.
            auto onReward = onReward_;
            std::weak_ptr<FullScreenAd> weak = showing_;
            Report(
                0,
                [weak] {
                    auto a = weak.lock();
                    return a && !a->destroyed();
                },
                [onReward, reward] {
                    if (onReward) onReward(reward);
                });
        }
        RefreshOverlay();
    }
    Pump();
}

// ---------------------------------------------------------------- drawing

namespace {

GameObject* MakeLabel(Scene& scene, GameObject* parent, const char* name, const std::string& text, float size,
                      bool bold, Color color) {
    GameObject* o = scene.CreateUIObject(name, parent);
    auto* label = o->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->bold = bold;
    label->color = color;
    label->alignment = TextAnchor::MiddleCenter;
    // Labels let touches through to the button or strip they lie on.
    label->raycastTarget = false;
    return o;
}

GameObject* MakeButton(Scene& scene, GameObject* parent, const char* name, const std::string& caption, Color fill) {
    GameObject* o = scene.CreateUIObject(name, parent);
    auto* image = o->AddComponent<Image>();
    image->sprite = "pill";
    image->color = fill;
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = image;
    // SetHouseAdvert and PaintBanner look the caption up by the name "Label" and replace this
    // white with the house colour.
    GameObject* label = MakeLabel(scene, o, "Label", caption, 48, true, Rgba(255, 255, 255));
    label->rectTransform()->Stretch();
    return o;
}

}  // namespace

void AdClient::BuildOverlay() {
    if (overlay_ || !canvas_) return;
    Scene& s = scene();
    GameObject* root = s.CreateUIObject("AdFullScreen", canvas_.get());
    root->rectTransform()->Stretch();
    root->AddComponent<Image>();  // opaque, and it takes every touch meant for the game beneath

    // A house advert: the tag, the headline, its line, the button; the unit and the
    // response ids stay on a hidden label.
    GameObject* title = MakeLabel(s, root, "AdFullScreenTitle", house_.label, 40, false, house_.screenText);
    auto* rt = title->rectTransform();
    rt->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rt->SetSizeDelta({700, 90});
    rt->SetAnchoredPosition({0, -130});

    GameObject* headline = MakeLabel(s, root, "AdFullScreenHeadline", house_.headline, 110, true, house_.accent);
    rt = headline->rectTransform();
    rt->SetSizeDelta({960, 160});
    rt->SetAnchoredPosition({0, 330});
    headline->GetComponent<Text>()->bestFit = true;
    headline->GetComponent<Text>()->minFontSize = 48;
    headline->GetComponent<Text>()->wrap = false;

    GameObject* body = MakeLabel(s, root, "AdFullScreenBody", house_.text, 52, true, house_.screenText);
    rt = body->rectTransform();
    rt->SetSizeDelta({900, 300});
    rt->SetAnchoredPosition({0, 90});
    body->GetComponent<Text>()->bestFit = true;
    body->GetComponent<Text>()->minFontSize = 36;

    GameObject* unit = MakeLabel(s, root, "AdFullScreenUnit", "", 34, false, house_.screenText);
    unit->SetActive(false);

    GameObject* countdown = MakeLabel(s, root, "AdCountdown", "", 52, true, house_.accent);
    rt = countdown->rectTransform();
    rt->SetSizeDelta({960, 110});
    rt->SetAnchoredPosition({0, -140});

    GameObject* learn = MakeButton(s, root, "AdLearnMore", house_.button, house_.accent);
    rt = learn->rectTransform();
    rt->SetSizeDelta({560, 150});
    rt->SetAnchoredPosition({0, -380});
    learn->GetComponent<Button>()->onClick.AddListener(this, &AdClient::ClickFullScreen);

    GameObject* close = MakeButton(s, root, "AdCloseButton", "\u2715", Color(1, 1, 1, 0.16f));
    rt = close->rectTransform();
    rt->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rt->SetSizeDelta({130, 130});
    rt->SetAnchoredPosition({-110, -110});
    close->GetComponent<Button>()->onClick.AddListener(this, &AdClient::CloseFullScreen);

    root->SetActive(false);
    // overlay_ has to be set before SetHouseAdvert, which finds the pieces through it and gives
    // the background and captions their colours.
    overlay_ = root;
    SetHouseAdvert(house_);
}

// Can be called before anything is built: the advert is stored, and later overlays and banners are
// made from it. Existing ones are repainted by name, and pieces that are absent are skipped.
void AdClient::SetHouseAdvert(const HouseAdvert& advert) {
    house_ = advert;
    // A null text or colour leaves that part alone. The countdown uses this, as its words belong
    // to RefreshOverlay.
    auto set = [](GameObject* parent, std::string_view name, const std::string* text, const Color* colour) {
        GameObject* o = parent ? parent->FindChild(std::string(name)) : nullptr;
        Text* label = o ? o->GetComponent<Text>() : nullptr;
        if (!label) return;
        if (text) label->text = *text;
        if (colour) label->color = *colour;
    };
    if (GameObject* root = overlay_.get()) {
        if (auto* back = root->GetComponent<Image>()) back->color = house_.screen;
        set(root, "AdFullScreenTitle", &house_.label, &house_.screenText);
        set(root, "AdFullScreenHeadline", &house_.headline, &house_.accent);
        set(root, "AdFullScreenBody", &house_.text, &house_.screenText);
        set(root, "AdCountdown", nullptr, &house_.accent);
        if (GameObject* learn = root->FindChild("AdLearnMore")) {
            if (auto* image = learn->GetComponent<Image>()) image->color = house_.accent;
            set(learn, "Label", &house_.button, &house_.ink);
        }
        if (GameObject* close = root->FindChild("AdCloseButton")) set(close, "Label", nullptr, &house_.screenText);
    }
    if (GameObject* canvas = canvas_.get())
        for (const auto& child : canvas->children())
            if (child->name() == "AdBannerTop" || child->name() == "AdBannerBottom") PaintBanner(*child);
}

// Repaints the house texts and colours but not the hidden unit label, which keeps the banner's own
// ad unit id.
void AdClient::PaintBanner(GameObject& strip) const {
    if (auto* image = strip.GetComponent<Image>()) image->color = house_.ground;
    auto set = [&](std::string_view name, const std::string& text, Color colour) {
        GameObject* o = strip.FindInChildren(std::string(name));
        if (Text* label = o ? o->GetComponent<Text>() : nullptr) {
            label->text = text;
            label->color = colour;
        }
    };
    set("AdBannerText", house_.label, house_.ink);
    set("AdBannerHeadline", house_.headline, house_.ink);
    set("AdBannerLine", house_.text, house_.ink);
    if (GameObject* button = strip.FindInChildren("AdBannerButton")) {
        if (auto* image = button->GetComponent<Image>()) image->color = house_.accent;
        GameObject* label = button->FindChild("Label");
        if (Text* t = label ? label->GetComponent<Text>() : nullptr) {
            t->text = house_.button;
            t->color = house_.ink;
        }
    }
}

// Draws the overlay from showing_, rewardDue_ and countdownLeft_, so those must be up to date
// before the call.
void AdClient::RefreshOverlay() {
    GameObject* root = overlay_.get();
    if (!root) return;
    if (!showing_) {
        root->SetActive(false);
        return;
    }
    const bool rewarded = showing_->format() == AdFormat::Rewarded;
    const ResponseInfo info = showingLocal_ ? showingLocal_->info : ResponseInfo{};
    if (auto* unit = root->FindChild("AdFullScreenUnit")) {
        unit->GetComponent<Text>()->text =
            fmt::format("{} advert\n{}\n{}", rewarded ? "Rewarded" : "Interstitial", info.adUnitId, info.responseId);
    }
    if (auto* countdown = root->FindChild("AdCountdown")) {
        auto* label = countdown->GetComponent<Text>();
        if (!rewarded)
            label->text.clear();
        else if (rewardDue_)
            label->text = fmt::format("Reward in {}", static_cast<int>(std::ceil(std::max(0.0, countdownLeft_))));
        else
            label->text = "Reward earned";
    }
    root->SetActive(true);
    // Moved in front of the banners, which share this canvas.
    root->SetAsLastSibling();
}

GameObject* AdClient::BuildBannerView(AdPosition position, const std::string& adUnitId) {
    EnsureCanvas();
    if (!canvas_) return nullptr;
    Scene& s = scene();
    GameObject* strip = s.CreateUIObject(position == AdPosition::Top ? "AdBannerTop" : "AdBannerBottom", canvas_.get());
    PlaceBanner(*strip, position);
    strip->AddComponent<Image>();
    auto* button = strip->AddComponent<Button>();
    button->targetGraphic = strip->GetComponent<Image>();
    // The house advert keeps to a phone's width in the middle of the strip: the headline
    // with the tag, its line under them, and a button on the right.
    // Every piece hangs from the strip's centre, within `half` of it.
    constexpr float half = 520;
    GameObject* body = strip;
    GameObject* headline = MakeLabel(s, body, "AdBannerHeadline", house_.headline, 40, true, house_.ink);
    RectTransform* rt = headline->rectTransform();
    // Across the strip, the headline spans -496 to -196, the tag -160 to 240 and the line -496 to
    // 224, with the button from 240 to 500. Widening the tag or moving the button left would make
    // them overlap.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // A pivot at the bottom puts the headline and tag just above the strip's centre line; the text
    // line's pivot at the top hangs it just below.
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({300, 52});
    rt->SetAnchoredPosition({-half + 24, 0});
    headline->GetComponent<Text>()->alignment = TextAnchor::LowerLeft;
    headline->GetComponent<Text>()->wrap = false;
    GameObject* label = MakeLabel(s, body, "AdBannerText", house_.label, 34, false, house_.ink);
    rt = label->rectTransform();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({400, 48});
    rt->SetAnchoredPosition({-half + 360, 2});
    label->GetComponent<Text>()->alignment = TextAnchor::LowerLeft;
    label->GetComponent<Text>()->wrap = false;
    GameObject* line = MakeLabel(s, body, "AdBannerLine", house_.text, 36, false, house_.ink);
    rt = line->rectTransform();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({720, 52});
    rt->SetAnchoredPosition({-half + 24, -2});
    auto* lineText = line->GetComponent<Text>();
    lineText->alignment = TextAnchor::UpperLeft;
    lineText->bestFit = true;
    lineText->minFontSize = 34;
    lineText->wrap = false;
    GameObject* cta = MakeButton(s, body, "AdBannerButton", house_.button, house_.accent);
    rt = cta->rectTransform();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({1, 0.5f});
    rt->SetSizeDelta({260, 96});
    rt->SetAnchoredPosition({half - 20, 0});
    // The strip takes the click.
    if (auto* ctaImage = cta->GetComponent<Image>()) ctaImage->raycastTarget = false;
    if (GameObject* ctaLabel = cta->FindChild("Label")) {
        auto* t = ctaLabel->GetComponent<Text>();
        t->fontSize = 40;
        t->bestFit = true;
        t->minFontSize = 34;
        t->wrap = false;
    }
    // The unit id is for the log and for scripts, not for the player.
    GameObject* unit = MakeLabel(s, strip, "AdBannerUnit", adUnitId, 34, false, house_.ink);
    unit->SetActive(false);
    PaintBanner(*strip);
    // Hidden until LocalBannerView::Refresh finds an advert loaded and wanted.
    strip->SetActive(false);
    // Overlays stay above banners.
    if (GameObject* o = overlay_.get()) o->SetAsLastSibling();
    return strip;
}

}  // namespace tilvora
