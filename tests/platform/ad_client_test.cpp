/*
 * Runs an engine frame by frame and checks what the ad client reports back through load callbacks,
 * advert events and objects in the scene. Loads and shows only queue work, so a test makes its
 * calls, runs frames until the latency has passed, and then looks at what arrived. Watch turns an
 * advert's events into strings in a Reports, whose order can be compared directly. Reports locks
 * its data because the client can raise events on a thread of its own. The last tests need no
 * engine: they cover the settings read from an option text and from JSON.
 */
#include "platform/services/ad_client.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/log.h"
#include "platform/widgets/button.h"
#include "platform/engine/engine.h"
#include "platform/widgets/text.h"

namespace tilvora {
namespace {

// What the client reported, in order, and on which thread.
struct Reports {
    // Guards both vectors, since handlers may add from the service thread while the test thread
    // reads.
    std::mutex mutex;
    std::vector<std::string> names;
    std::vector<std::thread::id> threads;

    void Add(std::string name) {
        std::lock_guard lock(mutex);
        names.push_back(std::move(name));
        // Pushed under the same lock as the name, so threads[i] is the thread that raised
        // names[i].
        threads.push_back(std::this_thread::get_id());
    }
    // Returns a copy, so the caller can compare it without holding the lock while later reports
    // are added.
    std::vector<std::string> Names() {
        std::lock_guard lock(mutex);
        return names;
    }
    // Goes through Names() instead of taking the lock itself: std::mutex is not recursive, and
    // holding it across that call would lock it twice on one thread.
    bool Has(const std::string& name) {
        auto all = Names();
        return std::find(all.begin(), all.end(), name) != all.end();
    }
};

// The handlers keep a reference to r, so r has to live for as long as the advert can still report.
// They are assigned, not added: watching an advert again replaces the earlier handlers. A paid
// value of 1500 in USD is stored as "paid 1500 USD".
void Watch(FullScreenAd& ad, Reports& r) {
    ad.OnAdPaid = [&r](const AdValue& v) { r.Add("paid " + std::to_string(v.value) + " " + v.currencyCode); };
    ad.OnAdImpressionRecorded = [&r] { r.Add("impression"); };
    ad.OnAdClicked = [&r] { r.Add("clicked"); };
    ad.OnAdFullScreenContentOpened = [&r] { r.Add("opened"); };
    ad.OnAdFullScreenContentClosed = [&r] { r.Add("closed"); };
    // The error code is stored as its number, so expected strings are built with the same cast.
    ad.OnAdFullScreenContentFailed = [&r](const AdError& e) { r.Add("failed " + std::to_string(static_cast<int>(e.code))); };
}

class AdClientTest : public ::testing::Test {
protected:
    AdClientTest() {
        client = engine.scene().CreateObject("Ads")->AddComponent<AdClient>();
        // 110 ms is deliberately no whole number of frames: at 60 frames a second it is 6.6 of
        // them, so a result is due on the seventh.
        client->settings.latencyMs = 110;
    }

    void Frames(int n) { engine.RunFrames(n); }
    double Now() const { return engine.clock().time(); }

    // Tests the condition before each frame and once more after the last one, so a condition that
    // already holds costs no frame. The limit of 600 frames is 10 seconds of game time; a report
    // that never comes gives false instead of a hang.
    template <typename Pred>
    bool RunUntil(Pred pred, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            engine.RunFrame();
        }
        return pred();
    }

    // Loads and waits, so the result can be used at once. A failed load drops its error and gives
    // null, which is why callers assert on the pointer before using it.
    std::shared_ptr<InterstitialAd> LoadInterstitial() {
        std::shared_ptr<InterstitialAd> loaded;
        bool done = false;
        InterstitialAd::Load(*client, "unit/interstitial", AdRequest(),
                             [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) {
                                 loaded = std::move(ad);
                                 done = true;
                             });
        // EXPECT and not ASSERT, because a fatal googletest assertion returns without a value and
        // so does not compile in a function that returns one.
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return loaded;
    }
    std::shared_ptr<RewardedAd> LoadRewarded() {
        std::shared_ptr<RewardedAd> loaded;
        bool done = false;
        RewardedAd::Load(*client, "unit/rewarded", AdRequest(), [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) {
            loaded = std::move(ad);
            done = true;
        });
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return loaded;
    }
    // Looked up anew at each call. Tests still read activeSelf() through it after an advert is
    // closed, so closing has to deactivate the object and leave it findable.
    GameObject* Overlay() { return engine.scene().Find("AdFullScreen"); }

