/*
 * Composes the translated share line and drives the card through showing, copying and closing.
 * ShareText is static and touches no card, so its caller passes the finished line on to Show. Show
 * keeps that line in shareLine, and OnShareClicked later copies the same string. The labels are
 * fetched anew at each Show, so they follow the current language.
 */
#include "screens/share_card.h"

#include "base/log.h"
#include "base/text.h"
#include "localisation/translation_manager.h"
#include "platform/scene/game_object.h"
#include "screens/menu_common.h"

namespace tilvora {

std::string ShareCard::ShareText(const DailyResult& result, int streak) {
    using TM = TranslationManager;
    // Only a count of exactly 1 takes the singular text; 0 goes the plural way, so 0 and 5 are
    // both formatted into WORDS_MANY.
    const std::string words = result.words == 1 ? TM::Get(TM::WORDS_ONE)
                                                : Format(TM::Get(TM::WORDS_MANY), std::to_string(result.words));
    const std::string hints = result.hints == 1 ? TM::Get(TM::HINTS_ONE)
                                                : Format(TM::Get(TM::HINTS_MANY), std::to_string(result.hints));
    return Format(TM::Get(TM::SHARE_TEXT), result.day, words, hints, std::to_string(streak));
}

void ShareCard::Show(const std::string& line) {
    shareLine = line;
    if (titleText) titleText->text = TranslationManager::Get(TranslationManager::DAILY_SOLVED);
    if (resultText) resultText->text = line;
    if (shareText) shareText->text = TranslationManager::Get(TranslationManager::SHARE);
    if (closeText) closeText->text = TranslationManager::Get(TranslationManager::CLOSE);
    if (confirmationText) {
        confirmationText->text = TranslationManager::Get(TranslationManager::SHARE_COPIED);
        // An earlier copy may have left the confirmation visible, so each showing starts with it
        // hidden.
        confirmationText->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(true);
    gameObject()->SetAsLastSibling();
}

bool ShareCard::IsShown() const { return gameObject()->activeSelf(); }

void ShareCard::OnShareClicked() {
    PlayMenuClick();
    if (!clipboard) {
        log::Warning("ShareCard", "No clipboard on this device: nothing was copied.");
        return;
    }
    // The confirmation appears only when SetText reports success; a failed copy leaves the card
    // unchanged.
    if (clipboard->SetText(shareLine) && confirmationText) confirmationText->gameObject()->SetActive(true);
}

void ShareCard::OnCloseClicked() {
    PlayMenuClick();
    gameObject()->SetActive(false);
}

}  // namespace tilvora
