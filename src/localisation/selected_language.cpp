/*
 * Keeps the selected language code in one static string that starts as the default; a code is
 * checked against the translation table's list before it replaces the old one.
 */
#include "localisation/selected_language.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "localisation/translation_manager.h"

namespace tilvora {

namespace {

std::string& Selected() {
    // Built on the first call, so it is ready even during static initialisation elsewhere.
    static std::string selected(DEFAULT_LANGUAGE);
    return selected;
}

}  // namespace

const std::string& SelectedLanguage() { return Selected(); }

bool SetSelectedLanguage(std::string_view code) {
    if (!IsKnownLanguage(code)) {
        log::Warning("TranslationManager", "Unknown language code \"{}\"; keeping \"{}\".", code, Selected());
        return false;
    }
    Selected() = std::string(code);
    SetCasingLanguage(code);
    return true;
}

bool IsKnownLanguage(std::string_view code) {
    const auto& codes = TranslationManager::LANGUAGES;
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace tilvora