    Engine engine;
    // Not owned here: the component belongs to an object in the engine's scene.
    AdClient* client = nullptr;
};

// ---------------------------------------------------------------- loads

TEST_F(AdClientTest, LoadResultArrivesAtTheFirstFrameAfterTheLatencyOnTheGameClock) {
    Frames(1);
    const double requested = Now();
    // Game time starts at 0, so -1 can stand for "not arrived yet".
    double arrived = -1;
    InterstitialAd::Load(*client, "unit", AdRequest(), [&](std::shared_ptr<InterstitialAd>, std::optional<AdError>) {
        arrived = engine.clock().time();
    });
    ASSERT_TRUE(RunUntil([&] { return arrived >= 0; }));
    const double step = 1.0 / 60.0;
    // The two bounds together pin down one frame: the arrival is not before the latency, and the
    // frame before it was. With 110 ms, six frames are 100 ms and seven are 116.7 ms, so only the
    // seventh meets both.
    EXPECT_GE(arrived - requested, 0.110);
    EXPECT_LT(arrived - requested - step, 0.110);
}

TEST_F(AdClientTest, ReportsAreRaisedOnTheServiceThreadUnlessItIsSwitchedOff) {
    for (bool threaded : {true, false}) {
        SCOPED_TRACE(threaded ? "service thread" : "no thread");
        // Each round gets its own engine and client, and the setting is made before the first
        // load.
        Engine e;
        auto* c = e.scene().CreateObject("Ads")->AddComponent<AdClient>();
        c->settings.serviceThread = threaded;
        // Without latency the two frames below are enough for the report to arrive.
        c->settings.latencyMs = 0;
        std::thread::id raisedOn;
        bool done = false;
        RewardedAd::Load(*c, "unit", AdRequest(), [&](std::shared_ptr<RewardedAd>, std::optional<AdError>) {
            raisedOn = std::this_thread::get_id();
            done = true;
        });
        e.RunFrames(2);
        ASSERT_TRUE(done);
        if (threaded)
            EXPECT_NE(raisedOn, std::this_thread::get_id());
        else
            EXPECT_EQ(raisedOn, std::this_thread::get_id());
        // Compared with the client's own answer as well, so a report from some third thread would
        // not pass in the threaded round.
        EXPECT_EQ(raisedOn, c->reportThreadId());
    }
}

struct LoadCase {
    const char* name;
    bool online;
    double fillRate;
    const char* unit;
    // Empty means that the load is expected to fill.
    std::optional<AdErrorCode> error;
};

// Adds only the parameter interface. TestWithParam would bring in ::testing::Test a second time,
// as AdClientTest already derives from it.
class AdClientLoadTest : public AdClientTest, public ::testing::WithParamInterface<LoadCase> {};

// Checks that a load gives either an advert or an error and never both, whichever way it ends.
TEST_P(AdClientLoadTest, LoadFillsOrFailsWithItsError) {
    const LoadCase& c = GetParam();
    client->settings.online = c.online;
    client->settings.fillRate = c.fillRate;
    std::shared_ptr<InterstitialAd> ad;
    std::optional<AdError> error;
    bool done = false;
    InterstitialAd::Load(*client, c.unit, AdRequest(), [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError> e) {
        ad = std::move(a);
        error = std::move(e);
        done = true;
    });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    if (c.error) {
        EXPECT_EQ(ad, nullptr);
        // Fatal, because the next lines dereference the optional.
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code, *c.error);
        EXPECT_NE(error->ToString().find("Code: " + std::to_string(static_cast<int>(*c.error))), std::string::npos);
    } else {
        ASSERT_NE(ad, nullptr);
        EXPECT_FALSE(error);
        EXPECT_TRUE(ad->CanShowAd());
        ASSERT_TRUE(ad->GetResponseInfo());
        EXPECT_EQ(ad->GetResponseInfo()->adUnitId, c.unit);
        EXPECT_NE(ad->GetResponseInfo()->ToString().find("Format: interstitial"), std::string::npos);
    }
}

