/*
 * Splits a screen into content and a banner strip, and shows or hides the shared banner as screens
 * change. Initialize rebuilds the object tree at most once per call, so it must not run twice: a
 * second pass would wrap the first content and strip again. OnShowing then works only with the
 * banner service and leaves the layout alone.
 */
#include "ui/ui_screen.h"

#include "platform/widgets/graphic.h"
#include "platform/widgets/layout_groups.h"
#include "platform/scene/scene.h"

namespace tilvora {

namespace {

// Gives nullptr both when there is no banner service and when banners are switched off, so callers
// need one test.
BannerAds* EnabledBannerAds() {
    BannerAds* ads = BannerAds::Current();
    return ads && ads->IsBannerAdsEnabled() ? ads : nullptr;
}

}  // namespace

void UIScreen::Initialize() {
    if (EnabledBannerAds() && showBannerAd) SetupScreenToShowBannerAds();
}

void UIScreen::OnShowing(const std::any&) {
    BannerAds* ads = EnabledBannerAds();
    if (!ads) return;
    if (showBannerAd) {
        ads->ShowBannerAd(bannerPosition);
    } else {
        ads->HideBannerAd();
    }
}

void UIScreen::SetupScreenToShowBannerAds() {
    GameObject* screen = gameObject();
    Scene& s = scene();

    GameObject* content = s.CreateUIObject("screen_content", screen);
    // With the default sizes the content prefers 1920 - 130 = 1790 units, leaving 130 for the
    // strip.
    content->AddComponent<LayoutElement>()->preferredHeight = static_cast<float>(referenceHeight - bannerHeight);

    // Last to first, each put first: the children keep their order inside the content.
    for (int i = screen->childCount() - 1; i >= 0; --i) {
        GameObject* child = screen->GetChild(i);
        // The new content is itself a child of the screen by now and cannot be moved into itself.
        if (child == content) continue;
        child->SetParent(content, /*worldPositionStays=*/false);
        child->SetAsFirstSibling();
    }

    GameObject* strip = s.CreateUIObject("ad_placement", screen);
    strip->AddComponent<LayoutElement>()->preferredHeight = static_cast<float>(bannerHeight);
    auto* fill = strip->AddComponent<Image>();
    fill->color = bannerPlacementColor;
    adPlacement = strip;
    if (bannerPosition == BannerPosition::Top) {
        strip->SetAsFirstSibling();
    } else {
        strip->SetAsLastSibling();
    }

    // The content and the strip share the screen's height by their preferred heights.
    auto* stack = screen->AddComponent<VerticalLayoutGroup>();
    stack->childControlWidth = true;
    stack->childControlHeight = true;
}

}  // namespace tilvora
