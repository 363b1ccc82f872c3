/*
 * Reads the advert settings and runs the rewarded video, the interstitial and the two banners
 * against an advertising network. The advert callbacks don't touch the controller directly: they
 * put work into a mutex-guarded inbox, and LateUpdate runs it, so the advert members change on the
 * thread that calls LateUpdate. Callbacks hold the inbox weakly and the controller owns it, so a
 * report that arrives after the controller is gone is dropped. A settings object is built first,
 * from the file and then the command-line option, and copied in by ApplyConfiguration; Start then
 * begins the first loads. From there a shown rewarded video or interstitial leads to the load of
 * its successor.
 */
#include "services/ads_controller.h"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/text.h"
#include "localisation/translation_manager.h"
#include "platform/widgets/button.h"
#include "platform/scene/game_object.h"
#include "platform/widgets/graphic.h"
#include "platform/device/resources.h"

namespace tilvora {

// ---------------------------------------------------------------- configuration

AdsConfiguration AdsConfiguration::FromJson(std::string_view text) {
    // Starts from the defaults, and each early return below hands them back whole. Past those
    // checks every key is judged by itself, so one bad value costs only its own field.
    AdsConfiguration c;
    nlohmann::ordered_json root;
    try {
        root = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // "parse error at line 3, column 7: syntax error while parsing ...".
        log::Warning("AdsController", "The advert settings could not be read ({}); the defaults stay.",
                     WithoutJsonExceptionId(e.what()));
        return c;
    }
    // Text such as [1] is valid JSON and gets past the parser, but it has no keys. Without this
    // check it would yield the defaults with no word in the log.
    if (!root.is_object()) {
        log::Warning("AdsController", "The advert settings could not be read (not an object); the defaults stay.");
        return c;
    }
    // A missing key is silent, a value of the wrong type is logged. With "enableBannerAds": "yes"
    // the field keeps its default; the string is logged through get because dump would add a
    // second pair of quotes to those in the message.
    auto flag = [&](const char* key, bool& field) {
        auto it = root.find(key);
        if (it == root.end()) return;
        if (it->is_boolean())
            field = it->get<bool>();
        else
            log::Warning("AdsController", "\"{}\" is \"{}\", expected true or false; the default stays.", key,
                         it->is_string() ? it->get<std::string>() : it->dump());
    };
    // An empty string is refused like a number would be, so an identifier left blank in the file
    // can't wipe out the default.
    auto id = [&](const char* key, std::string& field) {
        auto it = root.find(key);
        if (it == root.end()) return;
        if (it->is_string() && !it->get<std::string>().empty())
            field = it->get<std::string>();
        else
            log::Warning("AdsController", "\"{}\" is not an ad-unit identifier; the default stays.", key);
    };
    flag("enableBannerAds", c.enableBannerAds);
    id("androidBannerAdUnitID", c.androidBannerAdUnitID);
    id("iosBannerAdUnitID", c.iosBannerAdUnitID);
    flag("enableInterstitialAds", c.enableInterstitialAds);
    id("androidInterstitialAdUnitID", c.androidInterstitialAdUnitID);
    id("iosInterstitialAdUnitID", c.iosInterstitialAdUnitID);
    id("androidRewardedAdUnitID", c.androidRewardedAdUnitID);
    id("iosRewardedAdUnitID", c.iosRewardedAdUnitID);
    // The client settings read so far go in as the starting point, and the result replaces them.
    if (auto it = root.find("client"); it != root.end()) c.client = AdClientSettings::FromJson(*it, c.client);
    return c;
}

AdsConfiguration AdsConfiguration::Load(const Resources& resources, std::string_view adsOption) {
    AdsConfiguration c;
    if (auto text = resources.LoadText("ads"))
        c = FromJson(*text);
    else
        log::Warning("AdsController", "No advert settings (ads.json) in the content; the defaults are used.");
    // The option comes after the file so that it wins over it. One that can't be parsed is logged
    // and changes nothing, which leaves the file's values in force.
    if (!adsOption.empty()) {
        std::string error;
        if (auto option = AdsOption::Parse(adsOption, &error))
            c.Apply(*option);
        else
            log::Warning("AdsController", "--ads {}: {}", adsOption, error);
    }
    return c;
}

// The two switches are optional: one the option doesn't mention keeps the value it had, so turning
// banners off this way leaves interstitials as the file set them.
void AdsConfiguration::Apply(const AdsOption& option) {
    if (option.banners) enableBannerAds = *option.banners;
    if (option.interstitials) enableInterstitialAds = *option.interstitials;
    option.ApplyTo(client);
}

// ---------------------------------------------------------------- the component

AdsController::AdsController() : inbox_(std::make_shared<Inbox>()) {}

// A copy takes over the settings, scene references, reward callback and network, but no loaded
// advert and no banner state. It gets an inbox of its own: queued work captures the controller it
// was made for, so a shared inbox would let one controller run, or keep alive, the reports of the
// other.
AdsController::AdsController(const AdsController& other)
    : SingletonComponent<AdsController>(other),
      BannerAds(other),
      enableBannerAds(other.enableBannerAds),
      androidBannerAdUnitID(other.androidBannerAdUnitID),
      iosBannerAdUnitID(other.iosBannerAdUnitID),
      enableInterstitialAds(other.enableInterstitialAds),
      androidInterstitialAdUnitID(other.androidInterstitialAdUnitID),
      iosInterstitialAdUnitID(other.iosInterstitialAdUnitID),
      androidRewardedAdUnitID(other.androidRewardedAdUnitID),
      iosRewardedAdUnitID(other.iosRewardedAdUnitID),
      rewardedVideoButtonAtGameScreen(other.rewardedVideoButtonAtGameScreen),
      rewardedVideoButtonImageAtGameScreen(other.rewardedVideoButtonImageAtGameScreen),
      rewardedActive(other.rewardedActive),
      rewardedPassive(other.rewardedPassive),
      onRewardEarned(other.onRewardEarned),
      network(other.network),
      inbox_(std::make_shared<Inbox>()) {}

// Copies the switches and unit identifiers but not c.client. Loads read these fields when they
// begin, so this has to run before Start to affect the first ones.
void AdsController::ApplyConfiguration(const AdsConfiguration& c) {
    enableBannerAds = c.enableBannerAds;
    androidBannerAdUnitID = c.androidBannerAdUnitID;
    iosBannerAdUnitID = c.iosBannerAdUnitID;
    enableInterstitialAds = c.enableInterstitialAds;
    androidInterstitialAdUnitID = c.androidInterstitialAdUnitID;
    iosInterstitialAdUnitID = c.iosInterstitialAdUnitID;
    androidRewardedAdUnitID = c.androidRewardedAdUnitID;
    iosRewardedAdUnitID = c.iosRewardedAdUnitID;
}

// Looks the network up at every call, so one that is set later is picked up. The warning is given
// once per controller, since each load attempt comes through here.
AdNetwork* AdsController::Network() {
    AdNetwork* n = network.get();
    if (!n && !saidNoNetwork_) {
        saidNoNetwork_ = true;
        log::Warning("AdsController", "No advertising network: no adverts are shown.");
    }
    return n;
}

void AdsController::Awake() {
    SingletonComponent::Awake();
    BannerAds::Register(this);
}

void AdsController::Start() {
    // The initialisation callback is empty and nothing waits for it: the loads below are requested
    // straight away.
    if (AdNetwork* n = Network()) n->Initialize([](const InitializationStatus&) {});
    prepareNewInterstitialAd();
    LoadAd();
    // Disabling the button after LoadAd can't undo an enable, because a finished load is only
    // queued and takes effect in a later RunReports.
    disableRewardedButton();
}

void AdsController::OnDestroy() { DestroyAdObjects(); }

// The shared pointer from lock keeps the inbox, and with it the mutex, alive until the push is
// done, even if the controller goes away meanwhile.
void AdsController::Post(const std::weak_ptr<Inbox>& inbox, std::function<void()> work) {
    auto box = inbox.lock();
    if (!box) return;  // the controller is gone
    std::lock_guard lock(box->mutex);
    box->work.push_back(std::move(work));
}

int AdsController::pendingReports() const {
    std::lock_guard lock(inbox_->mutex);
    return static_cast<int>(inbox_->work.size());
}

void AdsController::LateUpdate() {
    RunReports();
    UpdateHouseAdvert();
}

void AdsController::UpdateHouseAdvert() {
    // Reads the member rather than calling Network, so this per-frame check never triggers the
    // missing-network warning.
    AdNetwork* n = network.get();
    if (!n) return;
    // The texts are looked up anew each time, which is how a change of language reaches the
    // advert.
    HouseAdvert want = houseAdvert;
    try {
        want.label = TranslationManager::Get(TranslationManager::AD_LABEL);
        want.text = TranslationManager::Get(TranslationManager::HOUSE_AD_TEXT);
        want.button = TranslationManager::Get(TranslationManager::HOUSE_AD_BUTTON);
    } catch (const MissingTranslation&) {
        return;  // keeps the last texts
    }
    want.headline = "TILVORA PRO";
    // Compared with what was last handed over, so the network is called only when something
    // changed and not on every frame.
    if (givenHouseAdvert_ && *givenHouseAdvert_ == want) return;
    n->SetHouseAdvert(want);
    givenHouseAdvert_ = want;
}

void AdsController::RunReports() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(inbox_->mutex);
        // The swap takes the whole queue in one short lock and the work runs after it is released.
        // Handlers start new loads, and a load that answered at once would call Post and lock the
        // same mutex again. Whatever is posted during the run waits for the next call.
        work.swap(inbox_->work);
    }
    for (auto& item : work) {
        // Caught per item, so that one failing report doesn't take the rest of the batch with it;
        // those have already left the inbox and would be lost.
        try {
            item();
        } catch (const std::exception& e) {
            log::Error("AdsController", "Handling an advert report failed: {}", e.what());
        }
    }
}

