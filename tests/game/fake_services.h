/*
 * Records what the game asks of its device services and plays back simple answers. The small fakes
 * keep their calls in public fields for the test to read. FakeAdNetwork notes each request as
 * text, makes the advert object at once and queues its answer, and Update then runs the queue, so
 * a load is never answered inside the call that made it. Adverts report back through the callbacks
 * the game set on them: a rewarded one runs from reward to close within Show, while an
 * interstitial waits for the test to call Close.
 */
#pragma once
// Second implementations of the device services (src/platform/services/), as a phone
// build would bring its own: they keep every call, and the test decides what the device
// answers. Loads of the advert network fill at the next frame; a full-screen advert stays
// up until the test closes it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/services/ad_network.h"
#include "platform/services/clipboard.h"
#include "platform/services/link_opener.h"
#include "platform/services/notification_service.h"
#include "platform/services/storage_persistence.h"
#include "platform/services/vibration.h"

namespace tilvora::test {

class FakeNotifications final : public NotificationService {
public:
    void CancelAllNotifications() override {
        // The count goes up while the list is emptied, so pending holds only what was scheduled
        // since the last cancel, and a test can still see how often that happened.
        ++cancels;
        pending.clear();
    }
    bool ScheduleNotification(const NotificationRequest& request) override {
        pending.push_back(request);
        return true;
    }
    int cancels = 0;
    std::vector<NotificationRequest> pending;
};

class FakeLinks final : public LinkOpener {
public:
    bool OpenURL(std::string_view url) override {
        // The view is copied into a string, since the caller's text may be gone by the time the
        // test looks.
        opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

class FakeClipboard final : public Clipboard {
public:
    bool SetText(std::string_view text) override {
        texts.emplace_back(text);
        return true;
    }
    std::vector<std::string> texts;
};

class FakeVibration final : public Vibration {
public:
    void Vibrate(const std::vector<int>& patternMs) override { patterns.push_back(patternMs); }
    std::vector<std::vector<int>> patterns;
};

class FakeStorage final : public StoragePersistence {
public:
    void RequestPersistence() override { ++requests; }
    int requests = 0;
};

class FakeInterstitial final : public InterstitialAd {
public:
    explicit FakeInterstitial(ResponseInfo info) : info_(std::move(info)) {}
    // An interstitial can be shown once. Closing it clears showing_ but not shown_, so it does not
    // become showable again.
    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    // Destroying only sets the flag and runs no callback. An advert destroyed while on screen
    // still reports IsShowing until Close.
    void Destroy() override { destroyed_ = true; }
    bool destroyed() const override { return destroyed_; }
    bool IsShowing() const override { return showing_; }
    std::optional<ResponseInfo> GetResponseInfo() const override { return info_; }
    AdFormat format() const override { return AdFormat::Interstitial; }
    void Show() override {
        // Both flags are set before the callback, so a handler that asks already finds the advert
        // showing and no longer showable.
        shown_ = showing_ = true;
        if (OnAdFullScreenContentOpened) OnAdFullScreenContentOpened();
    }
    // The player closes it.
    void Close() {
        showing_ = false;
        // A destroyed advert closes silently: its owner has given it up and hears nothing more
        // from it.
        if (OnAdFullScreenContentClosed && !destroyed_) OnAdFullScreenContentClosed();
    }

private:
    ResponseInfo info_;
    bool shown_ = false;
    bool showing_ = false;
    bool destroyed_ = false;
};

class FakeRewarded final : public RewardedAd {
public:
    explicit FakeRewarded(ResponseInfo info) : info_(std::move(info)) {}
    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    void Destroy() override { destroyed_ = true; }
    bool destroyed() const override { return destroyed_; }
    // The whole showing takes place inside Show, so there is no moment between frames at which it
    // is on screen.
    bool IsShowing() const override { return false; }
    std::optional<ResponseInfo> GetResponseInfo() const override { return info_; }
    AdFormat format() const override { return AdFormat::Rewarded; }
    // Watched to the end at once: the reward, then the close.
    void Show(std::function<void(const Reward&)> onReward) override {
        // Set before the callbacks, so a handler that checks this advert while taking the reward
        // finds it used up.
        shown_ = true;
        if (onReward) onReward(Reward{1, "Hint"});
        if (OnAdFullScreenContentClosed) OnAdFullScreenContentClosed();
    }

private:
    ResponseInfo info_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class FakeBanner final : public BannerView {
public:
    // Only notes the call. The fill was queued when the network created the banner and comes
    // whether or not this is called.
    void LoadAd(const AdRequest&) override { loadRequested = true; }
    // Before the fill there is nothing to show, so visible_ stays false.
    void Show() override { visible_ = loaded_; }
    void Hide() override { visible_ = false; }
    void Destroy() override { destroyed_ = true; }
    bool IsLoaded() const override { return loaded_; }
    bool IsVisible() const override { return visible_; }
    bool destroyed() const override { return destroyed_; }
    std::optional<ResponseInfo> GetResponseInfo() const override { return std::nullopt; }
    void Fill() {
        // The fill makes the banner visible by itself, without a call to Show, and does so before
        // the callback, which may then hide it again.
        loaded_ = visible_ = true;
        if (OnBannerAdLoaded) OnBannerAdLoaded();
    }
    bool loadRequested = false;

private:
    bool loaded_ = false;
    bool visible_ = false;
    bool destroyed_ = false;
};

// A component, as every AdNetwork of the scene is.
class FakeAdNetwork final : public Component, public AdNetwork {
    TILVORA_COMPONENT(FakeAdNetwork)

public:
    FakeAdNetwork() = default;
    // Only the component part is copied. A copy starts with empty records and an empty queue, so
    // it does not answer the original's loads a second time.
    FakeAdNetwork(const FakeAdNetwork& other) : Component(other) {}

    void Initialize(std::function<void(const InitializationStatus&)> onInitialized) override {
        ++initializations;
        // The answer comes within the call, unlike the loads, which wait for Update.
        if (onInitialized) onInitialized(InitializationStatus{true, "fake: ready"});
    }
    void LoadInterstitialAd(const std::string& adUnitId, const AdRequest&,
                            InterstitialAd::LoadCallback callback) override {
        // The request is recorded before the id is made, so the count includes it: the first
        // request gets "fake-1". Banners are counted too, so the numbers run across all formats.
        requests.push_back("interstitial " + adUnitId);
        auto ad = std::make_shared<FakeInterstitial>(
            ResponseInfo{"fake-" + std::to_string(requests.size()), adUnitId, AdFormatName(AdFormat::Interstitial)});
        interstitials.push_back(ad);
        due_.push_back([ad, callback] { callback(ad, std::nullopt); });
    }
    void LoadRewardedAd(const std::string& adUnitId, const AdRequest&, RewardedAd::LoadCallback callback) override {
        requests.push_back("rewarded " + adUnitId);
        auto ad = std::make_shared<FakeRewarded>(
            ResponseInfo{"fake-" + std::to_string(requests.size()), adUnitId, AdFormatName(AdFormat::Rewarded)});
        // The queued function shares ownership of the advert, which keeps it alive until the
        // callback receives it. The empty second argument means no error: every load succeeds.
        due_.push_back([ad, callback] { callback(ad, std::nullopt); });
    }
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize, AdPosition position) override {
        requests.push_back(std::string(position == AdPosition::Top ? "banner top " : "banner bottom ") + adUnitId);
        auto banner = std::make_shared<FakeBanner>();
        banners.push_back(banner);
        due_.push_back([banner] { banner->Fill(); });
        return banner;
    }
    bool OnBackKey() override { return false; }
    void SetHouseAdvert(const HouseAdvert& advert) override { houseHeadline = advert.headline; }

    // The interstitial on screen, or nullptr.
    FakeInterstitial* ShowingInterstitial() const {
        // The list keeps every interstitial alive, so the returned pointer stays usable after the
        // game has dropped its own reference.
        for (const auto& ad : interstitials)
            if (ad->IsShowing()) return ad.get();
        return nullptr;
    }

    void Update() override {
        // The queue is moved out before it runs, because a callback may ask for another load at
        // once. That would grow the vector being walked; instead the new entry waits for the next
        // Update.
        auto due = std::move(due_);
        due_.clear();
        for (auto& fill : due) fill();
    }

    int initializations = 0;
    std::vector<std::string> requests;
    std::vector<std::shared_ptr<FakeInterstitial>> interstitials;
    std::vector<std::shared_ptr<FakeBanner>> banners;
    std::string houseHeadline;

private:
    std::vector<std::function<void()>> due_;
};

}  // namespace tilvora::test
