// Every cell of the expected text tables against the built translation table.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "localisation/expected_texts.h"
#include "localisation/translation_manager.h"

namespace tilvora {
namespace {

using expected::Kind;
using expected::kLanguages;
using expected::kRows;

TEST(TranslationTexts, EveryKeyConstantHasItsKeyText) {
    for (const auto& row : kRows) {
        EXPECT_EQ(row.constant, row.keyText) << row.field;
    }
}

TEST(TranslationTexts, EveryListedTextIsPresentExactly) {
    for (const auto& row : kRows) {
        for (std::size_t i = 0; i < kLanguages.size(); ++i) {
            const auto& cell = row.cells[i];
            if (cell.kind != Kind::Text) continue;
            SCOPED_TRACE(std::string(row.field) + " in " + std::string(kLanguages[i]));
            try {
                EXPECT_EQ(TranslationManager::Get(kLanguages[i], row.constant), cell.text);
            } catch (const MissingTranslation& e) {
                ADD_FAILURE() << e.what();
            }
        }
    }
}

TEST(TranslationTexts, EveryUnlistedCellFailsWithMissingTranslation) {
    for (const auto& row : kRows) {
        for (std::size_t i = 0; i < kLanguages.size(); ++i) {
            if (row.cells[i].kind == Kind::Text) continue;
            SCOPED_TRACE(std::string(row.field) + " in " + std::string(kLanguages[i]));
            EXPECT_THROW(TranslationManager::Get(kLanguages[i], row.constant), MissingTranslation);
        }
    }
}

TEST(TranslationTexts, EachLanguageHoldsOnlyTheListedKeys) {
    const auto& table = TranslationManager::Table();
    ASSERT_EQ(table.size(), kLanguages.size());
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        std::set<std::string> listed;
        for (const auto& row : kRows) {
            if (row.cells[i].kind == Kind::Text) listed.emplace(row.keyText);
        }
        std::set<std::string> held;
        auto language = table.find(kLanguages[i]);
        ASSERT_NE(language, table.end()) << kLanguages[i];
        for (const auto& [key, text] : language->second) held.insert(key);
        EXPECT_EQ(held, listed) << kLanguages[i];
    }
}

// The published counts per language include the entries whose title is a person's
// name (seven performers in en and tr, and the writer's two in tr); those are
// configuration of categories we do not ship. Added are the titles of the categories a
// language gained beyond the published tables, and in every language the game's own keys
// (the save notice 7, the countdown's caption and the stand-in adverts' texts 4, the
// statistics panel, the daily streak and its share card 17).
TEST(TranslationTexts, EntryCountsAreThePublishedOnesLessThePersonNamesPlusAddedTitles) {
    struct Count {
        std::string_view lang;
        std::size_t published;
        std::size_t personNames;
        std::size_t addedTitles;
    };
    const Count counts[] = {{"en", 86, 7, 0}, {"tr", 73, 9, 0}, {"de", 45, 0, 8}, {"fr", 44, 0, 8},
                            {"es", 42, 0, 8}, {"pt", 42, 0, 8}, {"it", 46, 0, 8}, {"ru", 38, 0, 10}};
    constexpr std::size_t kOwnKeys = 7 + 4 + 17;
    for (const auto& c : counts) {
        EXPECT_EQ(TranslationManager::Table().at(std::string(c.lang)).size(),
                  c.published - c.personNames + c.addedTitles + kOwnKeys)
            << c.lang;
    }
}

TEST(TranslationTexts, LineBreaksAreRealNewlinesAndNoBackslashSurvives) {
    EXPECT_EQ(TranslationManager::Get("en", TranslationManager::THANKS_FOR_RATING_US),
              std::string("Thanks For") + '\x0A' + "Rating Us");
    EXPECT_EQ(TranslationManager::Get("ru", TranslationManager::DO_YOU_WANT_TO_RATE_US),
              std::string("Вы хотите оценить") + '\x0A' + "Tilvora?");
    for (const auto& [lang, texts] : TranslationManager::Table()) {
        for (const auto& [key, text] : texts) {
            EXPECT_EQ(text.find('\\'), std::string::npos) << lang << " " << key;
        }
    }
}

TEST(TranslationTexts, WatchButtonTextsStartWithThreeSpaces) {
    for (std::string_view lang : kLanguages) {
        const std::string& text = TranslationManager::Get(lang, TranslationManager::YES_VIDEO_TEXT);
        ASSERT_GT(text.size(), 3u) << lang;
        EXPECT_EQ(text.substr(0, 3), "   ") << lang;
        EXPECT_NE(text[3], ' ') << lang;
    }
}

TEST(TranslationTexts, FrenchAndSpanishTakeBackMessagesHaveNoSpaceAfterTheExclamationMark) {
    EXPECT_NE(TranslationManager::Get("fr", TranslationManager::WRONG_COMBINATION).find("mot!Essayez"),
              std::string::npos);
    EXPECT_NE(TranslationManager::Get("es", TranslationManager::WRONG_COMBINATION).find("palabra!Prueba"),
              std::string::npos);
}

TEST(TranslationTexts, TextsAreUtf8) {
    // "İ" is U+0130, two bytes in UTF-8.
    EXPECT_EQ(TranslationManager::Get("tr", TranslationManager::HINT), "\xC4\xB0PUCU");
    EXPECT_EQ(TranslationManager::Get("ru", TranslationManager::NO), "\xD0\xBD\xD0\xB5\xD1\x82");
}

}  // namespace
}  // namespace tilvora