// ---------------------------------------------------------------- rewarded video

void AdsController::LoadAd() {
    // The old video goes before the new one is requested, and DestroyAd also disables the button.
    // The button therefore stays off until the new load is reported as successful.
    if (_rewardedAd) DestroyAd();
    log::Info(log::kNoTag, "Loading rewarded ad.");
    AdNetwork* n = Network();
    if (!n) return;
    std::weak_ptr<Inbox> inbox = inbox_;
    RewardedAd::Load(*n, androidRewardedAdUnitID, CreateAdRequest(),
                     [this, inbox](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
                         Post(inbox, [this, ad = std::move(ad), error]() mutable {
                             OnRewardedLoadFinished(std::move(ad), error);
                         });
                     });
}

void AdsController::OnRewardedLoadFinished(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
    // A failed load starts no new one and leaves the attempt counter alone; the next load comes
    // from a later call, such as ShowRewardedAd.
    if (error) {
        log::Error(log::kNoTag, "Rewarded ad failed to load an ad with error : {}", error->ToString());
        return;
    }
    if (!ad) {
        log::Error(log::kNoTag, "Unexpected error: Rewarded load event fired with null ad and null error.");
        return;
    }
    auto info = ad->GetResponseInfo();
    log::Info(log::kNoTag, "Rewarded ad loaded with response : {}", info ? info->ToString() : std::string());
    _rewardedAd = std::move(ad);
    // Handlers are attached before the button is enabled, so they are in place by the time the
    // player can start the video.
    RegisterEventHandlers(_rewardedAd);
    enableRewardedButton();
}

