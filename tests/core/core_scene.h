/*
 * Builds a playable scene in memory for tests derived from CoreTest and gives them ways to plant a
 * save, drag across tiles, move time on and read back sounds and saves. The fixture's constructor
 * empties a data folder of its own; Boot then creates the camera, canvas, screens, board, grid and
 * sound, and wires them into the game manager before the first frame runs. The component pointers
 * in the fixture are null until Boot has run and belong to the scene. FreshRun opens a second
 * engine on the same folder, to see what a later start makes of the save.
 */
#pragma once
// A headless game scene for the game manager: screens that record what is shown, the
// real letter board and word grid, sound, and the game manager configured from the
// fixture content (tests/core/fixture: categories.json and 3 x 3 boards in en and de).
//
//   class MyTest : public test::CoreTest {};
//   TEST_F(MyTest, X) {
//       WriteSave("{...}");          // optional, before Boot
//       Boot();                      // builds the scene and runs the first frame
//       gm->StartLevel("Animals", 0);
//       Trace({6, 7, 8});            // drags across those positions and lifts
//       Settle();                    // lets flights and slides finish
//   }
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game_config.h"
#include "core/game_manager.h"
#include "platform/widgets/canvas.h"
#include "platform/device/files.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/layout_groups.h"
#include "platform/widgets/text.h"
#include "playfield/letter_board.h"
#include "playfield/letter_tile.h"
#include "playfield/word_grid.h"
#include "services/audio_controller.h"
#include "ui/camera.h"
#include "ui/scene_fixture.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {

// Reaches the game manager's private state, to put it into a given shape.
class GameManagerTestPeer {
public:
    static void SetHints(GameManager& gm, int hints) { gm.currentHints_ = hints; }
    static void SetNextDailyPuzzleAt(GameManager& gm, DateTime at) { gm.nextDailyPuzzleAt_ = at; }
    static void SetActiveDailyPuzzleIndex(GameManager& gm, int index) { gm.activeDailyPuzzleIndex_ = index; }
    // The key is language, category and level index run together, as in enAnimals_0, with no
    // separator after the language.
    static void MarkCompleted(GameManager& gm, const std::string& key) { gm.completedLevels_.Set(key, true); }
    // The text Save would write now.
    static std::string SaveText(const GameManager& gm) { return Utilities::ConvertToJsonString(gm.BuildSnapshot()); }
};

namespace test {

// A screen that records its showings and info messages.
class RecordingScreen : public UIScreen, public IInfoMessageScreen {
    TILVORA_COMPONENT(RecordingScreen)

public:
    std::vector<std::any> showings;
    int infoMessages = 0;

