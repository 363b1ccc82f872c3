#pragma once
// The code of the interface language in use. The game's Utilities.SelectedLanguage
// forwards here; it lives with the translation table because the one-argument
// TranslationManager::Get reads it and this library depends on nothing above base.
//
// It starts as "tr" (no mapping from the device's language: a first start runs in
// Turkish until the player chooses) and is set by the screen controller from the
// stored preference "language" at start-up and by the language screen.
#include <string>
#include <string_view>

namespace tilvora {

inline constexpr std::string_view DEFAULT_LANGUAGE = "tr";

// The selected language code.
const std::string& SelectedLanguage();

// Selects code when it is one of the eight table languages and returns true.
// Anything else (say a damaged preference) is logged as a warning and leaves the
// selection as it was, since every look-up would fail in an unknown language.
bool SetSelectedLanguage(std::string_view code);

// True for the eight codes "en", "tr", "de", "fr", "es", "pt", "it", "ru".
bool IsKnownLanguage(std::string_view code);

}  // namespace tilvora
