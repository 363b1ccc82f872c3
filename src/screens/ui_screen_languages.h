#pragma once
// The language screen ("languages"): the first screen at a first start, reached later
// from the main screen's language button and the category list's change-language
// entry. Its LanguageButtonsPanel makes the buttons; a press reaches SelectLanguage
// through the screen controller.
//
// Built by BuildMenuScreens (src/game/menu_screens.cpp, BuildLanguages, with the button
// template); its logic lives in ui_screen_languages.cpp, language_buttons_panel.cpp and
// select_language_button.cpp.
#include <string_view>

#include "ui/ui_screen.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {

class UIScreenLanguages final : public UIScreen, public ILanguageSelectionScreen {
    TILVORA_COMPONENT(UIScreenLanguages)

public:
    // Stores the choice under "language", switches the current level to that
    // language's, saves, reschedules the reminders and returns to the main screen.
    void SelectLanguage(std::string_view selectedLang) override;
};

}  // namespace tilvora
