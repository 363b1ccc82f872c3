/*
 * Fills the widgets around the letter board from the game manager's state and answers the screen's
 * buttons and the back key. Initialize subscribes to the board, so the traced letters arrive by
 * event, while OnShowing sets what depends on the active category and level. Update repeats only
 * the hint label and the reward animation, the two parts that follow the hint count during play.
 * The rating prompt, the video panel and the message panel are each switched by their own
 * handlers, and OnShowing brings all three to a known state first.
 */
#include "screens/ui_screen_game.h"

#include <string>

#include "base/text.h"
#include "core/game_manager.h"
#include "localisation/translation_manager.h"
#include "playfield/letter_board.h"
#include "screens/category_icon.h"

namespace tilvora {

// Sets by hand the state OnSelectedWordChanged gives for an empty word, so label and backdrop are
// right before the first event comes.
void UIScreenGame::Initialize() {
    UIScreen::Initialize();
    if (selectedWordText) selectedWordText->text.clear();
    if (selectedWordPanel) selectedWordPanel->SetActive(false);
    // OnShowing runs at every showing, so subscribing there would call AddListener again and again
    // on the same board.
    if (letterBoard) letterBoard->OnSelectedWordChanged.AddListener(this, &UIScreenGame::OnSelectedWordChanged);
}

// The board reports UTF-16 text and the label takes UTF-8, hence the conversion. An empty word
// also hides the backdrop, so no bare panel stays behind.
void UIScreenGame::OnSelectedWordChanged(const std::u16string& text) {
    if (selectedWordText) selectedWordText->text = ToUtf8(text);
    if (selectedWordPanel) selectedWordPanel->SetActive(!text.empty());
}

void UIScreenGame::OnShowing(const std::any& data) {
    UIScreen::OnShowing(data);
    GameManager* gm = GameManager::Instance();
    if (!gm) return;

    // The prompt only while exactly that many completions are counted, and never again
    // once answered or rated.
    bool askToRate = gm->totalCompletedLevels() == NUMBER_OF_GAMES_TO_ASK_FOR_RATE_GAME && !gm->gameIsRated() &&
                     !gm->askedForRateGame();
    if (askToRate) {
        if (rateGameText) rateGameText->text = TranslationManager::Get(TranslationManager::DO_YOU_WANT_TO_RATE_US);
        if (yesButtonText) yesButtonText->text = TranslationManager::Get(TranslationManager::YES);
        if (noButtonText) noButtonText->text = TranslationManager::Get(TranslationManager::NO);
    }
    // Set in both cases, not just when asking: a prompt left open at an earlier showing is closed
    // here once its condition no longer holds.
    if (rateGamePanel) rateGamePanel->SetActive(askToRate);

    // A message from the previous showing may still be up, waiting for its delayed hide.
    if (infoTextPanel) infoTextPanel->SetActive(false);

    // A category that is not found leaves title and icon as they were; the rest of the screen is
    // still filled.
    std::shared_ptr<CategoryInfo> category = gm->GetCategoryInfo(gm->ActiveCategory());
    if (category && categoryText) categoryText->text = TranslationManager::Get(category->displayName);

    RefreshHintLabel();

    if (category) SetCategoryIcon(iconImage.get(), category->icon);

    if (levelText) {
        // One label serves both cases, so each branch sets the font size as well as the text.
        // Without that, an ordinary level opened after the daily puzzle would keep the note's
        // size, 30 instead of 45 by default.
        if (gm->ActiveCategory() == GameManager::dailyPuzzleId) {
            levelText->text = TranslationManager::Get(TranslationManager::CATEGORY_COMPLETE_WARNING);
            levelText->fontSize = dailyNoteFontSize;
        } else {
            // The index counts from 0 and the player from 1: index 4 is shown as level 5.
            levelText->text = Format("{0} {1}", TranslationManager::Get(TranslationManager::LEVEL),
                                     std::to_string(gm->ActiveLevelIndex() + 1));
            levelText->fontSize = levelFontSize;
        }
    }

    RefreshRewardVideoState();

    if (rewardedVideoPanel) rewardedVideoPanel->SetActive(false);
    if (rewardedInfoText) rewardedInfoText->text = TranslationManager::Get(TranslationManager::REWARDED_INFO_TEXT);
    if (yesVideoText) yesVideoText->text = TranslationManager::Get(TranslationManager::YES_VIDEO_TEXT);
    if (noVideoText) noVideoText->text = TranslationManager::Get(TranslationManager::NO_VIDEO_TEXT);
}

void UIScreenGame::OnHiding() {
    if (letterBoard) letterBoard->CancelSelection();
    if (GameManager::Exists()) GameManager::Instance()->LandFlights();
}

// Returns true when the key was used up by closing a panel. The prompt is tested first, so with
// both panels open one press closes the prompt and the next the video panel.
bool UIScreenGame::OnBackKey() {
    // Closing without an answer: the prompt may be asked again while its time lasts.
    if (rateGamePanel && rateGamePanel->activeSelf()) {
        rateGamePanel->SetActive(false);
        return true;
    }
    if (rewardedVideoPanel && rewardedVideoPanel->activeSelf()) {
        closeRewardedVideoPanelClicked();
        return true;
    }
    return false;
}

void UIScreenGame::Update() {
    // Follows the hints at once, whether or not the screen is current.
    RefreshHintLabel();
    RefreshRewardVideoState();
}

// Writes the translated word with the count in brackets, so 3 hints read as the word followed by
// (3).
void UIScreenGame::RefreshHintLabel() {
    if (!hintBtnText || !GameManager::Exists()) return;
    hintBtnText->text = Format("{0} ({1})", TranslationManager::Get(TranslationManager::HINT),
                               std::to_string(GameManager::Instance()->CurrentHints()));
}

void UIScreenGame::RefreshRewardVideoState() {
    if (!rewardVideoAnimation || !GameManager::Exists()) return;
    const char* state = GameManager::Instance()->CurrentHints() > 0 ? kIdleState : kRewardVideoState;
    // Playing a state restarts it, so only a change of state is played.
    if (rewardVideoAnimation->currentState() != state) rewardVideoAnimation->Play(state);
}

void UIScreenGame::ShowInfoMessage() {
    if (infoText) infoText->text = TranslationManager::Get(TranslationManager::WRONG_COMBINATION);
    if (infoTextPanel) infoTextPanel->SetActive(true);
    // Each message hides the panel 2 seconds after itself; none is cancelled.
    StartRoutine(HideInfoText());
}

Routine UIScreenGame::HideInfoText() {
    // The lambda keeps its own copy of the reference, so it need not reach back into the screen
    // when it runs two seconds later, and it tests the panel again at that time.
    Ref<GameObject> panel = infoTextPanel;
    return Routine().WaitSeconds(2.0).Do([panel] {
        if (panel) panel->SetActive(false);
    });
}

void UIScreenGame::OnBackClicked() {
    GameManager* gm = GameManager::Instance();
    // While a word is being animated the press is dropped, not remembered; the player has to press
    // again.
    if (!gm || gm->AnimatingWord()) return;
    UIScreenController* screens = UIScreenController::Instance();
    if (!screens) return;
    if (gm->ActiveCategory() == GameManager::dailyPuzzleId) {
        screens->Show(UIScreenController::MainScreenId, {.fromLeft = true});
    } else {
        // std::any gives a value back only under its exact type, so the category travels as a
        // std::string and the receiver must ask for that type.
        screens->Show(UIScreenController::CategoryLevelsScreenId,
                      {.fromLeft = true, .data = std::string(gm->ActiveCategory())});
    }
}

void UIScreenGame::yesToRateGame() {
    if (rateGamePanel) rateGamePanel->SetActive(false);
    if (GameManager* gm = GameManager::Instance()) gm->answeredForRatingTheGame(true);
}

void UIScreenGame::noToRateGame() {
    if (rateGamePanel) rateGamePanel->SetActive(false);
    if (GameManager* gm = GameManager::Instance()) gm->answeredForRatingTheGame(false);
}

void UIScreenGame::showRewardedVideoPanelClicked() {
    if (rewardedVideoPanel) rewardedVideoPanel->SetActive(true);
}

void UIScreenGame::closeRewardedVideoPanelClicked() {
    if (rewardedVideoPanel) rewardedVideoPanel->SetActive(false);
}

// Hands over each Ref member after those of the base class. A Ref added to the class needs a line
// here too, or the visitor never sees it.
void UIScreenGame::VisitRefs(RefVisitor& v) {
    UIScreen::VisitRefs(v);
    v(categoryText);
    v(levelText);
    v(iconImage);
    v(hintBtnText);
    v(selectedWordText);
    v(letterBoard);
    v(rewardVideoAnimation);
    v(infoText);
    v(infoTextPanel);
    v(rateGamePanel);
    v(rateGameText);
    v(yesButtonText);
    v(noButtonText);
    v(rewardedVideoPanel);
    v(rewardedInfoText);
    v(yesVideoText);
    v(noVideoText);
    v(selectedWordPanel);
}

}  // namespace tilvora
