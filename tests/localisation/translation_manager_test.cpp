/*
 * Checks the lookup of texts by language and key, and the selected language that applies when a
 * lookup names none. `SetSelectedLanguage` changes a setting shared by the whole process, so it
 * also changes what later one-argument `Get` calls return. A failed lookup throws
 * `MissingTranslation`, whereas a refused language choice only logs a warning and returns false.
 */
#include "localisation/translation_manager.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "base/log.h"
#include "localisation/selected_language.h"

namespace tilvora {
namespace {

using TM = TranslationManager;

class SelectedLanguageTest : public ::testing::Test {
protected:
    // The selection outlives a test; without this the next one would start in whatever language
    // was chosen last.
    void TearDown() override { SetSelectedLanguage(DEFAULT_LANGUAGE); }
};

TEST_F(SelectedLanguageTest, LevelFollowsTheSelectedLanguage) {
    ASSERT_TRUE(SetSelectedLanguage("en"));
    EXPECT_EQ(TM::Get(TM::LEVEL), "LEVEL");
    ASSERT_TRUE(SetSelectedLanguage("de"));
    EXPECT_EQ(TM::Get(TM::LEVEL), "STUFE");
}

TEST_F(SelectedLanguageTest, Celebrities3FailsInGermanButEnglishAndTurkishAnswer) {
    SetSelectedLanguage("de");
    // There is no fallback to another language, even though English has this text.
    EXPECT_THROW(TM::Get(TM::CELEBRITIES3), MissingTranslation);
    EXPECT_EQ(TM::Get(TM::EN, TM::CELEBRITIES3), "CELEBRITIES (3)");
    EXPECT_EQ(TM::Get(TM::TR, TM::CELEBRITIES3), "ÜNLÜLER (3)");
}

TEST_F(SelectedLanguageTest, CategoryTitleLooksUpByDisplayName) {
    SetSelectedLanguage("fr");
    const std::string displayName = "Movies1";  // as a category record holds it
    // The display name itself is the key, so a category needs no separate one for its title.
    EXPECT_EQ(TM::Get(displayName), "FILMS");
}

TEST_F(SelectedLanguageTest, UnknownCodeIsRefusedAndLogged) {
    // Starts from a language other than the default, so a refusal that reset the selection would
    // be noticed.
    SetSelectedLanguage("it");
    log::Capture capture;
    EXPECT_FALSE(SetSelectedLanguage("xx"));
    EXPECT_FALSE(SetSelectedLanguage(""));
    EXPECT_FALSE(SetSelectedLanguage("EN"));
    EXPECT_EQ(SelectedLanguage(), "it");
    EXPECT_EQ(capture.Count(log::Level::Warning), 3);
    EXPECT_EQ(TM::Get(TM::LEVEL), "LIVELLO");
}

TEST(KnownLanguages, AreExactlyTheEightCodes) {
    for (std::string_view code : {"en", "tr", "de", "fr", "es", "pt", "it", "ru"}) {
        EXPECT_TRUE(IsKnownLanguage(code)) << code;
    }
    // Codes must match exactly: case, a region suffix or a trailing space makes them unknown.
    for (std::string_view code : {"", "EN", "en-US", "nl", "tr "}) {
        EXPECT_FALSE(IsKnownLanguage(code)) << code;
    }
}

// A fresh process, so nothing else has chosen a language yet.
TEST(SelectedLanguageDeathTest, TurkishBeforeAnyChoice) {
    // This style runs the test binary anew for the child process, which therefore doesn't inherit
    // a language set by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool turkish = SelectedLanguage() == "tr" && TM::Get(TM::LEVEL) == "SEVİYE";
            std::exit(turkish ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(TranslationLookup, UnknownLanguageFailsWithTheCodeAndKey) {
    try {
        TM::Get("nl", TM::LEVEL);
        // Reached only if the lookup returned, which would otherwise pass unnoticed.
        FAIL() << "no exception";
    } catch (const MissingTranslation& e) {
        EXPECT_EQ(e.Language(), "nl");
        EXPECT_EQ(e.Key(), "level");
        EXPECT_NE(std::string(e.what()).find("\"nl\""), std::string::npos);
    }
}

TEST(TranslationLookup, MissingKeyNamesKeyAndLanguage) {
    try {
        TM::Get(TM::DE, TM::CELEBRITIES3);
        FAIL() << "no exception";
    } catch (const MissingTranslation& e) {
        EXPECT_EQ(e.Language(), "de");
        EXPECT_EQ(e.Key(), "Celebrities3");
        EXPECT_STREQ(e.what(), "[TranslationManager] No translation for key \"Celebrities3\" in language \"de\".");
    }
}

TEST(TranslationLookup, KeysAreCaseSensitiveAndHaveNoFallback) {
    // The key is "level" in lower case.
    EXPECT_THROW(TM::Get(TM::EN, "Level"), MissingTranslation);
    EXPECT_THROW(TM::Get(TM::EN, "send"), MissingTranslation);
    EXPECT_THROW(TM::Get(TM::EN, ""), MissingTranslation);
    EXPECT_THROW(TM::Get("EN", TM::LEVEL), MissingTranslation);
}

TEST(TranslationLookup, TitleHasNoEntryInAnyLanguage) {
    for (std::string_view lang : TM::LANGUAGES) {
        // The key has a constant but no text, so looking it up throws in each language.
        EXPECT_THROW(TM::Get(lang, TM::TITLE), MissingTranslation) << lang;
    }
}

TEST(TranslationLookup, TableHoldsTheEightLanguages) {
    const auto& table = TM::Table();
    // Together with the check of each code below, the size rules out any further language.
    EXPECT_EQ(table.size(), 8u);
    for (std::string_view lang : TM::LANGUAGES) EXPECT_EQ(table.count(lang), 1u) << lang;
}

}  // namespace
}  // namespace tilvora
