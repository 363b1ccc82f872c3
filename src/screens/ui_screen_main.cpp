/*
 * Fills the main screen at each showing and turns button presses into screen changes.
 * ChooseContinueTarget stores a category and level in the two continueBtn members;
 * FillContinueButton then describes that target and OnContinueButtonClicked starts it, so the
 * choice has to be made first. The streak and the share card come from PlayerStatistics, the
 * progress and the continue target from GameManager, and the screen copes with either being
 * absent.
 */
#include "screens/ui_screen_main.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"
#include "core/game_manager.h"
#include "core/player_statistics.h"
#include "platform/engine/engine.h"
#include "core/utilities.h"
#include "localisation/translation_manager.h"
#include "screens/category_icon.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {

namespace {

// Works byte by byte, which suits short codes such as "en", giving "EN". The lambda takes unsigned
// char because std::toupper is undefined for negative values other than EOF.
std::string UpperAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool IsDaily(const CategoryInfo& category) { return category.name == GameManager::dailyPuzzleId; }

void ShowScreen(std::string_view id, bool fromLeft) {
    if (UIScreenController::Exists()) UIScreenController::Instance()->Show(id, {.fromLeft = fromLeft});
}

}  // namespace

// Sums the levels before dividing, so large categories weigh more: 5 of 10 and 0 of 30 give 5/40 =
// 0.125, not the 0.25 an average of the two shares would give.
float UIScreenMain::OverallProgress() {
    if (!GameManager::Exists()) return 0;
    GameManager* gm = GameManager::Instance();
    std::int64_t completed = 0;
    std::int64_t total = 0;
    for (const auto& category : gm->CategoryInfos()) {
        if (!category || IsDaily(*category)) continue;
        completed += gm->GetCompletedLevelCount(*category);
        total += category->LevelCount();
    }
    // No levels anywhere: nothing is done yet, and the ring says 0 % rather than NaN.
    if (total == 0) return 0;
    return static_cast<float>(completed) / static_cast<float>(total);
}

void UIScreenMain::OnShowing(const std::any& data) {
    UIScreen::OnShowing(data);
    if (languageText) languageText->text = UpperAscii(Utilities::SelectedLanguage());
    if (progressRing) progressRing->SetProgress(OverallProgress());
    ChooseContinueTarget();
    FillContinueButton();
    SetSoundButtonImage();
    SetTranslations();
    FillStreak();
}

void UIScreenMain::FillStreak() {
    if (!PlayerStatistics::Exists()) return;
    PlayerStatistics* stats = PlayerStatistics::Instance();
    // The time is read once, so the streak and today's puzzle are judged for the same day even if
    // midnight passes during the call.
    const DateTime now = engine().clock().Now();
    const int streak = stats->record.CurrentStreak(now);
    if (streakBadge) streakBadge->SetActive(streak > 0);
    if (streakBadgeText) streakBadgeText->text = std::to_string(streak);
    if (streakCaption) {
        streakCaption->gameObject()->SetActive(streak > 0);
        streakCaption->text = Format(TranslationManager::Get(TranslationManager::STREAK_DAYS), std::to_string(streak));
    }
    if (stats->shareCardPending && shareCard) {
        // Cleared before the look-up, so the card gets one chance: if no daily puzzle is recorded
        // for today, the request lapses instead of bringing up a card at a later showing. Without
        // a share card object the flag is left set.
        stats->shareCardPending = false;
        if (auto today = stats->record.TodaysDaily(now)) shareCard->Show(ShareCard::ShareText(*today, streak));
    }
}