// NoFill and Offline each differ from Fills in a single setting, so the expected code can be
// traced to that setting. The names become part of the test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdClientLoadTest,
    ::testing::Values(LoadCase{"Fills", true, 1.0, "unit/a", std::nullopt},
                      LoadCase{"NoFill", true, 0.0, "unit/a", AdErrorCode::NoFill},
                      LoadCase{"Offline", false, 1.0, "unit/a", AdErrorCode::NetworkError},
                      LoadCase{"EmptyUnit", true, 1.0, "", AdErrorCode::InvalidRequest}),
    [](const ::testing::TestParamInfo<LoadCase>& p) { return std::string(p.param.name); });

// The outcomes of 40 loads at a fill rate.
std::string Outcomes(double fillRate, std::uint32_t seed) {
    // A new client for each call, so that the random sequence starts again from the seed.
    Engine e;
    auto* c = e.scene().CreateObject("Ads")->AddComponent<AdClient>();
    c->settings.fillRate = fillRate;
    c->settings.seed = seed;
    c->settings.latencyMs = 0;
    // A slot that still holds '?' at the end belongs to a load that never reported.
    std::string out(40, '?');
    // The index is captured by value, so a result lands in its own slot whatever the order of
    // arrival. The string is captured by reference, which holds because the frames run before the
    // function returns.
    for (int i = 0; i < 40; ++i)
        RewardedAd::Load(*c, "unit", AdRequest(), [&out, i](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) {
            out[static_cast<std::size_t>(i)] = ad ? 'F' : '-';
        });
    e.RunFrames(2);
    return out;
}

// With the seed fixed the half rate is no gamble: the same 40 outcomes come out on each run. The
// rates 1 and 0 leave nothing to chance and must give 40 equal letters.
TEST(AdClientFill, TheSameSeedGivesTheSameFillsAndAHalfRateGivesBoth) {
    const std::string first = Outcomes(0.5, 7);
    EXPECT_EQ(first, Outcomes(0.5, 7));
    EXPECT_EQ(first.find('?'), std::string::npos);
    EXPECT_NE(first.find('F'), std::string::npos);
    EXPECT_NE(first.find('-'), std::string::npos);
    EXPECT_EQ(Outcomes(1.0, 7), std::string(40, 'F'));
    EXPECT_EQ(Outcomes(0.0, 7), std::string(40, '-'));
}

// ---------------------------------------------------------------- full-screen adverts

TEST_F(AdClientTest, InterstitialShowsOnTheOverlayAndReportsInOrderUntilClosed) {
    auto ad = LoadInterstitial();
    ASSERT_NE(ad, nullptr);
    Reports r;
    Watch(*ad, r);
    ad->Show();
    // The advert counts as used and showing as soon as Show returns, before a frame has run; its
    // events are checked only after the next frame.
    EXPECT_FALSE(ad->CanShowAd());
    EXPECT_TRUE(ad->IsShowing());
    Frames(1);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(Overlay()->activeSelf());
    EXPECT_EQ(r.Names(), (std::vector<std::string>{"opened", "impression", "paid 1500 USD"}));

    engine.scene().Find("AdLearnMore")->GetComponent<Button>()->Press();
    Frames(1);
    EXPECT_TRUE(r.Has("clicked"));
    engine.scene().Find("AdCloseButton")->GetComponent<Button>()->Press();
    Frames(1);
    EXPECT_FALSE(Overlay()->activeSelf());
    EXPECT_FALSE(ad->IsShowing());
    // Only the last entry is checked here, since the click has added to the list since the exact
    // comparison above.
    EXPECT_EQ(r.Names().back(), "closed");
}

TEST_F(AdClientTest, AShowThatCannotOpenReportsFailedAndNothingElse) {
    struct Case {
        const char* name;
        double openFailRate;
        bool showTwice;
        AdErrorCode code;
    };
    // The second case needs an open fail rate of 0, so that its first show really opens and uses
    // the advert up.
    for (const Case& c : {Case{"fails to open", 1.0, false, AdErrorCode::OpenFailed},
                          Case{"shown twice", 0.0, true, AdErrorCode::AdAlreadyUsed}}) {
        SCOPED_TRACE(c.name);
        // Settings and overlay carry over from one round to the next, so each round begins with
        // nothing on screen and its own fail rate.
        client->CloseFullScreen();
        client->settings.openFailRate = c.openFailRate;
        auto ad = LoadInterstitial();
        ASSERT_NE(ad, nullptr);
        // The first show is opened and closed before Watch is called, and the extra frame delivers
        // its events. Otherwise they could end up in r beside the one failure expected there.
        if (c.showTwice) {
            ad->Show();
            client->CloseFullScreen();
            Frames(1);
        }
        Reports r;
        Watch(*ad, r);
        ad->Show();
        Frames(1);
        EXPECT_EQ(r.Names(), std::vector<std::string>{"failed " + std::to_string(static_cast<int>(c.code))});
        EXPECT_FALSE(ad->IsShowing());
        EXPECT_FALSE(Overlay()->activeSelf());
    }
}

