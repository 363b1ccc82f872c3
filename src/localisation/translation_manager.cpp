/*
 * Builds the table of all languages on the first look-up and serves references into it from then
 * on. Build() opens the table for writing, each language's Create method adds its texts through
 * SetTranslation, and the table is closed again before anyone can read it. Faults in the data
 * surface as logic errors during the build, absent texts as MissingTranslation at the look-up.
 */
#include "localisation/translation_manager.h"

#include <fmt/format.h>

#include "localisation/selected_language.h"

namespace tilvora {

namespace {

// Set only while Build() runs, so SetTranslation cannot touch the finished table.
TranslationManager::Translations* tableUnderConstruction = nullptr;

std::string MissingMessage(std::string_view lang, std::string_view key, bool knownLanguage) {
    if (!knownLanguage) {
        return fmt::format("[TranslationManager] No language \"{}\" in the translation table (key \"{}\").",
                           lang, key);
    }
    return fmt::format("[TranslationManager] No translation for key \"{}\" in language \"{}\".", key, lang);
}

}  // namespace

// Copies both views into strings, so the exception stays valid after the caller's key is gone.
MissingTranslation::MissingTranslation(std::string_view lang, std::string_view key, bool knownLanguage)
    : std::runtime_error(MissingMessage(lang, key, knownLanguage)), lang_(lang), key_(key) {}

// The static is initialised once, even with several threads. If Build() throws, the next call
// tries again. The Create methods must not call Get or Table, as that would re-enter the
// initialisation.
const TranslationManager::Translations& TranslationManager::Table() {
    static const Translations table = Build();
    return table;
}

TranslationManager::Translations TranslationManager::Build() {
    Translations table;
    // Every language gets its empty row first, so SetTranslation can treat an unknown code as an
    // error instead of adding a row for it.
    for (std::string_view code : LANGUAGES) {
        table.emplace(std::string(code), LanguageTable{});
    }

    // The destructor clears the pointer even when a Create method throws, so it never points at a
    // dead local table.
    struct Scope {
        explicit Scope(Translations* t) { tableUnderConstruction = t; }
        ~Scope() { tableUnderConstruction = nullptr; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    } scope(&table);

    CreateEnglishTranslations();
    CreateTurkishTranslations();
    CreateGermanTranslations();
    CreateFrenchTranslations();
    CreateSpanishTranslations();
    CreatePortugueseTranslations();
    CreateItalianTranslations();
    CreateRussianTranslations();
    return table;
}

void TranslationManager::SetTranslation(std::string_view lang, std::string_view key,
                                        std::string_view translation) {
    if (tableUnderConstruction == nullptr) {
        throw std::logic_error("[TranslationManager] The translation table is only written while it is built.");
    }
    auto language = tableUnderConstruction->find(lang);
    if (language == tableUnderConstruction->end()) {
        throw std::logic_error(fmt::format("[TranslationManager] No language \"{}\" to add key \"{}\" to.", lang, key));
    }
    // emplace leaves an existing entry alone and reports false, which turns a repeated key into an
    // error rather than a silent overwrite.
    if (!language->second.emplace(std::string(key), std::string(translation)).second) {
        throw DuplicateTranslation(
            fmt::format("[TranslationManager] Key \"{}\" is already in language \"{}\".", key, lang));
    }
}

// The selected language is read on each call, so a switch shows at the next Get, while references
// fetched earlier keep the old text.
const std::string& TranslationManager::Get(std::string_view key) { return Get(SelectedLanguage(), key); }

const std::string& TranslationManager::Get(std::string_view lang, std::string_view key) {
    const Translations& table = Table();
    auto language = table.find(lang);
    if (language == table.end()) {
        throw MissingTranslation(lang, key, false);
    }
    auto entry = language->second.find(key);
    if (entry == language->second.end()) {
        throw MissingTranslation(lang, key, true);
    }
    return entry->second;
}

}  // namespace tilvora