void AdsController::DestroyAd() {
    if (_rewardedAd) {
        log::Info(log::kNoTag, "Destroying rewarded ad.");
        _rewardedAd->Destroy();
        _rewardedAd.reset();
    }
    disableRewardedButton();
}

// The callbacks capture the inbox weakly and not the advert itself, which would make it own itself
// through its own callbacks. Where "this" is captured, it is used only inside posted work, which
// runs from the controller's own inbox.
void AdsController::RegisterEventHandlers(const std::shared_ptr<RewardedAd>& ad) {
    std::weak_ptr<Inbox> inbox = inbox_;
    ad->OnAdPaid = [inbox](const AdValue& value) {
        Post(inbox, [value] { log::Info(log::kNoTag, "Rewarded ad paid {} {}.", value.value, value.currencyCode); });
    };
    ad->OnAdImpressionRecorded = [inbox] {
        Post(inbox, [] { log::Info(log::kNoTag, "Rewarded ad recorded an impression."); });
    };
    ad->OnAdClicked = [inbox] { Post(inbox, [] { log::Info(log::kNoTag, "Rewarded ad was clicked."); }); };
    ad->OnAdFullScreenContentOpened = [inbox] {
        Post(inbox, [] { log::Info(log::kNoTag, "Rewarded ad full screen content opened."); });
    };
    ad->OnAdFullScreenContentClosed = [this, inbox] { Post(inbox, [this] { HandleRewardBasedVideoClosed(); }); };
    ad->OnAdFullScreenContentFailed = [this, inbox](const AdError& e) {
        Post(inbox, [this, e] { HandleRewardBasedVideoFailedToLoad(e); });
    };
}

