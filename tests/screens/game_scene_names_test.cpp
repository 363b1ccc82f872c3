// The object names scripts use: every name an end-to-end script (or the browser test)
// clicks or checks is one of screens/scene_names.h, or follows one of its patterns, so a
// rename that misses a script fails here instead of in the middle of that script's run;
// and the demonstration scenes hold the names listed for them.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/demo_scene.h"
#include "platform/device/audio.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"
#include "platform/script/script.h"
#include "screens/game_scene_fixture.h"
#include "screens/language_buttons_panel.h"
#include "screens/scene_names.h"

namespace tilvora {
namespace {

namespace fs = std::filesystem;

fs::path SourceDir() {
    const char* source = std::getenv("TILVORA_SOURCE_DIR");
    return source ? fs::path(source) : fs::path();
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// One use of a name: where, and on which scene (a script with "--demo" in its options
// line runs a demonstration scene instead of the game's).
struct NameUse {
    std::string where;
    std::string name;
    bool demo = false;
};

bool IsDemoScript(std::string_view source) {
    std::istringstream lines{std::string(source)};
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("# options:", 0) == 0 && line.find("--demo") != std::string::npos) return true;
    return false;
}

// The names a script line hands to a command that finds an object by name, read as the
// runner reads them (src/platform/script/script.cpp, src/game/game_commands.cpp).
std::vector<std::string> NamesOnLine(const ScriptLine& line) {
    const std::vector<std::string>& w = line.words;
    if (w[0] == "click" && w.size() >= 2) return {line.RestFrom(1)};
    if (w[0] != "expect" || w.size() < 3) return {};
    if (w[1] == "active" || w[1] == "inactive") return {line.RestFrom(2)};
    if (w[1] == "text" || w[1] == "covers") return {w[2]};
    if (w[1] == "children") return std::vector<std::string>(w.begin() + 2, w.end());
    return {};
}

std::vector<NameUse> ScriptUses(const fs::path& path, const std::string& shown) {
    const std::string source = ReadAll(path);
    const bool demo = IsDemoScript(source);
    std::vector<NameUse> uses;
    for (const ScriptLine& line : ParseScript(source))
        for (const std::string& name : NamesOnLine(line))
            uses.push_back({shown + ":" + std::to_string(line.number), name, demo});
    return uses;
}

// The browser test names objects in its own calls (tapNamed, find, findActive) and in the
// script lines it hands to tilvora_expect. Names it builds at run time (`${...}`) are
// left out: they come from the content, not from the scene.
std::vector<NameUse> WebTestUses(const fs::path& path, const std::string& shown) {
    const std::string source = ReadAll(path);
    const std::regex patterns[] = {
        std::regex(R"((?:tapNamed|find)\(\s*'([^'$]+)'\s*\))"),
        std::regex(R"(findActive\([^,()]+,\s*'([^'$]+)'\s*\))"),
        std::regex(R"(expect (?:text|active|inactive|covers) ([A-Za-z0-9_]+))"),
    };
    std::vector<NameUse> uses;
    for (const std::regex& pattern : patterns)
        for (auto it = std::sregex_iterator(source.begin(), source.end(), pattern); it != std::sregex_iterator();
             ++it) {
            const auto at = static_cast<std::size_t>(it->position(0));
            const int lineNumber = 1 + static_cast<int>(std::count(source.begin(), source.begin() + at, '\n'));
            uses.push_back({shown + ":" + std::to_string(lineNumber), (*it)[1].str(), false});
        }
    return uses;
}

bool SuffixFits(std::string_view suffix, names::NameSuffix kind) {
    if (suffix.empty()) return false;
    switch (kind) {
        case names::NameSuffix::Index:
            return std::all_of(suffix.begin(), suffix.end(), [](char c) { return c >= '0' && c <= '9'; });
        case names::NameSuffix::LanguageCode: {
            const auto langs = LanguageButtonsPanel::DefaultSupportedLangs();
            return std::any_of(langs.begin(), langs.end(), [&](const LangWithAbbr& l) { return l.abbr == suffix; });
        }
        case names::NameSuffix::Id:
            return suffix.front() != ' ' && suffix.back() != ' ';
    }
    return false;
}

template <typename List>
bool Listed(const List& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

template <typename Patterns>
bool FitsAPattern(const Patterns& patterns, std::string_view name) {
    return std::any_of(patterns.begin(), patterns.end(), [&](const names::NamePattern& p) {
        return name.substr(0, p.prefix.size()) == p.prefix && SuffixFits(name.substr(p.prefix.size()), p.suffix);
    });
}

// Whether a name is one the scene a script runs on has (or makes, while it runs).
bool Known(const NameUse& use) {
    if (use.demo) return Listed(names::kDemoSceneNames, use.name) || FitsAPattern(names::kDemoScenePatterns, use.name);
    if (Listed(names::kGameSceneNames, use.name) || Listed(names::kGameTemplateNames, use.name) ||
        Listed(names::kAdvertNames, use.name) || FitsAPattern(names::kGameScenePatterns, use.name))
        return true;
    // A language button is named by the language's own name.
    const auto langs = LanguageButtonsPanel::DefaultSupportedLangs();
    return std::any_of(langs.begin(), langs.end(), [&](const LangWithAbbr& l) { return l.displayName == use.name; });
}

// Every script CTest, the benchmarks and the scripts in scripts/ run from the source tree.
std::vector<NameUse> EveryUse(int& files) {
    const fs::path root = SourceDir();
    std::vector<NameUse> uses;
    files = 0;
    for (const char* folder : {"tests", "bench"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".script") continue;
            ++files;
            const std::string shown = fs::relative(entry.path(), root).string();
            std::vector<NameUse> more = ScriptUses(entry.path(), shown);
            uses.insert(uses.end(), more.begin(), more.end());
        }
    const fs::path web = root / "tests" / "web" / "e2e.mjs";
    if (fs::exists(web)) {
        ++files;
        std::vector<NameUse> more = WebTestUses(web, "tests/web/e2e.mjs");
        uses.insert(uses.end(), more.begin(), more.end());
    }
    return uses;
}

TEST(SceneNameLists, HoldNoNameTwice) {
    auto check = [](const auto& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            for (std::size_t j = i + 1; j < list.size(); ++j) EXPECT_NE(list[i], list[j]) << "listed twice";
    };
    check(names::kGameSceneNames);
    check(names::kGameTemplateNames);
    check(names::kAdvertNames);
    check(names::kDemoSceneNames);
    EXPECT_EQ(names::kAllSceneNames.size(), names::kGameSceneNames.size() + names::kGameTemplateNames.size() +
                                                names::kAdvertNames.size() + names::kDemoSceneNames.size());
}

TEST(SceneNameLists, PatternsTakeOnlyTheirSuffixes) {
    struct Case {
        const char* name;
        bool demo;
        bool known;
    };
    const Case cases[] = {
        {"HintButton", false, true},         {"HintButon", false, false},
        {"Category_Animals", false, true},   {"Category_", false, false},
        {"Level_Animals_0", false, true},    {"Selected_tr", false, true},
        {"Selected_xx", false, false},       {"ChartCount3", false, true},
        {"ChartCountX", false, false},       {"Deutsche", false, true},
        {"AdCloseButton", false, true},      {"DemoButton", false, false},
        {"DemoButton", true, true},          {"Ring25", true, true},
        {"IconTile0", true, true},           {"HintButton", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Known({"case", c.name, c.demo}), c.known);
    }
}

// A renamed object that a script still names fails here, with the script and its line.
TEST(SceneNames, EveryNameAScriptUsesIsListed) {
    if (SourceDir().empty()) GTEST_SKIP() << "TILVORA_SOURCE_DIR is set by CTest";
    int files = 0;
    const std::vector<NameUse> uses = EveryUse(files);
    EXPECT_GT(files, 40) << "the scripts were not found under " << SourceDir();
    EXPECT_GT(uses.size(), 300u);
    std::string unknown;
    for (const NameUse& use : uses)
        if (!Known(use)) unknown += "\n  " + use.where + ": \"" + use.name + "\"";
    EXPECT_TRUE(unknown.empty()) << "names that are in no list of screens/scene_names.h:" << unknown;
}

// The demonstration scenes hold what their list and patterns promise: each listed name
// once in at least one demo, and never twice in one.
TEST(SceneNames, TheDemoScenesHoldTheirNames) {
    std::map<std::string, int> seenIn;  // name -> demos that have it exactly once
    for (const char* demo : {"engine", "ring", "icon"}) {
        SCOPED_TRACE(demo);
        Engine engine;
        RecordingAudio audio;
        ASSERT_TRUE(BuildDemo(demo, engine, audio));
        engine.RunFrames(1);
        std::map<std::string, int> counts;
        std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
            ++counts[o.name()];
            for (const auto& c : o.children()) visit(*c);
        };
        for (const auto& root : engine.scene().roots()) visit(*root);
        for (std::string_view name : names::kDemoSceneNames) {
            const int n = counts[std::string(name)];
            EXPECT_LE(n, 1) << name;
            if (n == 1) ++seenIn[std::string(name)];
        }
        for (const names::NamePattern& p : names::kDemoScenePatterns)
            if (counts[names::Named(p, "0")] == 1) ++seenIn[std::string(p.prefix)];
    }
    for (std::string_view name : names::kDemoSceneNames) EXPECT_GE(seenIn[std::string(name)], 1) << name;
    for (const names::NamePattern& p : names::kDemoScenePatterns)
        EXPECT_GE(seenIn[std::string(p.prefix)], 1) << p.prefix;
}

// The advert stand-in cannot use the list (it is below the game); its objects are here
// under the listed names when the player asks for a rewarded video with a banner shown.
class AdvertNames : public test::GameSceneTest {
protected:
    void Click(std::string_view name) {
        GameObject* o = engine_.scene().Find(name);
        ASSERT_NE(o, nullptr) << name;
        const glm::vec2 p = o->rectTransform()->WorldRect().center();
        engine_.eventSystem().FeedPointer(PointerPhase::Down, p);
        Frames(1);
        engine_.eventSystem().FeedPointer(PointerPhase::Up, p);
        Frames(1);
    }
};

TEST_F(AdvertNames, TheAdvertStandInMakesTheListedNames) {
    Build({}, "fill=1,latency=100");
    Start("Animals", 0);
    Seconds(1);
    Click(names::kRewardVideoButton);
    Click(names::kWatchVideoButton);
    Seconds(0.5);
    for (std::string_view name : names::kAdvertNames) EXPECT_NE(engine_.scene().Find(name), nullptr) << name;
}

}  // namespace
}  // namespace tilvora
