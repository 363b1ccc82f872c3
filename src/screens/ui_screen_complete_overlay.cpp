/*
 * Fills the level-complete overlay from two sources: the game manager's active category and level,
 * and a bool in the showing data that tells whether a hint was earned. OnShowing must therefore
 * run before another level becomes active. The completion sound is requested last, once the labels
 * are set.
 */
#include "screens/ui_screen_complete_overlay.h"

#include <string>

#include "core/game_manager.h"
#include "localisation/translation_manager.h"
#include "screens/category_icon.h"
#include "services/audio_controller.h"

namespace tilvora {

void UIScreenCompleteOverlay::OnShowing(const std::any& data) {
    UIScreen::OnShowing(data);
    GameManager* gm = GameManager::Instance();
    if (!gm) return;

    // The completed level is still the active one while the overlay slides in.
    std::shared_ptr<CategoryInfo> category = gm->GetCategoryInfo(gm->ActiveCategory());
    if (category) {
        SetCategoryIcon(categoryIconImage.get(), category->icon);
        if (categoryNameText) categoryNameText->text = TranslationManager::Get(category->displayName);
    }

    if (categoryLevelText) {
        bool daily = gm->ActiveCategory() == GameManager::dailyPuzzleId;
        // Set both ways, because a daily puzzle hides the label and the next ordinary level must
        // bring it back.
        categoryLevelText->gameObject()->SetActive(!daily);
        // The level index counts from 0, so index 0 is displayed as level 1.
        if (!daily)
            categoryLevelText->text =
                TranslationManager::Get(TranslationManager::LEVEL) + " " + std::to_string(gm->ActiveLevelIndex() + 1);
    }

    // The pointer form of any_cast gives null for empty data or another type, which then counts as
    // no hint earned instead of throwing.
    const bool* earned = std::any_cast<bool>(&data);
    bool hintEarned = earned && *earned;
    if (plusOneHintText) plusOneHintText->SetActive(hintEarned);
    if (hintEarned && plusOneHintLabel)
        plusOneHintLabel->text = "+1 " + TranslationManager::Get(TranslationManager::HINT);

    if (completedText) completedText->text = TranslationManager::Get(TranslationManager::COMPLETE);

    if (AudioController::Exists()) AudioController::Instance()->PlayLevelCompleted();
}

void UIScreenCompleteOverlay::VisitRefs(RefVisitor& v) {
    UIScreen::VisitRefs(v);
    v(categoryIconImage);
    v(categoryNameText);
    v(categoryLevelText);
    v(plusOneHintText);
    v(completedText);
    v(plusOneHintLabel);
}

}  // namespace tilvora