void AdsController::ShowRewardedAd() {
    // Without a video ready nothing is shown for this press; it only asks for a load, and only
    // while attempts remain.
    if (_rewardedAd && _rewardedAd->CanShowAd()) {
        std::weak_ptr<Inbox> inbox = inbox_;
        _rewardedAd->Show([this, inbox](const Reward& reward) { Post(inbox, [this, reward] { OnRewardGranted(reward); }); });
    } else if (ADD_REQUEST_ATTEMPT > 0) {
        LoadAd();
    }
}

void AdsController::OnRewardGranted(const Reward& reward) {
    log::Info(log::kNoTag, "Rewarded ad granted a reward: {} {}", reward.amount, reward.type);
    // The hint the player watched the video for.
    if (onRewardEarned) onRewardEarned();
    disableRewardedButton();
    // Refills the attempts that HandleRewardBasedVideoFailedToLoad uses up; closing a video does
    // the same.
    ADD_REQUEST_ATTEMPT = 5;
    LoadAd();
}

void AdsController::RequestRewardBasedVideo() { LoadAd(); }

void AdsController::HandleRewardBasedVideoClosed() {
    disableRewardedButton();
    ADD_REQUEST_ATTEMPT = 5;
    LoadAd();
}

// Reached when a video fails to open on screen; failed loads end in OnRewardedLoadFinished. From 5
// attempts, the first four failures in a row leave 4, 3, 2 and 1 and each loads again; the fifth
// leaves 0 and stops, and ShowRewardedAd then asks for no load either.
void AdsController::HandleRewardBasedVideoFailedToLoad(const AdError&) {
    disableRewardedButton();
    ADD_REQUEST_ATTEMPT -= 1;
    if (ADD_REQUEST_ATTEMPT > 0) LoadAd();
}

void AdsController::enableRewardedButton() {
    if (Button* b = rewardedVideoButtonAtGameScreen.get()) b->SetInteractable(true);
    if (Image* i = rewardedVideoButtonImageAtGameScreen.get()) i->sprite = rewardedActive;
}

void AdsController::disableRewardedButton() {
    if (Button* b = rewardedVideoButtonAtGameScreen.get()) b->SetInteractable(false);
    if (Image* i = rewardedVideoButtonImageAtGameScreen.get()) i->sprite = rewardedPassive;
}

// ---------------------------------------------------------------- interstitial

void AdsController::prepareNewInterstitialAd() {
    if (enableInterstitialAds) LoadInterstitialAd();
}

void AdsController::LoadInterstitialAd() {
    if (!enableInterstitialAds) return;
    log::Info(log::kNoTag, "Loading interstitial ad.");
    AdNetwork* n = Network();
    if (!n) return;
    std::weak_ptr<Inbox> inbox = inbox_;
    InterstitialAd::Load(*n, androidInterstitialAdUnitID, CreateAdRequest(),
                         [this, inbox](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
                             Post(inbox, [this, ad = std::move(ad), error]() mutable {
                                 OnInterstitialLoadFinished(std::move(ad), error);
                             });
                         });
}