    // Keeps the data of each showing in order, so the size of showings is also the number of times
    // the screen was shown.
    void OnShowing(const std::any& data) override {
        UIScreen::OnShowing(data);
        showings.push_back(data);
    }
    void ShowInfoMessage() override { ++infoMessages; }
};

// CORE_FIXTURE_DIR has to be defined as a path by the build of any target that includes this
// header.
inline std::filesystem::path CoreFixtureDir() { return CORE_FIXTURE_DIR; }

// The save file format's own example, one line.
inline const std::string kExampleSave =
    R"({"currentHints":4,"activeCategory":"Animals","activeLevelIndex":1,"ActiveDailyPuzzleIndex":-1,)"
    R"("NextDailyPuzzleAt":"00010101","LevelsToCompleteBeforeAd":2,"language":"en","SoundState":True,)"
    R"("gameIsRated":False,"totalCompletedLevels":1,"askedForRateGame":False,"savedBoardStates":[{"wordBoardId":)"
    R"("Animals_1","wordBoardSize":3,"nextHintIndex":2,"language":"en","words":["CAT","DOG","EEL"],"foundWords":)"
    R"([True,False,False],"tileStates":[1,1,1,2,2,2,2,2,2],"tileLetters":["C","A","T","D","O","G","E","E","L"],)"
    R"("hintLetters":["1,0"]}],"activeStates":[{"language":"en","category":"Animals","levelIndex":1,)"
    R"("dailyPuzzleIndex":-1}],"completedLevels":["enAnimals_0"]})";

// True when an entry of that level holds `part`.
inline bool Logged(const log::Capture& capture, log::Level level, std::string_view part) {
    // The level must be equal, not just as severe: a text logged as an error is not found when a
    // warning is asked for. The text match is a case-sensitive substring.
    for (const auto& e : capture.Entries())
        if (e.level == level && e.message.find(part) != std::string::npos) return true;
    return false;
}

// The start time and the seed are fixed rather than taken from the host. Each call names a new
// data folder: the process id keeps test programs running side by side apart, and the counter
// separates calls within one program, as in tilvora-core-812-0 and tilvora-core-812-1.
inline EngineConfig CoreEngineConfig(DateTime start = DateTime::FromParts(2024, 3, 5, 17, 30)) {
    static std::atomic<int> counter{0};
    EngineConfig config;
    config.start = start;
    config.seed = 7;
    config.dataDir = std::filesystem::temp_directory_path() /
                     ("tilvora-core-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    config.contentRoots = Resources::RootsFor(CoreFixtureDir());
    return config;
}

// A second run of the game on the same data folder: an engine with only a configured
// game manager, past its creation hook. The errors about its missing play field are muted.
struct FreshRun {
    // The engine is built from Config in the initializer list, so it has the given folder before
    // the game manager exists. The capture lives to the end of the constructor and so covers the
    // frame that runs the creation hook. A configuration that cannot be loaded is passed over,
    // leaving gm with its defaults.
    explicit FreshRun(const std::filesystem::path& dataDir) : engine(Config(dataDir)) {
        log::Capture quiet;
        gm = engine.scene().CreateObject("GameManager")->AddComponent<GameManager>();
        if (auto config = LoadGameConfig(CoreFixtureDir())) ApplyGameConfig(*config, *gm);
        engine.RunFrames(1);
    }
    // The engine member is destroyed after this body and takes the game manager with it, so
    // pending saves have to finish here.
    ~FreshRun() { gm->WaitForSaves(); }
    // Static because it runs before the engine member exists. CoreEngineConfig names a new folder,
    // which is replaced by the one to reopen. The start time is the default 17:30, even when the
    // first run began at another time.
    static EngineConfig Config(const std::filesystem::path& dataDir) {
        EngineConfig config = CoreEngineConfig();
        config.dataDir = dataDir;
        return config;
    }
    Engine engine;
    GameManager* gm = nullptr;
};

class CoreTest : public SceneTest {
protected:
    explicit CoreTest(DateTime start = DateTime::FromParts(2024, 3, 5, 17, 30)) : SceneTest(CoreEngineConfig(start)) {
        // Process ids are reused, so a folder of this name may remain from an earlier run;
        // emptying it keeps an old save from being loaded by Boot.
        std::filesystem::remove_all(dataDir());
        std::filesystem::create_directories(dataDir());
        // Fixes the language, because the keys that tests look up, such as enAnimals_0, begin with
        // it.
        engine().preferences().SetString("language", "en");
    }
    // Waits for saves first, so that none writes into the folder while it is being removed; gm is
    // null if the test never called Boot. The error_code overload keeps a failed removal from
    // throwing out of the destructor. soundStateSource is static and outlives the scene, so it is
    // cleared for the next test.
    ~CoreTest() override {
        if (gm) gm->WaitForSaves();
        std::error_code ec;
        std::filesystem::remove_all(dataDir(), ec);
        AudioController::soundStateSource = nullptr;
    }

    const std::filesystem::path& dataDir() { return engine().application().persistentDataPath(); }
    std::filesystem::path savePath() { return dataDir() / "save.dat"; }

    void WriteSave(const std::string& text) { ASSERT_TRUE(files::WriteFileAtomic(savePath(), text)); }
    // Needs Boot, as gm is used without a check. Waiting first makes the text the last one saved.
    // A file that is missing or cannot be read gives an empty string, just like an empty file.
    std::string ReadSave() {
        gm->WaitForSaves();
        return files::ReadFile(savePath()).value_or("");
    }

    // Builds the scene and runs its first frame (creation hooks, first screen).
    void Boot() {
        scene().CreateObject("Main Camera")->AddComponent<Camera>();
        GameObject* canvas = MakeCanvas();

        GameObject* screensHolder = scene().CreateObject("Screens");
        controller = screensHolder->AddComponent<UIScreenController>();
        // Five frame lengths, so the value follows the frame time instead of being a fixed number.
        controller->animationSpeed = static_cast<float>(5 * FrameMs());
        for (std::string_view id : {UIScreenController::MainScreenId, UIScreenController::CategoriesScreenId,
                                    UIScreenController::GameScreenId, UIScreenController::CompleteScreenId}) {
            GameObject* o = scene().CreateUIObject(std::string(id), canvas);
            o->rectTransform()->Stretch();
            auto* screen = o->AddComponent<RecordingScreen>();
            screen->id = std::string(id);
            screens[std::string(id)] = screen;
            controller->uiScreens.emplace_back(screen);
        }

        // The index operator of a map adds a null entry for an unknown key, so this text must
        // match an id registered in the loop above.
        GameObject* game = screens["game"]->gameObject();
        GameObject* templates = scene().CreateUIObject("Templates", canvas);
        // Only the parent is switched off; the four templates under it keep their own active flag.
        templates->SetActive(false);
        GameObject* tileTemplate = MakeLetterTileTemplate(templates);
        GameObject* segment = MakeImage("line_segment", templates, {200, 40});
        GameObject* end = MakeImage("line_end", templates, {40, 40});
        GameObject* slot = MakeImage("answer_slot", templates, {100, 100});

        GameObject* boardObject = scene().CreateUIObject("LetterBoard", game);
        boardObject->rectTransform()->SetSizeDelta({900, 900});
        boardObject->rectTransform()->SetAnchoredPosition({0, 300});
        boardObject->AddComponent<Image>()->color = Color{0, 0, 0, 0};
        GameObject* cells = scene().CreateUIObject("Cells", boardObject);
        cells->rectTransform()->Stretch();
        cells->AddComponent<GridLayoutGroup>()->childAlignment = TextAnchor::MiddleCenter;
        // Stretched over the board just like Cells, so a point in one rectangle is the same point
        // in the other.
        GameObject* line = scene().CreateUIObject("Line", boardObject);
        line->rectTransform()->Stretch();
        board = boardObject->AddComponent<LetterBoard>();
        board->uiCanvas = canvas->GetComponent<Canvas>();
        board->letterTileContainer = cells->rectTransform();
        board->tileSpacing = 10;
        board->lineSegmentTemplate = segment->GetComponent<Image>();
        board->lineEndTemplate = end->GetComponent<Image>();
        board->lineContainer = line->rectTransform();

        GameObject* gridObject = scene().CreateUIObject("WordGrid", game);
        gridObject->rectTransform()->SetSizeDelta({1000, 600});
        // With centred pivots the board covers y from -150 to 750 and the grid from -850 to -250,
        // so the two do not overlap.
        gridObject->rectTransform()->SetAnchoredPosition({0, -550});
        GameObject* rows = scene().CreateUIObject("Rows", gridObject);
        // Rows hangs from the grid's top edge: the anchors span the full width there and the pivot
        // sits on that edge, so added height grows downwards. With a size delta of 0 it starts
        // 1000 wide and 0 high.
        rows->rectTransform()->SetAnchors({0, 1}, {1, 1});
        rows->rectTransform()->SetPivot({0.5f, 1});
        rows->rectTransform()->SetSizeDelta({0, 0});
        GameObject* flown = scene().CreateUIObject("Flown", gridObject);
        flown->rectTransform()->Stretch();
        grid = gridObject->AddComponent<WordGrid>();
        grid->tileTemplate = slot;
        grid->tileContainer = rows->rectTransform();
        grid->animationContainer = flown->rectTransform();

        GameObject* audioObject = scene().CreateObject("Audio");
        // Sounds go to the fixture's own recorder, which is where TakeSounds reads them.
        audioObject->AddComponent<AudioSource>()->output = &audio;
        audioObject->AddComponent<AudioController>();

        GameObject* gmObject = scene().CreateObject("GameManager");
        gm = gmObject->AddComponent<GameManager>();
        auto config = LoadGameConfig(CoreFixtureDir());
        // A failed assertion returns from Boot alone, before the manager is configured and wired;
        // the test body still goes on.
        ASSERT_TRUE(config.has_value());
        ApplyGameConfig(*config, *gm);
        gm->letterBoard = board;
        gm->wordGrid = grid;
        gm->letterTileTemplate = tileTemplate->GetComponent<LetterTile>();
        gm->links = std::make_shared<ApplicationLinks>(engine().application());
        // The ad callbacks read adsExist and adShows when they are called, so a test can change
        // either after Boot.
        gm->adsControllerExists = [this] { return adsExist; };
        // Counts a request even when no ad shows. With adShows true it reports true and parks
        // onClosed, so the test decides when the ad closes; otherwise onClosed is dropped without
        // being called.
        gm->showInterstitialAd = [this](std::function<void()> onClosed) {
            ++interstitialsRequested;
            if (!adShows) return false;
            pendingAdClose = std::move(onClosed);
            return true;
        };
        // The creation hooks run in this frame, so the wiring above has to be done before it.
        Frames(1);
    }

    // Drags across the tiles at these positions and lifts the finger.
    void Trace(const std::vector<int>& positions) {
        // Hands tiles straight to the board, without any pointer events. An index outside the
        // board throws from at(), and a position without a tile fails the assertion; in both cases
        // no word is tried.
        for (int p : positions) {
            LetterTile* tile = board->letterTiles.at(static_cast<std::size_t>(p)).get();
            ASSERT_NE(tile, nullptr) << "no tile at position " << p;
            board->AddSelectedLetter(tile);
        }
        board->TrySelectWord();
    }
    // Lets flights, slides and the overlay's wait run out.
    void Settle(int frames = 150) { Frames(frames); }

    // Reading also empties the record, so a call returns only what was played since the one
    // before.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> played = audio.Played();
        audio.Clear();
        return played;
    }

    GameObject* MakeImage(const char* name, GameObject* parent, glm::vec2 size) {
        GameObject* o = scene().CreateUIObject(name, parent);
        o->rectTransform()->SetSizeDelta(size);
        o->AddComponent<Image>()->raycastTarget = false;
        return o;
    }
    // The label gives up pointer hits so that it does not catch them in front of the tile, while
    // the background keeps its default. LetterTile is added last, once the parts it points to
    // exist.
    GameObject* MakeLetterTileTemplate(GameObject* parent) {
        GameObject* tile = scene().CreateUIObject("letter_tile", parent);
        tile->rectTransform()->SetSizeDelta({200, 200});
        auto* background = tile->AddComponent<Image>();
        GameObject* labelObject = scene().CreateUIObject("Letter", tile);
        labelObject->rectTransform()->Stretch();
        auto* label = labelObject->AddComponent<Text>();
        label->raycastTarget = false;
        auto* letter = tile->AddComponent<LetterTile>();
        letter->backgroundImage = background;
        letter->letterText = label;
        return tile;
    }

    RecordingAudio audio;
    UIScreenController* controller = nullptr;
    std::map<std::string, RecordingScreen*> screens;
    LetterBoard* board = nullptr;
    WordGrid* grid = nullptr;
    GameManager* gm = nullptr;

    bool adsExist = false;
    bool adShows = false;
    int interstitialsRequested = 0;
    // Empty until an ad has been shown; calling it before that throws std::bad_function_call. A
    // later ad replaces it.
    std::function<void()> pendingAdClose;
};

// The first 3 x 3 board of the fixture: A T . / . . . / C A T with the words AT and CAT.
inline constexpr int kAtCatA = 0, kAtCatT = 1, kAtCatC = 6, kAtCatA2 = 7, kAtCatT2 = 8;

}  // namespace test
}  // namespace tilvora
