#pragma once
// The banner side of the advertising controller, as the screens need it. The UI does not
// depend on the ads service: the advertising controller implements BannerAds and
// registers itself; while nothing is registered, screens build no banner strip and make
// no banner calls.
//
//   class AdsController : public SingletonComponent<AdsController>, public BannerAds {
//       void Awake() override { SingletonComponent::Awake(); BannerAds::Register(this); }
//       ...
//   };
// (The example is compiled by tests/ui/header_examples_test.cpp.)
//
// The registration is a handle: it reads as absent once the registered component is
// destroyed. Only scene components can be registered.
#include "platform/scene/object.h"

namespace tilvora {

enum class BannerPosition { Top, Bottom };

class BannerAds {
public:
    virtual ~BannerAds() = default;

    virtual bool IsBannerAdsEnabled() const = 0;
    virtual void ShowBannerAd(BannerPosition bannerPosition) = 0;
    virtual void HideBannerAd() = 0;

    // The registered advertising controller, or nullptr.
    static BannerAds* Current() { return current_.get(); }
    static void Register(BannerAds* ads) { current_ = ads; }

private:
    static inline Ref<BannerAds> current_;
};

}  // namespace tilvora
