#pragma once
// The main screen ("main"), the hub the game returns to: the language button with the
// selected code, the overall progress as a ring, the continue button (the level the
// player most likely wants next, with its category's icon, title and level number),
// the categories button, the daily-puzzle button's label, the sound switch and the
// about button.
//
// Built by BuildMenuScreens (src/game/menu_screens.cpp, BuildMain); the chart button and
// the streak are added by AddStreakAndStatistics (src/game/statistics_screens.cpp). Its
// logic lives in ui_screen_main.cpp.
#include <cstdint>
#include <string>

#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "screens/menu_common.h"
#include "screens/share_card.h"
#include "ui/progress_ring.h"
#include "ui/ui_screen.h"

namespace tilvora {

class UIScreenMain final : public UIScreen {
    TILVORA_COMPONENT(UIScreenMain)

public:
    Ref<ProgressRing> progressRing;
    Ref<Text> continueBtnTopText;
    Ref<Text> continueBtnBottomText;
    // The continue button's icon: a category badge (see category_icon.h).
    Ref<Image> continueBtnImage;
    Ref<Text> languageText;
    Ref<Text> categoriesText;
    Ref<Text> completeText;
    Ref<Text> dailyPuzzleText;
    Ref<Image> soundButtonImage;
    MenuSprite soundOn;
    MenuSprite soundOff;
    // Shown over the sound icon while sound is off (optional).
    Ref<GameObject> soundOffMark;
    // The sound sign and its colours on the on and off grounds (optional).
    Ref<Text> soundGlyph;
    Color soundGlyphOn{1, 1, 1, 1};
    Color soundGlyphOff{1, 1, 1, 1};
    Ref<Button> continueBtn;
    std::string continueBtnCategory;
    std::int32_t continueBtnLevelIndex = 0;
    // The daily streak beside the daily-puzzle button: a badge with the day count inside
    // the button and a caption under it, both hidden without a streak.
    Ref<GameObject> streakBadge;
    Ref<Text> streakBadgeText;
    Ref<Text> streakCaption;
    // The share card, shown once after a completed daily puzzle.
    Ref<ShareCard> shareCard;

    void OnShowing(const std::any& data) override;

    // Bound to the buttons.
    void OnContinueButtonClicked();
    void OnCategoryButtonClicked();
    void ChangeLanguage();
    void AboutButtonClicked();
    void OnSoundButtonClicked();
    void OnStatisticsButtonClicked();

    void SetSoundButtonImage();
    void SetTranslations();

    // Completed levels over all levels of every configured category but the daily
    // pseudo-category, in the selected language; 0 when there are no levels at all.
    static float OverallProgress();

    void VisitRefs(RefVisitor& v) override {
        UIScreen::VisitRefs(v);
        v(progressRing);
        v(continueBtnTopText);
        v(continueBtnBottomText);
        v(continueBtnImage);
        v(languageText);
        v(categoriesText);
        v(completeText);
        v(dailyPuzzleText);
        v(soundButtonImage);
        v(soundOffMark);
        v(soundGlyph);
        v(continueBtn);
        v(streakBadge);
        v(streakBadgeText);
        v(streakCaption);
        v(shareCard);
    }

private:
    void ChooseContinueTarget();
    void FillContinueButton();
    void FillStreak();
};

}  // namespace tilvora