void AdsController::OnInterstitialLoadFinished(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
    if (error) {
        log::Error(log::kNoTag, "Interstitial ad failed to load an ad with error : {}", error->ToString());
        return;
    }
    if (!ad) {
        log::Error(log::kNoTag, "Unexpected error: Interstitial load event fired with null ad and null error.");
        return;
    }
    auto info = ad->GetResponseInfo();
    log::Info(log::kNoTag, "Interstitial ad loaded with response : {}", info ? info->ToString() : std::string());
    // Example: A is shown and B is requested. If B arrives while A is on screen, A is kept here
    // and OnInterstitialGone destroys it at its close. If A closes first, it is still the current
    // advert there and stays, and it is destroyed here once B arrives.
    std::shared_ptr<InterstitialAd> replaced = std::move(interstitial);
    interstitial = std::move(ad);
    // The replaced advert is released, unless it is still on screen: its close must
    // still reach the completion flow (it is released when it goes).
    if (replaced && replaced != interstitial && replaced != interstitialOnScreen_) replaced->Destroy();
    RegisterEventHandlersInterstitial(interstitial);
}

void AdsController::RegisterEventHandlersInterstitial(const std::shared_ptr<InterstitialAd>& ad) {
    std::weak_ptr<Inbox> inbox = inbox_;
    // The close and failure handlers must name their advert, because another may be current by
    // then. A weak pointer does that without the advert owning itself through its callbacks.
    std::weak_ptr<InterstitialAd> weak = ad;
    ad->OnAdPaid = [inbox](const AdValue& value) {
        Post(inbox,
             [value] { log::Info(log::kNoTag, "Interstitial ad paid {} {}.", value.value, value.currencyCode); });
    };
    ad->OnAdImpressionRecorded = [inbox] {
        Post(inbox, [] { log::Info(log::kNoTag, "Interstitial ad recorded an impression."); });
    };
    ad->OnAdClicked = [inbox] { Post(inbox, [] { log::Info(log::kNoTag, "Interstitial ad was clicked."); }); };
    ad->OnAdFullScreenContentOpened = [inbox] {
        Post(inbox, [] { log::Info(log::kNoTag, "Interstitial ad full screen content opened."); });
    };
    ad->OnAdFullScreenContentClosed = [this, inbox, weak] {
        Post(inbox, [this, weak] {
            log::Info(log::kNoTag, "Interstitial ad full screen content closed.");
            OnInterstitialGone(weak.lock());
        });
    };
    ad->OnAdFullScreenContentFailed = [this, inbox, weak](const AdError& e) {
        Post(inbox, [this, weak, e] {
            log::Error(log::kNoTag, "Interstitial ad failed to open full screen content with error : {}", e.ToString());
            // The caller was told the advert is showing and waits for its close.
            OnInterstitialGone(weak.lock());
        });
    };
}

void AdsController::OnInterstitialGone(const std::shared_ptr<InterstitialAd>& ad) {
    // The argument is a pointer of its own, locked from the weak one, so the advert outlives this
    // reset and can still be destroyed on the next line.
    if (ad && ad == interstitialOnScreen_) interstitialOnScreen_.reset();
    if (ad && ad != interstitial) ad->Destroy();  // replaced while it was on screen
    // One run per shown advert.
    std::function<void()> callback = std::move(interstitialAdClosedCallback);
    // A moved-from std::function has no specified content, so it is cleared explicitly. Emptying
    // the member before the call also lets the callback show another interstitial and store a new
    // callback without losing it.
    interstitialAdClosedCallback = nullptr;
    if (callback) callback();
}

// True means the advert was told to show and onAdClosed will follow from its close or its failure
// to open. False means onAdClosed was not kept and will not run, so the caller has to carry on by
// itself.
bool AdsController::ShowInterstitialAd(std::function<void()> onAdClosed) {
    if (!enableInterstitialAds) return false;
    bool result = false;
    if (interstitial && interstitial->CanShowAd()) {
        interstitialAdClosedCallback = std::move(onAdClosed);
        // Marks the advert as being on screen, which protects it from being destroyed when the
        // successor requested below arrives.
        interstitialOnScreen_ = interstitial;
        interstitial->Show();
        result = true;
    }
    prepareNewInterstitialAd();
    return result;
}

bool AdsController::OnBackKey() {
    AdNetwork* n = network.get();
    // True when the network took the key; without a network the key counts as not handled.
    return n && n->OnBackKey();
}