TEST_F(AdClientTest, RewardedAdvertCountsDownThenGrantsItsReward) {
    // One second is 60 frames, which the frame counts below are built around.
    client->settings.rewardSeconds = 1.0;
    client->settings.rewardAmount = 2;
    client->settings.rewardType = "coins";
    auto ad = LoadRewarded();
    ASSERT_NE(ad, nullptr);
    Reports r;
    Watch(*ad, r);
    ad->Show([&r](const Reward& reward) { r.Add("reward " + std::to_string(static_cast<int>(reward.amount)) + " " + reward.type); });
    Frames(2);
    auto* countdown = engine.scene().Find("AdCountdown")->GetComponent<Text>();
    // Slightly less than a second is left by now, and it still reads 1, so the remainder is not
    // cut down to 0.
    EXPECT_EQ(countdown->text, "Reward in 1");
    // Makes 32 frames in all, about 0.53 s: no reward yet. The 35 after that make 67, about 1.12
    // s, which is past the end of the countdown.
    Frames(30);
    EXPECT_FALSE(r.Has("reward 2 coins"));
    Frames(35);
    EXPECT_TRUE(r.Has("reward 2 coins"));
    EXPECT_EQ(countdown->text, "Reward earned");
    EXPECT_TRUE(Overlay()->activeSelf());  // the player closes it
    client->CloseFullScreen();
    Frames(1);
    EXPECT_EQ(r.Names().back(), "closed");
}

TEST_F(AdClientTest, ClosingARewardedAdvertBeforeTheCountdownEndsGrantsNothing) {
    client->settings.rewardSeconds = 1.0;
    auto ad = LoadRewarded();
    ASSERT_NE(ad, nullptr);
    Reports r;
    Watch(*ad, r);
    ad->Show([&r](const Reward&) { r.Add("reward"); });
    // 20 frames are a third of the one-second countdown. The 120 after closing are two seconds,
    // long enough for a reward that was merely delayed to show up.
    Frames(20);
    client->CloseFullScreen();
    Frames(120);
    EXPECT_FALSE(r.Has("reward"));
    EXPECT_TRUE(r.Has("closed"));
}

TEST_F(AdClientTest, ADestroyedAdvertOnScreenStaysUntilClosedButReportsNothingMore) {
    auto ad = LoadInterstitial();
    ASSERT_NE(ad, nullptr);
    Reports r;
    Watch(*ad, r);
    ad->Show();
    Frames(1);
    // Destroy cuts the advert off from its handlers but leaves the overlay up, so the client has
    // to be able to close it without the advert.
    ad->Destroy();
    EXPECT_TRUE(Overlay()->activeSelf());
    client->CloseFullScreen();
    Frames(2);
    EXPECT_FALSE(Overlay()->activeSelf());
    EXPECT_FALSE(r.Has("closed"));
}

TEST_F(AdClientTest, OnlyOneFullScreenAdvertAtATime) {
    auto first = LoadInterstitial();
    auto second = LoadInterstitial();
    ASSERT_TRUE(first && second);
    Reports r;
    Watch(*second, r);
    // Both shows are made before a frame runs, so the second has to be refused on state the first
    // one set at once. Only the second is watched, which leaves its failure as the single entry.
    first->Show();
    second->Show();
    Frames(1);
    EXPECT_EQ(r.Names(), std::vector<std::string>{"failed " + std::to_string(static_cast<int>(AdErrorCode::AnotherAdShowing))});
    EXPECT_TRUE(first->IsShowing());
}

// ---------------------------------------------------------------- banners