// An active ordinary level is resumed as it stands. With none active, or only the daily puzzle,
// the target is the first uncompleted level in list order: if the first category is finished and
// the second has indices 0 and 1 done, it is index 2 of the second.
void UIScreenMain::ChooseContinueTarget() {
    if (!GameManager::Exists()) return;
    GameManager* gm = GameManager::Instance();
    const std::string& active = gm->ActiveCategory();
    const bool fresh = active.empty() || active == GameManager::dailyPuzzleId;
    const std::string_view topKey = fresh ? TranslationManager::PLAY : TranslationManager::CONTINUE;
    if (fresh) {
        bool found = false;
        for (const auto& category : gm->CategoryInfos()) {
            if (!category || IsDaily(*category)) continue;
            for (int i = 0; i < category->LevelCount(); ++i) {
                if (gm->IsLevelCompleted(*category, i)) continue;
                continueBtnCategory = category->name;
                continueBtnLevelIndex = i;
                found = true;
                break;
            }
            // The break above leaves only the level loop; without this one a later category would
            // overwrite the target.
            if (found) break;
        }
        // With nothing left to complete, the button offers level index 0 of the list's first
        // entry; an empty list leaves the name empty.
        if (!found) {
            const auto& all = gm->CategoryInfos();
            continueBtnCategory = all.empty() || !all.front() ? std::string() : all.front()->name;
            continueBtnLevelIndex = 0;
        }
    } else {
        continueBtnCategory = active;
        continueBtnLevelIndex = gm->ActiveLevelIndex();
    }
    if (continueBtnTopText) continueBtnTopText->text = TranslationManager::Get(topKey);
}

void UIScreenMain::FillContinueButton() {
    if (!GameManager::Exists()) return;
    std::shared_ptr<CategoryInfo> category = GameManager::Instance()->GetCategoryInfo(continueBtnCategory);
    if (!category) {
        // No category at all is configured: there is nothing to start.
        if (continueBtn) continueBtn->SetInteractable(false);
        return;
    }
    try {
        // The whole line is built before the label is touched, so a missing translation leaves the
        // old text in place and only disables the button.
        std::string line = Format("{0} {1} {2}", TranslationManager::Get(category->displayName),
                                  TranslationManager::Get(TranslationManager::LEVEL),
                                  std::to_string(continueBtnLevelIndex + 1));
        if (continueBtnBottomText) continueBtnBottomText->text = line;
        if (continueBtn) continueBtn->SetInteractable(true);
    } catch (const MissingTranslation&) {
        // The title of this category is not in this language: the button cannot say
        // what it would start, so it cannot be pressed.
        if (continueBtn) continueBtn->SetInteractable(false);
    }
    // Outside the try block, so the icon is set even when the title could not be translated.
    SetCategoryIcon(continueBtnImage.get(), category->icon);
}

void UIScreenMain::SetSoundButtonImage() {
    // Without a game manager the switch shows sound as on.
    const bool on = !GameManager::Exists() || GameManager::Instance()->soundState();
    ApplySprite(soundButtonImage.get(), on ? soundOn : soundOff);
    if (soundOffMark) soundOffMark->SetActive(!on);
    if (soundGlyph) soundGlyph->color = on ? soundGlyphOn : soundGlyphOff;
}

void UIScreenMain::SetTranslations() {
    if (categoriesText) categoriesText->text = TranslationManager::Get(TranslationManager::CATEGORIES);
    if (completeText) completeText->text = TranslationManager::Get(TranslationManager::COMPLETE);
    if (dailyPuzzleText) dailyPuzzleText->text = TranslationManager::Get(TranslationManager::DAILYPUZZLE);
}

void UIScreenMain::OnContinueButtonClicked() {
    PlayMenuClick();
    // The level must be started before the screen is shown, because the game screen reads the
    // active category and level index as it appears.
    if (GameManager::Exists()) GameManager::Instance()->StartLevel(continueBtnCategory, continueBtnLevelIndex);
    ShowScreen(UIScreenController::GameScreenId, false);
}

void UIScreenMain::OnCategoryButtonClicked() {
    PlayMenuClick();
    ShowScreen(UIScreenController::CategoriesScreenId, false);
}

void UIScreenMain::ChangeLanguage() {
    PlayMenuClick();
    ShowScreen(UIScreenController::LanguagesScreenId, true);
}

void UIScreenMain::AboutButtonClicked() {
    PlayMenuClick();
    ShowScreen(UIScreenController::GeneralInfosScreenId, true);
}

void UIScreenMain::OnStatisticsButtonClicked() {
    PlayMenuClick();
    ShowScreen(UIScreenController::StatisticsScreenId, false);
}

// The click comes last here, unlike in the other handlers, so it is played under the setting just
// chosen.
void UIScreenMain::OnSoundButtonClicked() {
    if (GameManager::Exists()) GameManager::Instance()->FlipSoundState();
    SetSoundButtonImage();
    PlayMenuClick();
}

}  // namespace tilvora
