#pragma once
// The panel of the language screen: one SelectLanguageButton per supported language,
// copied from a template when the panel first runs and never rebuilt. The panel's own
// layout arranges the buttons in child order. The template is an inactive object
// outside the panel.
//
// The mark falls on Utilities' selected language as it is when the panel starts, so
// the screen controller (which reads the stored language in its own Start) has to
// come before the language screen in the scene.
//
// Built on the language screen by BuildMenuScreens (src/game/menu_screens.cpp,
// BuildLanguages).
#include <vector>

#include "screens/select_language_button.h"

namespace tilvora {

class LanguageButtonsPanel final : public Component {
    TILVORA_COMPONENT(LanguageButtonsPanel)

public:
    Ref<SelectLanguageButton> selectLanguageButtonTemplate;
    std::vector<Ref<SelectLanguageButton>> allSelectLanguageButtons;
    std::vector<LangWithAbbr> supportedLangs = DefaultSupportedLangs();

    // English, Deutsche, Español, Français, Italiano, Português, Türkçe, русский.
    static std::vector<LangWithAbbr> DefaultSupportedLangs();

    void Start() override;
    void VisitRefs(RefVisitor& v) override {
        v(selectLanguageButtonTemplate);
        v(allSelectLanguageButtons);
    }
};

}  // namespace tilvora