TEST_F(AdClientTest, BannerAppearsOnceLoadedUnlessHidden) {
    // With hideFirst, Hide is called while the load is still under way, so the banner has to
    // remember it and stay hidden when the result comes in. The later Show must then reveal it
    // without a new load.
    for (bool hideFirst : {false, true}) {
        SCOPED_TRACE(hideFirst ? "hidden while loading" : "shown");
        auto banner = LocalBannerView::Create(*client, "unit/banner", AdSize::SmartBanner(), AdPosition::Bottom);
        Reports r;
        banner->OnBannerAdLoaded = [&r] { r.Add("loaded"); };
        banner->OnAdImpressionRecorded = [&r] { r.Add("impression"); };
        banner->LoadAd(AdRequest());
        if (hideFirst) banner->Hide();
        EXPECT_FALSE(banner->IsVisible());
        ASSERT_TRUE(RunUntil([&] { return r.Has("loaded"); }));
        EXPECT_TRUE(banner->IsLoaded());
        EXPECT_EQ(banner->IsVisible(), !hideFirst);
        banner->Show();
        Frames(1);
        EXPECT_TRUE(banner->IsVisible());
        EXPECT_TRUE(r.Has("impression"));
        ASSERT_NE(banner->view(), nullptr);
        EXPECT_EQ(banner->view()->name(), "AdBannerBottom");
        EXPECT_EQ(banner->view()->FindChild("AdBannerText")->GetComponent<Text>()->text, "Advertisement");
        banner->Destroy();
        // Gives the destroyed banner a frame to leave the scene before the next round, or the
        // final check, looks for the same object name.
        Frames(1);
    }
    EXPECT_EQ(engine.scene().Find("AdBannerBottom"), nullptr);
}

TEST_F(AdClientTest, BannerLoadFailsOrIsDroppedWhenDestroyedFirst) {
    // Both loads would fail at this rate, so silence from the destroyed banner can only come from
    // its report being dropped.
    client->settings.fillRate = 0;
    auto failing = BannerView::Create(*client, "unit/banner", AdSize::SmartBanner(), AdPosition::Top);
    auto dropped = BannerView::Create(*client, "unit/banner", AdSize::SmartBanner(), AdPosition::Top);
    Reports r;
    failing->OnBannerAdLoadFailed = [&r](const AdError& e) { r.Add("failed " + std::to_string(static_cast<int>(e.code))); };
    dropped->OnBannerAdLoadFailed = [&r](const AdError&) { r.Add("dropped one failed"); };
    failing->LoadAd(AdRequest());
    dropped->LoadAd(AdRequest());
    dropped->Destroy();
    // 30 frames are 500 ms, well beyond the 110 ms latency.
    Frames(30);
    EXPECT_EQ(r.Names(), std::vector<std::string>{"failed 3"});
    EXPECT_FALSE(failing->IsVisible());
}

// ---------------------------------------------------------------- lifetime

TEST_F(AdClientTest, InitialisationReportsAfterTheLatencyAndShutdownDropsWhatIsLeft) {
    bool ready = false;
    client->Initialize([&](const InitializationStatus& s) { ready = s.ready; });
    EXPECT_FALSE(client->IsInitialized());
    ASSERT_TRUE(RunUntil([&] { return ready; }));
    EXPECT_TRUE(client->IsInitialized());

    bool late = false;
    RewardedAd::Load(*client, "unit", AdRequest(), [&](std::shared_ptr<RewardedAd>, std::optional<AdError>) { late = true; });
    // The initialisation report has already been delivered, so the one pending is this load.
    EXPECT_EQ(client->pendingReports(), 1);
    client->Shutdown();
    // Runs well past the latency, so a report that had survived the shutdown would have set the
    // flag.
    Frames(30);
    EXPECT_FALSE(late);
    EXPECT_EQ(client->pendingReports(), 0);
}

TEST_F(AdClientTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    // Declared before the loads so that it is already listening when the handler throws.
    log::Capture logs;
    bool second = false;
    // Requested first and with the same latency as the next load, so the exception comes before
    // the handler that must still run.
    RewardedAd::Load(*client, "unit", AdRequest(),
                     [](std::shared_ptr<RewardedAd>, std::optional<AdError>) { throw std::runtime_error("boom"); });
    RewardedAd::Load(*client, "unit", AdRequest(), [&](std::shared_ptr<RewardedAd>, std::optional<AdError>) { second = true; });
    Frames(10);
    EXPECT_TRUE(second);
    EXPECT_TRUE(logs.Contains(log::Level::Error, "[AdClient] A report handler failed: boom"));
}

