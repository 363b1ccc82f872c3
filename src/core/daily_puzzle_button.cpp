/*
 * Switches the button between open and counting down by comparing the engine clock with the game
 * manager's opening time on each update. No state of its own is kept, so a changed clock or
 * opening time shows at the next update.
 */
#include "core/daily_puzzle_button.h"

#include "base/text.h"
#include "core/game_manager.h"
#include "localisation/translation_manager.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "services/audio_controller.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {

namespace {

std::string TwoDigits(int n) { return Format("{0}{1}", n < 10 ? std::string("0") : std::string(), std::to_string(n)); }

void SetShown(const Ref<Text>& text, bool shown) {
    if (text) text->gameObject()->SetActive(shown);
}

}  // namespace

void DailyPuzzleButton::Start() {
    button = GetComponent<Button>();
    if (button) button->onClick.AddListener(this, &DailyPuzzleButton::OnClicked);
    // Sets the right look at once, so the scene's initial state does not show until the next
    // update.
    Update();
}

void DailyPuzzleButton::OnClicked() {
    if (AudioController::Exists()) AudioController::Instance()->PlayClick();
    // The level is started first, so the board is laid out before its screen is shown.
    if (GameManager::Exists()) GameManager::Instance()->StartDailyPuzzle();
    if (UIScreenController::Exists())
        UIScreenController::Instance()->Show(UIScreenController::GameScreenId);
}

void DailyPuzzleButton::Update() {
    if (!GameManager::Exists()) return;
    const DateTime now = engine().clock().Now();
    const DateTime next = GameManager::Instance()->NextDailyPuzzleAt();
    // The opening moment itself counts as open, so the countdown below has a positive time left.
    if (now >= next) {
        SetShown(timeText, false);
        SetShown(nextPuzzleInText, false);
        SetShown(labelText, true);
        if (button) button->SetInteractable(true);
        return;
    }
    SetShown(timeText, true);
    SetShown(nextPuzzleInText, true);
    SetShown(labelText, false);
    if (Text* caption = nextPuzzleInText.get()) {
        const std::string& want = TranslationManager::Get(TranslationManager::NEXT_PUZZLE_IN);
        // The caption is fetched on each update but assigned only when it differs, so a changed
        // translation appears while the countdown runs.
        if (caption->text != want) caption->text = want;
    }
    if (button) button->SetInteractable(false);
    const TimeSpan left = next - now;
    // Parts below ten get a leading zero: 3 hours, 7 minutes and 5 seconds read 03:07:05.
    if (timeText)
        timeText->text = Format("{0}:{1}:{2}", TwoDigits(left.hours()), TwoDigits(left.minutes()),
                                TwoDigits(left.seconds()));
}

}  // namespace tilvora
