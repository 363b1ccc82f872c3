#pragma once
// The information screen ("general_info"): rate the game with one to five stars and a
// send button, and links to the store pages, the social pages and the privacy policy.
// The rating stays on the device: it records that the game is rated and, for four or
// five stars, opens the store page. Once rated the screen shows a thanks text instead.
//
// Built by BuildMenuScreens (src/game/menu_screens.cpp, BuildGeneralInfo); its logic lives
// in ui_screen_general_info.cpp.
#include <vector>
#include <memory>

#include "platform/widgets/button.h"
#include "platform/services/link_opener.h"
#include "platform/widgets/text.h"
#include "screens/menu_common.h"
#include "ui/ui_screen.h"

namespace tilvora {

class UIScreenGeneralInfo final : public UIScreen {
    TILVORA_COMPONENT(UIScreenGeneralInfo)

public:
    MenuSprite emptyStarSprite;
    MenuSprite filledStarSprite;
    // In star order; each object is named with its star count ("1" for the first).
    // The picture swapped is the button's target image.
    std::vector<Ref<Button>> rateButtons;
    Ref<Button> sendRateButton;
    // Opens the store and privacy pages; unset, nothing opens.
    std::shared_ptr<LinkOpener> links;
    Ref<Text> thanksForRatingUsText;
    Ref<GameObject> ratePanel;
    Ref<Text> rateUsText;
    Ref<GameObject> pointDownImage;
    Ref<Text> sendText;
    Ref<Text> privacyPolicyText;
    int rateIndex = 0;

    void OnShowing(const std::any& data) override;

    // Bound to the controls.
    void RateButtonClicked();
    void SendRateButtonClicked();
    void OpenTilvoraLink();
    void OpenTilvoraProLink();
    void OpenFacebookLink();
    void OpenTwitterLink();
    void OnPrivacyPolicyClicked();
    void OnBackClicked();

    void GameIsRated();
    void SetTranslations();

    void VisitRefs(RefVisitor& v) override {
        UIScreen::VisitRefs(v);
        v(rateButtons);
        v(sendRateButton);
        v(thanksForRatingUsText);
        v(ratePanel);
        v(rateUsText);
        v(pointDownImage);
        v(sendText);
        v(privacyPolicyText);
    }

private:
    void ShowStars(int filled);
    void OpenLink(const std::string& url);
};

}  // namespace tilvora