// ---------------------------------------------------------------- settings

struct OptionCase {
    const char* name;
    const char* text;
    bool ok;
    const char* errorPart;
};

class AdsOptionTest : public ::testing::TestWithParam<OptionCase> {};

// Parse and Check have to agree: a text that parses gives an empty message from Check, and a
// refused one gives a message.
TEST_P(AdsOptionTest, ParsesOrSaysWhatIsWrong) {
    const OptionCase& c = GetParam();
    std::string error;
    auto option = AdsOption::Parse(c.text, &error);
    EXPECT_EQ(option.has_value(), c.ok) << error;
    if (!c.ok) {
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
    EXPECT_EQ(AdsOption::Check(c.text).empty(), c.ok);
}

// "Everything" also has blanks around one item, which must not make it fail. Several refusals are
// matched on the quoted word, so the message has to repeat what was typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdsOptionTest,
    ::testing::Values(OptionCase{"Off", "off", true, ""}, OptionCase{"On", "on", true, ""},
                      OptionCase{"FillAndLatency", "fill=0.5,latency=300", true, ""},
                      OptionCase{"Everything", "fill=1, latency=0 ,openfail=0.25,reward=2.5,seed=9,banners=off,interstitials=on,network=on",
                                 true, ""},
                      OptionCase{"Empty", "", false, "expected off"},
                      OptionCase{"FillTooBig", "fill=2", false, "from 0 to 1"},
                      OptionCase{"FillNotANumber", "fill=lots", false, "\"lots\""},
                      OptionCase{"NegativeLatency", "latency=-1", false, "latency must be"},
                      OptionCase{"UnknownName", "speed=3", false, "unknown setting \"speed\""},
                      OptionCase{"UnknownWord", "maybe", false, "unknown item \"maybe\""},
                      OptionCase{"BadSwitch", "banners=sometimes", false, "on or off"}),
    [](const ::testing::TestParamInfo<OptionCase>& p) { return std::string(p.param.name); });

TEST(AdsOption, OffSwitchesEverythingOffAndItemsApplyToTheSettings) {
    auto off = AdsOption::Parse("off");
    ASSERT_TRUE(off);
    EXPECT_EQ(off->banners, false);
    EXPECT_EQ(off->interstitials, false);
    EXPECT_EQ(off->online, false);

    auto items = AdsOption::Parse("fill=0.5,latency=300,openfail=1,reward=2,seed=4");
    ASSERT_TRUE(items);
    AdClientSettings s;
    items->ApplyTo(s);
    EXPECT_DOUBLE_EQ(s.fillRate, 0.5);
    EXPECT_EQ(s.latencyMs, 300);
    EXPECT_DOUBLE_EQ(s.openFailRate, 1.0);
    EXPECT_DOUBLE_EQ(s.rewardSeconds, 2.0);
    EXPECT_EQ(s.seed.value_or(0), 4u);
    // No item in the text concerns the network, so ApplyTo must leave the default as it is.
    EXPECT_TRUE(s.online);
    EXPECT_FALSE(items->banners);
}

TEST(AdClientSettingsJson, ReadsItsMembersAndKeepsTheDefaultForAWrongValue) {
    auto root = nlohmann::ordered_json::parse(R"({"fillRate": 0.25, "latencyMs": 50, "online": false, "rewardType": "hint",
                                "openFailRate": 3, "seed": "x", "colour": 1})");
    ASSERT_TRUE(root.is_object());
    log::Capture logs;
    AdClientSettings s = AdClientSettings::FromJson(root, AdClientSettings{});
    EXPECT_DOUBLE_EQ(s.fillRate, 0.25);
    EXPECT_EQ(s.latencyMs, 50);
    EXPECT_FALSE(s.online);
    EXPECT_EQ(s.rewardType, "hint");
    EXPECT_DOUBLE_EQ(s.openFailRate, 0.0);
    EXPECT_FALSE(s.seed.has_value());
    // One warning each for openFailRate, which is above 1, for seed, which is a string, and for
    // colour, which is not a known member.
    EXPECT_EQ(logs.Count(log::Level::Warning), 3);
}

}  // namespace
}  // namespace tilvora
