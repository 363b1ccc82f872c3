#pragma once
// The settings of the stand-in advertising network (AdClient, ad_client.h): the
// "client" member of content/ads.json, and the --ads option over it. Plain values, so
// the game's configuration can carry them without knowing the network.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace tilvora {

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
    static AdClientSettings FromJson(const nlohmann::ordered_json& object, AdClientSettings defaults);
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

}  // namespace tilvora
