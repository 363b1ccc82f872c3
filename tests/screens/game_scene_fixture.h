#pragma once
// The game's own scene, headless, on the end-to-end fixture content (tests/e2e/fixture:
// Animals and Colors with two levels, Art with the AT/CAT board, two daily puzzles; en
// and ru), with a data folder of its own and adverts off.
//
//   class MyTest : public test::GameSceneTest {};
//   TEST_F(MyTest, Something) {
//       Build();                               // or Build(saveText) to start from a save.dat
//       Start("Animals", 0);
//       Drag({4, 6, 3});                       // C, A, T through real pointer events
//   }
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/game_manager.h"
#include "game/game_scene.h"
#include "localisation/selected_language.h"
#include "platform/device/audio.h"
#include "platform/engine/engine.h"
#include "platform/device/resources.h"
#include "playfield/letter_board.h"
#include "playfield/letter_tile.h"
#include "ui/canvas_helper.h"
#include "ui/ui_screen_controller.h"

namespace tilvora::test {

inline std::filesystem::path FixtureContentDir() {
    const char* source = std::getenv("TILVORA_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "tests" / "e2e" / "fixture";
}

inline std::filesystem::path FreshDataDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("tilvora-screens-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest() : dataDir_(FreshDataDir()), engine_(Config(dataDir_)) {
        CanvasHelper::ResetScreenState();
        CanvasHelper::SetMobilePlatform(false);
        SetSelectedLanguage("en");
    }
    ~GameSceneTest() override {
        if (scene_.gameManager) scene_.gameManager->WaitForSaves();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }

    static EngineConfig Config(const std::filesystem::path& dataDir) {
        EngineConfig config;
        config.dataDir = dataDir;
        config.contentRoots = Resources::RootsFor(FixtureContentDir());
        return config;
    }

    // Builds the scene (after writing `saveText` as save.dat, when given, and with the
    // --ads text `ads`) and runs the first frames.
    void Build(const std::string& saveText = {}, const std::string& ads = "off") {
        ASSERT_TRUE(std::filesystem::exists(FixtureContentDir() / "categories.json"))
            << "the fixture content is missing; CTest sets TILVORA_SOURCE_DIR";
        if (!saveText.empty()) std::ofstream(dataDir_ / "save.dat", std::ios::binary) << saveText;
        GameSceneOptions options = options_;
        options.ads = ads;
        scene_ = BuildGameScene(engine_, audio_, options);
        Frames(2);
    }

    // Starts a level as the level list does and waits for the slide.
    void Start(const std::string& category, int index) {
        ASSERT_TRUE(StartLevelAndShowGame(scene_, category, index, false));
        Frames(1);
    }

    // Presses the tile at the first position and moves over the others, then lifts.
    void Drag(const std::vector<int>& positions, bool lift = true) {
        std::vector<glm::vec2> centres;
        for (int p : positions) {
            LetterTile* tile = scene_.letterBoard->letterTiles.at(static_cast<std::size_t>(p)).get();
            ASSERT_NE(tile, nullptr) << "no tile at " << p;
            centres.push_back(tile->rectTransform()->WorldRect().center());
        }
        EventSystem& events = engine_.eventSystem();
        events.FeedPointer(PointerPhase::Down, centres.front());
        Frames(1);
        // A short step inside the first tile, towards the second, starts the drag.
        glm::vec2 towards = centres.size() > 1 ? centres[1] : centres.front() + glm::vec2(60, 0);
        events.FeedPointer(PointerPhase::Move, centres.front() + (towards - centres.front()) * 0.25f);
        Frames(1);
        for (std::size_t i = 1; i < centres.size(); ++i) {
            events.FeedPointer(PointerPhase::Move, centres[i]);
            Frames(1);
        }
        if (lift) {
            events.FeedPointer(PointerPhase::Up, centres.back());
            Frames(1);
        }
    }

    void Frames(int count = 1) { engine_.RunFrames(count); }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    GameManager& gm() { return *scene_.gameManager; }
    UIScreenController& screens() { return *scene_.screens; }
    std::string CurrentScreen() { return screens().Current() ? screens().Current()->id : std::string(); }

    // The device services Build gives the scene (unset: this machine's).
    GameSceneOptions options_;
    std::filesystem::path dataDir_;
    Engine engine_;
    RecordingAudio audio_;
    GameScene scene_;
};

// A save.dat of a player with these rating answers and completions (everything else at
// the defaults of a new player).
inline std::string RatingSave(int totalCompletedLevels, bool gameIsRated, bool askedForRateGame) {
    auto b = [](bool v) { return v ? "True" : "False"; };
    return std::string("{\"currentHints\":3,\"savedBoardStates\":[],\"activeStates\":[],\"activeCategory\":\"\",") +
           "\"activeLevelIndex\":0,\"ActiveDailyPuzzleIndex\":-1,\"LevelsToCompleteBeforeAd\":3,\"SoundState\":True," +
           "\"gameIsRated\":" + b(gameIsRated) + ",\"totalCompletedLevels\":" + std::to_string(totalCompletedLevels) +
           ",\"askedForRateGame\":" + b(askedForRateGame) + ",\"NextDailyPuzzleAt\":\"\",\"completedLevels\":[]}";
}

}  // namespace tilvora::test
