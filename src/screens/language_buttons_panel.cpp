/*
 * Makes the language buttons once, in Start, by copying the template for each record of
 * supportedLangs. Changes to that list after Start make no new buttons.
 */
#include "screens/language_buttons_panel.h"

#include "platform/scene/scene.h"

namespace tilvora {

std::vector<LangWithAbbr> LanguageButtonsPanel::DefaultSupportedLangs() {
    return {
        {"English", "English", "en"},     {"German", "Deutsche", "de"},    {"Spanish", "Español", "es"},
        {"French", "Français", "fr"},     {"Italian", "Italiano", "it"},   {"Portuguese", "Português", "pt"},
        {"Turkish", "Türkçe", "tr"},      {"Russian", "русский", "ru"},
    };
}

void LanguageButtonsPanel::Start() {
    // Sized before the template check, so index i matches supportedLangs[i] and stays null when
    // there is no template.
    allSelectLanguageButtons.assign(supportedLangs.size(), nullptr);
    SelectLanguageButton* templ = selectLanguageButtonTemplate.get();
    if (!templ) return;
    for (std::size_t i = 0; i < supportedLangs.size(); ++i) {
        GameObject* copy = scene().Instantiate(*templ->gameObject(), gameObject(), /*worldPositionStays=*/false);
        auto* button = copy->GetComponent<SelectLanguageButton>();
        button->Setup(supportedLangs[i]);
        // The template is inactive, so its copy is switched on here, once Setup has filled it.
        copy->SetActive(true);
        allSelectLanguageButtons[i] = button;
    }
}

}  // namespace tilvora
