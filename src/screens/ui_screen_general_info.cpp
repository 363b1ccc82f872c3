/*
 * Runs the star rating and the link buttons of the information screen. OnShowing picks one of two
 * states from the game manager's rated flag: the thanks text, or a fresh rating panel with nothing
 * chosen. A star press stores its count in rateIndex and unlocks the send button; sending reads
 * that count, sets the flag and switches to the thanks state.
 */
#include "screens/ui_screen_general_info.h"

#include <charconv>
#include <string>

#include "base/log.h"
#include "core/game_manager.h"
#include "core/utilities.h"
#include "localisation/translation_manager.h"
#include "platform/engine/engine.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {

namespace {

void SetText(const Ref<Text>& label, std::string_view key) {
    if (label) label->text = TranslationManager::Get(key);
}

void SetObjectActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void UIScreenGeneralInfo::OnShowing(const std::any& data) {
    UIScreen::OnShowing(data);
    if (GameManager::Exists() && GameManager::Instance()->gameIsRated()) {
        GameIsRated();
    } else {
        SetObjectActive(ratePanel, true);
        if (thanksForRatingUsText) thanksForRatingUsText->gameObject()->SetActive(false);
        // A choice made earlier but never sent is dropped here: the stars are emptied, the send
        // button is locked and the count returns to 0.
        ShowStars(0);
        if (sendRateButton) sendRateButton->SetInteractable(false);
        rateIndex = 0;
        SetObjectActive(pointDownImage, true);
    }
    // Runs in both states, so the thanks text is already filled when a later send makes it visible
    // through GameIsRated.
    SetTranslations();
}

void UIScreenGeneralInfo::GameIsRated() {
    SetObjectActive(ratePanel, false);
    if (thanksForRatingUsText) thanksForRatingUsText->gameObject()->SetActive(true);
}

void UIScreenGeneralInfo::SetTranslations() {
    SetText(thanksForRatingUsText, TranslationManager::THANKS_FOR_RATING_US);
    SetText(rateUsText, TranslationManager::RATE_US);
    SetText(sendText, TranslationManager::SEND);
    SetText(privacyPolicyText, TranslationManager::PRIVACY_POLICY);
}

// Fills the stars by position: 3 fills indices 0, 1 and 2 and empties the rest, and 0 empties them
// all. A null entry is skipped but still counts as a position.
void UIScreenGeneralInfo::ShowStars(int filled) {
    for (std::size_t i = 0; i < rateButtons.size(); ++i) {
        Button* star = rateButtons[i].get();
        if (!star) continue;
        const MenuSprite& look = static_cast<int>(i) < filled ? filledStarSprite : emptyStarSprite;
        ApplySprite(dynamic_cast<Image*>(star->targetGraphic.get()), look);
    }
}

// One handler serves all the stars: the event system's selected object tells which was pressed,
// and its name gives the count.
void UIScreenGeneralInfo::RateButtonClicked() {
    GameObject* star = engine().eventSystem().currentSelectedGameObject();
    if (!star) return;
    const std::string& name = star->name();
    int count = 0;
    // The end pointer matters as much as the error: "3" is read to its end and accepted, while
    // "3a" also yields 3 without an error but stops early and is refused below.
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), count);
    // A star whose name is not a count from 1 to the number of stars is a fault of the
    // scene; it is reported and the choice stays as it was.
    if (error != std::errc() || end != name.data() + name.size() || count < 1 ||
        count > static_cast<int>(rateButtons.size())) {
        log::Error("UIScreenGeneralInfo", "A star button is named \"{}\", not a star count", name);
        return;
    }
    rateIndex = count;
    ShowStars(rateIndex);
    if (sendRateButton) sendRateButton->SetInteractable(true);
    SetObjectActive(pointDownImage, false);
}

void UIScreenGeneralInfo::SendRateButtonClicked() {
    if (rateIndex >= 4) OpenLink(Utilities::TILVORA_LINK);
    // Recorded for any count, so the next showing takes the thanks branch too; the call below
    // makes the same switch at once.
    if (GameManager::Exists()) GameManager::Instance()->setGameIsRated(true);
    GameIsRated();
}

void UIScreenGeneralInfo::OpenLink(const std::string& url) {
    if (links) links->OpenURL(url);
}

void UIScreenGeneralInfo::OpenTilvoraLink() { OpenLink(Utilities::TILVORA_LINK); }
void UIScreenGeneralInfo::OpenTilvoraProLink() { OpenLink(Utilities::TILVORA_PRO_LINK); }
void UIScreenGeneralInfo::OpenFacebookLink() { OpenLink(Utilities::TILVORA_FACEBOOK_LINK); }
void UIScreenGeneralInfo::OpenTwitterLink() { OpenLink(Utilities::TILVORA_TWITTER_LINK); }
void UIScreenGeneralInfo::OnPrivacyPolicyClicked() { OpenLink(Utilities::PRIVACY_POLICY_LINK); }

void UIScreenGeneralInfo::OnBackClicked() {
    if (UIScreenController::Exists())
        UIScreenController::Instance()->Show(UIScreenController::MainScreenId, {.fromLeft = true});
}

}  // namespace tilvora
