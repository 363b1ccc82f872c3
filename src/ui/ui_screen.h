#pragma once
// The base of every screen: a full-screen panel with a text id that the screen
// controller slides in and out. Subclasses fill their texts in OnShowing and call the
// base version first in both overrides:
//
//   class UIScreenMain : public UIScreen {
//       TILVORA_COMPONENT(UIScreenMain)
//   public:
//       void Initialize() override { UIScreen::Initialize(); ... }
//       void OnShowing(const std::any& data) override {
//           UIScreen::OnShowing(data);
//           title->text = TranslationManager::Get(TranslationManager::CATEGORIES);
//       }
//   };
// (The example is compiled by tests/ui/header_examples_test.cpp.)
//
// With banner ads on (see banner_ads.h) and showBannerAd set, Initialize splits the
// screen into "screen_content" (every child it had) and an "ad_placement" strip of
// bannerHeight, stacked vertically; OnShowing asks for the banner each time.
#include <any>
#include <string>
#include <vector>

#include "platform/scene/rect_transform.h"
#include "ui/banner_ads.h"

namespace tilvora {

class UIScreen : public Component {
    TILVORA_COMPONENT(UIScreen)

public:
    std::string id;
    // World-space objects (outside the UI layout) that slide with the screen.
    std::vector<Ref<GameObject>> worldObjects;
    bool showBannerAd = false;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    Color bannerPlacementColor{0, 0, 0, 1};
    int referenceHeight = 1920;
    int bannerHeight = 130;
    Ref<GameObject> adPlacement;

    // The screen's own layout rectangle.
    RectTransform* RectT() const { return rectTransform(); }

    // Called once by the controller at start-up, before the screen is first shown.
    virtual void Initialize();
    // Called every time the screen is shown, and for the current screen when an overlay
    // above it is hidden (with no data). The base does not read `data`.
    virtual void OnShowing(const std::any& data);
    // Called when the screen stops being the current one, before it slides out: what is
    // under way on it (a drag, an animation) ends here.
    virtual void OnHiding() {}

    // Builds the banner strip (see the top of this file).
    void SetupScreenToShowBannerAds();

    void VisitRefs(RefVisitor& v) override {
        v(worldObjects);
        v(adPlacement);
    }
};

}  // namespace tilvora