// ---------------------------------------------------------------- banners

void AdsController::ShowBannerAd(BannerPosition bannerPosition) {
    // Each position has its own state: Idle, then Loading, then Loaded, with a failure leading
    // back to Idle. A banner already loaded is just shown again; otherwise the load function
    // decides whether a request is due.
    if (!enableBannerAds) return;
    switch (bannerPosition) {
        case BannerPosition::Bottom:
            if (bottomBannerState == BannerState::Loaded && bottomBanner)
                bottomBanner->Show();
            else
                LoadBottomBanner();
            break;
        case BannerPosition::Top:
            if (topBannerState == BannerState::Loaded && topBanner)
                topBanner->Show();
            else
                LoadTopBanner();
            break;
    }
}

void AdsController::HideBannerAd() {
    if (!enableBannerAds) return;
    if (topBanner) topBanner->Hide();
    if (bottomBanner) bottomBanner->Hide();
}

void AdsController::LoadTopBanner() {
    // Lets one request through at a time: repeated calls while a banner is loading do nothing.
    // After a failure the state is Idle again, so the next ShowBannerAd retries.
    if (topBannerState != BannerState::Idle) return;
    AdNetwork* n = Network();
    // Leaves before the state changes, so the position stays Idle and can load once a network is
    // set.
    if (!n) return;
    // A view can be left here from a failed load; it is destroyed before its pointer is
    // overwritten.
    if (topBanner) DestroyBannerAd(topBanner);
    topBanner = BannerView::Create(*n, androidBannerAdUnitID, AdSize::SmartBanner(), AdPosition::Top);
    std::weak_ptr<Inbox> inbox = inbox_;
    topBanner->OnBannerAdLoaded = [this, inbox] { Post(inbox, [this] { OnTopBannerLoaded(); }); };
    topBanner->OnBannerAdLoadFailed = [this, inbox](const AdError& e) {
        Post(inbox, [this, e] { OnTopBannerFailedToLoad(e); });
    };
    topBannerState = BannerState::Loading;
    topBanner->LoadAd(CreateAdRequest());
}

void AdsController::LoadBottomBanner() {
    if (bottomBannerState != BannerState::Idle) return;
    AdNetwork* n = Network();
    if (!n) return;
    if (bottomBanner) DestroyBannerAd(bottomBanner);
    bottomBanner = BannerView::Create(*n, androidBannerAdUnitID, AdSize::SmartBanner(), AdPosition::Bottom);
    std::weak_ptr<Inbox> inbox = inbox_;
    bottomBanner->OnBannerAdLoaded = [this, inbox] { Post(inbox, [this] { OnBottomBannerLoaded(); }); };
    bottomBanner->OnBannerAdLoadFailed = [this, inbox](const AdError& e) {
        Post(inbox, [this, e] { OnBottomBannerFailedToLoad(e); });
    };
    bottomBannerState = BannerState::Loading;
    bottomBanner->LoadAd(CreateAdRequest());
}

void AdsController::OnTopBannerLoaded() { topBannerState = BannerState::Loaded; }
void AdsController::OnTopBannerFailedToLoad(const AdError&) { topBannerState = BannerState::Idle; }
void AdsController::OnBottomBannerLoaded() { bottomBannerState = BannerState::Loaded; }
void AdsController::OnBottomBannerFailedToLoad(const AdError&) { bottomBannerState = BannerState::Idle; }

// Destroys the view but leaves the caller's pointer set; both load functions assign a new view
// right after.
void AdsController::DestroyBannerAd(const std::shared_ptr<BannerView>& banner) {
    if (!banner) return;
    log::Info(log::kNoTag, "Destroying banner view.");
    banner->Destroy();
}

void AdsController::DestroyAdObjects() {
    if (topBanner) {
        topBanner->Hide();
        topBanner->Destroy();
    }
    if (bottomBanner) {
        bottomBanner->Hide();
        bottomBanner->Destroy();
    }
    // An interstitial on screen is left to close on its own.
    if (interstitial && interstitial != interstitialOnScreen_) interstitial->Destroy();
}

}  // namespace tilvora
