// The configuration read from categories.json at start-up.
#include "core/game_config.h"

#include <gtest/gtest.h>

#include "core_scene.h"
#include "platform/device/files.h"
#include "temp_dir.h"

namespace tilvora {
namespace {

// Reads the game's real content instead of the fixture, so an edit that breaks it fails here. The
// bounds are loose, so categories and levels can be added without touching the test.
TEST(GameConfigTest, TheShippedConfigurationReads) {
    auto config = LoadGameConfig(std::filesystem::path(SHIPPED_CONTENT_DIR));
    ASSERT_TRUE(config.has_value());
    EXPECT_GT(config->categories.size(), 0u);
    EXPECT_GT(config->dailyPuzzleLevels, 0);
    EXPECT_TRUE(config->links.TILVORA_LINK.starts_with("https://"));
}

TEST(GameConfigTest, TheFixtureFillsTheGameManager) {
    Engine engine;
    auto* gm = engine.scene().CreateObject("GameManager")->AddComponent<GameManager>();
    auto config = LoadGameConfig(test::CoreFixtureDir());
    ASSERT_TRUE(config.has_value());
    // Taken before the configuration is applied, to compare the pointers afterwards. Other holders
    // of this pool would not see the new entries if it were replaced by another one.
    const auto pool = gm->dailyPuzzles;
    ApplyGameConfig(*config, *gm);
    EXPECT_EQ(gm->startingHints, 3);
    EXPECT_EQ(gm->adLevelCompleteAmount, 2);
    ASSERT_EQ(gm->categoryInfos.size(), 3u);
    EXPECT_EQ(gm->categoryInfos[2]->name, "Flag Colors");
    EXPECT_EQ(gm->categoryInfos[2]->icon, "icon_flags");
    EXPECT_EQ(gm->categoryInfos[2]->description, "3x3");
    EXPECT_EQ(gm->categoryInfos[0]->LevelCount(), 2);
    EXPECT_EQ(gm->dailyPuzzles, pool) << "the pool is filled in place";
    EXPECT_EQ(gm->dailyPuzzles->size(), 2u);
    EXPECT_EQ(gm->dailyPuzzleDisplayName, "Daily Puzzle");
    EXPECT_EQ(gm->dailyPuzzleIcon, "icon_daily");
    // This link lives outside the game manager, so the value set here stays in place for the rest
    // of the program.
    EXPECT_EQ(Utilities::PRIVACY_POLICY_LINK, "https://example.org/privacy");
}

TEST(GameConfigTest, ResourcesFindTheConfiguration) {
    Resources resources(Resources::RootsFor(test::CoreFixtureDir()));
    // This overload searches the resource roots instead of taking a folder, and must arrive at the
    // same three categories.
    auto config = LoadGameConfig(resources);
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->categories.size(), 3u);
}

TEST(GameConfigTest, MalformedConfigurationsAreRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"{", "parse"},
        {"{\"startingHints\":3,\n \"links\":}", "not JSON: parse error at line 2, column 10"},
        {"[]", "must be an object"},
        {R"({"startingHints":"three"})", "startingHints must be an integer"},
        {R"({"startingHints":-1})", "startingHints is out of range"},
        {R"({"categories":{}})", "categories must be an array"},
        {R"({"categories":[7]})", "categories[0] must be an object"},
        {R"({"categories":[{"name":"A","levels":2.5}]})", "categories[0].levels must be an integer"},
        {R"({"categories":[{"displayName":"A"}]})", "categories[0].name must not be empty"},
        {R"({"categories":[{"name":"Ani\"mals"}]})", "categories[0].name holds a double quote, which the save file"},
        {R"({"categories":[{"name":"Ani\tmals"}]})", "categories[0].name holds the control character U+0009"},
        {R"({"links":{"TILVORA_LINK":7}})", "links.TILVORA_LINK must be a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(ParseGameConfig(c.text, &error).has_value());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(GameConfigTest, MissingMembersKeepTheirDefaults) {
    // An empty object is a valid configuration: a missing member is accepted, while one of the
    // wrong type is refused.
    auto config = ParseGameConfig("{}");
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->startingHints, 0);
    EXPECT_TRUE(config->categories.empty());
}

TEST(GameConfigTest, AFileThatIsNotJsonIsLoggedWithItsPathAndThePlaceOfTheFault) {
    TempDir dir;
    const std::filesystem::path file = dir.path() / "categories.json";
    ASSERT_TRUE(files::WriteFileAtomic(file, "{\"startingHints\":3,\n\"categories\":[{\"name\":\"A\",]}"));
    // Created after the file is written, so the single entry expected below comes from loading.
    log::Capture capture;
    EXPECT_FALSE(LoadGameConfig(dir.path()).has_value());
    ASSERT_EQ(capture.Entries().size(), 1u);
    const std::string& message = capture.Entries()[0].message;
    EXPECT_EQ(capture.Entries()[0].level, log::Level::Error);
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find("line 2, column 27"), std::string::npos) << message;
    // The JSON library's own exception prefix must not reach the log.
    EXPECT_EQ(message.find("json.exception"), std::string::npos) << message;
}

TEST(GameConfigTest, AMissingFileIsLogged) {
    log::Capture capture;
    // A missing file gives an empty optional and one logged error, not an exception.
    EXPECT_FALSE(LoadGameConfig(std::filesystem::path("/nonexistent/tilvora")).has_value());
    EXPECT_EQ(capture.Count(log::Level::Error), 1);
}

}  // namespace
}  // namespace tilvora
