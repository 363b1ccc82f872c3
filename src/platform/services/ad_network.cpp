/*
 * Turns errors and response details into one-line texts, and forwards the static Load and Create
 * calls to the network passed in. That network makes the adverts and receives the callback, so a
 * different AdNetwork can be used without a change here.
 */
#include "platform/services/ad_network.h"

#include <utility>

#include <fmt/format.h>

namespace tilvora {

std::string AdError::ToString() const {
    // fmt has no built-in formatting for a scoped enum, hence the cast: NoFill prints as 3.
    return fmt::format("Code: {}, Domain: {}, Message: {}", static_cast<int>(code), domain, message);
}

std::string ResponseInfo::ToString() const {
    return fmt::format("Response ID: {}, Ad unit: {}, Format: {}, Adapter: {}, Latency: {} ms", responseId, adUnitId,
                       format, adapter, latencyMs);
}

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return "?";
}

void InterstitialAd::Load(AdNetwork& network, const std::string& adUnitId, const AdRequest& request,
                          LoadCallback callback) {
    network.LoadInterstitialAd(adUnitId, request, std::move(callback));
}

void RewardedAd::Load(AdNetwork& network, const std::string& adUnitId, const AdRequest& request,
                      LoadCallback callback) {
    network.LoadRewardedAd(adUnitId, request, std::move(callback));
}

std::shared_ptr<BannerView> BannerView::Create(AdNetwork& network, std::string adUnitId, AdSize size,
                                               AdPosition position) {
    return network.CreateBannerView(adUnitId, size, position);
}

}  // namespace tilvora
