// The scene's own pieces: the level option, the category icons, the object names that
// scripts click.
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/game_scene.h"
#include "game/theme.h"
#include "platform/widgets/text.h"
#include "screens/category_icon.h"
#include "screens/game_scene_fixture.h"
#include "screens/scene_names.h"

namespace tilvora {
namespace {

struct OptionCase {
    const char* text;
    bool valid;
    const char* category;
    int index;
};

TEST(LevelOption, ParsesCategoryAndIndex) {
    const OptionCase cases[] = {
        {"Animals,0", true, "Animals", 0},
        {"DailyPuzzle,12", true, "DailyPuzzle", 12},
        {"Flag Colors,2", true, "Flag Colors", 2},
        {"A,B,3", true, "A,B", 3},  // the index is after the last comma
        {"Animals", false, "", 0},
        {",1", false, "", 0},
        {"Animals,", false, "", 0},
        {"Animals,-1", false, "", 0},
        {"Animals,1x", false, "", 0},
        {"Animals, 1", false, "", 0},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::string category;
        int index = -7;
        ASSERT_EQ(ParseLevelOption(c.text, category, index), c.valid);
        if (!c.valid) continue;
        EXPECT_EQ(category, c.category);
        EXPECT_EQ(index, c.index);
    }
}

TEST(CategoryIcons, EveryShippedIconHasItsOwnSymbolOrPicture) {
    const char* source = std::getenv("TILVORA_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "TILVORA_SOURCE_DIR is set by CTest";
    std::ifstream in(std::filesystem::path(source) / "content" / "categories.json");
    ASSERT_TRUE(in);
    nlohmann::json config = nlohmann::json::parse(in);
    std::vector<std::string> icons{config["dailyPuzzle"]["icon"].get<std::string>()};
    for (const auto& category : config["categories"]) icons.push_back(category["icon"].get<std::string>());
    const CategoryIconLook fallback = CategoryIconFor("no such icon");
    for (const std::string& icon : icons) {
        SCOPED_TRACE(icon);
        const CategoryIconLook look = CategoryIconFor(icon);
        EXPECT_TRUE(!look.picture.empty() || look.symbol != fallback.symbol);
    }
}

class GameSceneNames : public test::GameSceneTest {};

// Scripts find objects by name; two of one name would make a click land on either, and a
// listed name the scene lacks is a rename that missed the list.
TEST_F(GameSceneNames, ObjectsThatScriptsUseAreUnique) {
    Build();
    std::map<std::string, int> counts;
    std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
        ++counts[o.name()];
        for (const auto& c : o.children()) visit(*c);
    };
    for (const auto& root : engine_.scene().roots()) visit(*root);
    for (std::string_view name : names::kGameSceneNames) EXPECT_EQ(counts[std::string(name)], 1) << name;
    // Templates: the template itself, before any copy is in use.
    for (std::string_view name : names::kGameTemplateNames) EXPECT_GE(counts[std::string(name)], 1) << name;
    for (const names::NamePattern& row : {names::kChartRow, names::kChartName, names::kChartTrack, names::kChartBar,
                                          names::kChartCount})
        EXPECT_EQ(counts[names::Named(row, "0")], 1) << row.prefix;
}

// Nothing a player reads is set, or shrinks, below the size that is still legible on
// the smallest supported screen (480 x 800).
TEST_F(GameSceneNames, NoLabelIsSetOrShrinksBelowTheSmallestLegibleSize) {
    Build();
    Start("Animals", 0);
    int labels = 0;
    std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
        if (const Text* t = o.GetComponent<Text>()) {
            ++labels;
            EXPECT_GE(t->fontSize, theme::kFontMinimum) << o.name() << " \"" << t->text << "\"";
            if (t->bestFit) {
                EXPECT_GE(t->minFontSize, theme::kFontMinimum) << o.name();
            }
        }
        for (const auto& c : o.children()) visit(*c);
    };
    for (const auto& root : engine_.scene().roots()) visit(*root);
    EXPECT_GT(labels, 50);
}

TEST_F(GameSceneNames, RestartButtonStartsTheLevelAfresh) {
    Build();
    Start("Animals", 0);
    Drag({4, 6, 3});  // CAT
    Seconds(0.5);
    ASSERT_TRUE(gm().ActiveBoardState()->foundWords[0]);
    GameObject* restart = engine_.scene().Find(names::kRestartButton);
    glm::vec2 p = restart->rectTransform()->WorldRect().center();
    engine_.eventSystem().FeedPointer(PointerPhase::Down, p);
    Frames(1);
    engine_.eventSystem().FeedPointer(PointerPhase::Up, p);
    Frames(1);
    EXPECT_FALSE(gm().ActiveBoardState()->foundWords[0]);
    EXPECT_NE(scene_.letterBoard->letterTiles[4].get(), nullptr);
}

}  // namespace
}  // namespace tilvora
