#pragma once
// The screen "game", on which a level is played. Around the letter board and the word
// grid it shows the category's title and icon, the level line, the hint button's label
// with the hints left, the letters being traced, the take-back message, the one-time
// rating prompt and the panel that offers a hint for a rewarded video.
//
// Scene set-up (src/game builds it): every Ref below points at an element of the screen;
// the hint button's click is bound to GameManager::DisplayNextHint and the panel's
// watch button to the rewarded video by the scene, not here.
//
// Built by BuildGameScreen (src/game/game_screens.cpp) and wired to the game manager by
// BuildGameScene (src/game/game_scene.cpp); its logic lives in ui_screen_game.cpp, the
// play itself in src/core/game_manager.cpp and src/playfield/.
#include <any>
#include <cstdint>
#include <string>

#include "platform/scene/animator.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/text.h"
#include "ui/ui_screen.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {

class LetterBoard;

class UIScreenGame final : public UIScreen, public IInfoMessageScreen, public IBackKeyScreen {
    TILVORA_COMPONENT(UIScreenGame)

public:
    // The prompt is asked while exactly this many completions are counted.
    static constexpr std::int32_t NUMBER_OF_GAMES_TO_ASK_FOR_RATE_GAME = 19;
    // Names of the rewarded-video button's two animation states.
    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kRewardVideoState = "rewardVideo";

    Ref<Text> categoryText;
    Ref<Text> levelText;
    Ref<Image> iconImage;
    Ref<Text> hintBtnText;
    Ref<Text> selectedWordText;
    Ref<LetterBoard> letterBoard;
    Ref<Animator> rewardVideoAnimation;
    Ref<Text> infoText;
    Ref<GameObject> infoTextPanel;
    Ref<GameObject> rateGamePanel;
    Ref<Text> rateGameText;
    Ref<Text> yesButtonText;
    Ref<Text> noButtonText;
    Ref<GameObject> rewardedVideoPanel;
    Ref<Text> rewardedInfoText;
    Ref<Text> yesVideoText;
    Ref<Text> noVideoText;
    // Layout: the backdrop of the traced letters, shown while there are any (optional).
    Ref<GameObject> selectedWordPanel;
    // Font sizes of the level line: an ordinary level, the daily puzzle's note.
    float levelFontSize = 45;
    float dailyNoteFontSize = 30;

    void Initialize() override;
    void OnShowing(const std::any& data) override;
    // Leaving the screen ends the chain being traced, unsubmitted, and lands the word in
    // flight, so nothing of the game goes on over the next screen.
    void OnHiding() override;
    // The rating prompt and the rewarded-video panel take the back key: it closes them.
    bool OnBackKey() override;
    void Update() override;

    // The take-back message, for 2 seconds.
    void ShowInfoMessage() override;

    // --- handlers bound to the screen's controls
    void OnBackClicked();
    void yesToRateGame();
    void noToRateGame();
    void showRewardedVideoPanelClicked();
    void closeRewardedVideoPanelClicked();

    void VisitRefs(RefVisitor& v) override;

private:
    // Waits 2 seconds, then hides the info panel.
    Routine HideInfoText();
    void RefreshHintLabel();
    void RefreshRewardVideoState();
    void OnSelectedWordChanged(const std::u16string& text);
};

}  // namespace tilvora
