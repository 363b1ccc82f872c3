// The save file's writer and the board loader of the selected language.
#include "core/utilities.h"

#include <gtest/gtest.h>

#include "core_scene.h"
#include "localisation/selected_language.h"
#include "platform/device/resources.h"

namespace tilvora {
namespace {

// Whole strings are compared, so insertion order of keys, the lack of spaces and the capitalised
// bools are all pinned. Text goes between its quotes as it is, without escapes.
TEST(ConvertToJsonString, WritesMapsListsTextsIntegersAndBoolsAsTheSaveFileDoes) {
    struct Case {
        const char* name;
        JsonData data;
        std::string expected;
    };
    // The zero byte case gives its lengths explicitly, since a string built from a bare literal
    // would stop at the first zero. Its expected text is three bytes: quote, zero, quote.
    const Case cases[] = {
        {"map in insertion order",
         JsonData::Map{{"a", -1}, {"b", true}, {"c", JsonData::List{"x", "y"}}},
         R"({"a":-1,"b":True,"c":["x","y"]})"},
        {"empty map", JsonData(JsonData::Map{}), "{}"},
        {"empty list", JsonData(JsonData::List{}), "[]"},
        {"false", false, "False"},
        {"text unchanged", std::string("a\"b\\c\n"), "\"a\"b\\c\n\""},
        {"zero byte", std::string(1, '\0'), std::string("\"\0\"", 3)},
        {"nested", JsonData::List{JsonData::Map{{"k", JsonData::List{}}}, 2147483647},
         R"([{"k":[]},2147483647])"},
    };
    for (const Case& c : cases) {
        // EXPECT_EQ lets the loop go on after a mismatch, so the case name is what tells the
        // failures apart.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utilities::ConvertToJsonString(c.data), c.expected);
    }
}

class LoadWordBoardTest : public ::testing::Test {
protected:
    LoadWordBoardTest() : resources(Resources::RootsFor(test::CoreFixtureDir())) {}
    // The selected language outlives the fixture, so it is put back here. Otherwise a test that
    // chose "fr" would hand that choice to the next one.
    ~LoadWordBoardTest() override { SetSelectedLanguage(DEFAULT_LANGUAGE); }
    Resources resources;
};

TEST_F(LoadWordBoardTest, TheSameIdLoadsAnotherFileInAnotherLanguage) {
    SetSelectedLanguage("en");
    WordBoardLoad status{};
    auto en = Utilities::LoadWordBoard(resources, "Animals_0", &status);
    ASSERT_TRUE(en.has_value());
    EXPECT_EQ(status, WordBoardLoad::Loaded);
    EXPECT_EQ(en->words, (std::vector<std::u16string>{u"AT", u"CAT"}));
    EXPECT_FALSE(en->wordTiles[2].hasLetter);
    SetSelectedLanguage("de");
    // The status pointer may be left out when only the board matters.
    auto de = Utilities::LoadWordBoard(resources, "Animals_0");
    ASSERT_TRUE(de.has_value());
    EXPECT_EQ(de->words, (std::vector<std::u16string>{u"KUH", u"REH", u"AAL"}));
}

TEST_F(LoadWordBoardTest, AMissingBoardIsNothingAndLogsNothing) {
    SetSelectedLanguage("fr");
    // The capture is opened before the load, so that it would hold anything the load logged.
    log::Capture capture;
    WordBoardLoad status{};
    EXPECT_FALSE(Utilities::LoadWordBoard(resources, "Animals_0", &status).has_value());
    EXPECT_EQ(status, WordBoardLoad::Missing);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(LoadWordBoardTest, AMalformedBoardIsNothingAndLogsItsFormatError) {
    SetSelectedLanguage("en");
    log::Capture capture;
    WordBoardLoad status{};
    EXPECT_FALSE(Utilities::LoadWordBoard(resources, "Flag_Colors_1", &status).has_value());
    EXPECT_EQ(status, WordBoardLoad::Malformed);
    EXPECT_EQ(capture.Count(log::Level::Error), 1);
}

TEST_F(LoadWordBoardTest, PathsOutsideTheContentAreRefused) {
    SetSelectedLanguage("en");
    EXPECT_FALSE(Utilities::LoadWordBoard(resources, "../../categories").has_value());
}

TEST(FormatBoardIdTest, ReplacesSpacesAndKeepsUnderscores) {
    // The level index is appended after one more underscore: "Flag Colors 2" becomes
    // "Flag_Colors_2", and index 0 makes it "Flag_Colors_2_0".
    EXPECT_EQ(Utilities::FormatBoardId("Flag Colors 2", 0), "Flag_Colors_2_0");
    EXPECT_EQ(Utilities::FormatBoardId("Home_Stuff", 10), "Home_Stuff_10");
}

}  // namespace
}  // namespace tilvora
