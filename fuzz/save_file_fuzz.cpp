// save.dat from anywhere: each input is written as the save file of a fresh game
// (fixture content, 3 x 3 boards in en and de), the game manager loads it at its
// creation, and then the player goes on from there: the level the file points at in
// every language it names, hints, a restart, a daily puzzle, a level played to its
// end. Whatever the file held, nothing may crash or trip a sanitizer, the level the
// game holds as current must exist, and every board put in play must have
// size x size positions for the letter board and the dead-end check.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "core/game_config.h"
#include "core/game_manager.h"
#include "localisation/selected_language.h"
#include "platform/widgets/canvas.h"
#include "platform/engine/engine.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/layout_groups.h"
#include "platform/widgets/text.h"
#include "playfield/letter_board.h"
#include "playfield/letter_tile.h"
#include "playfield/word_grid.h"
#include "ui/camera.h"

namespace tilvora {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Broken(const std::string& what) {
    __builtin_printf("save file fuzz: %s\n", what.c_str());
    std::abort();
}

const fs::path& DataDir() {
    static const fs::path dir = fs::temp_directory_path() / ("tilvora-fuzz-save-" + std::to_string(::getpid()));
    return dir;
}

const GameConfig& Config() {
    static const GameConfig config = [] {
        std::optional<GameConfig> c = LoadGameConfig(fs::path(FUZZ_FIXTURE_DIR));
        if (!c) Broken("the fixture configuration does not load");
        return *c;
    }();
    return config;
}

GameObject* Image(Scene& scene, const char* name, GameObject* parent, glm::vec2 size) {
    GameObject* o = scene.CreateUIObject(name, parent);
    o->rectTransform()->SetSizeDelta(size);
    o->AddComponent<tilvora::Image>()->raycastTarget = false;
    return o;
}

// The play field and a game manager as the game's scene has them, without the screens.
GameManager* BuildScene(Engine& engine) {
    Scene& scene = engine.scene();
    scene.CreateObject("Main Camera")->AddComponent<Camera>();
    GameObject* canvas = scene.CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();

    GameObject* templates = scene.CreateUIObject("Templates", canvas);
    templates->SetActive(false);
    GameObject* tile = scene.CreateUIObject("letter_tile", templates);
    tile->rectTransform()->SetSizeDelta({200, 200});
    auto* background = tile->AddComponent<tilvora::Image>();
    GameObject* label = scene.CreateUIObject("Letter", tile);
    label->rectTransform()->Stretch();
    label->AddComponent<Text>()->raycastTarget = false;
    auto* letterTile = tile->AddComponent<LetterTile>();
    letterTile->backgroundImage = background;
    letterTile->letterText = label->GetComponent<Text>();

    GameObject* boardObject = scene.CreateUIObject("LetterBoard", canvas);
    boardObject->rectTransform()->SetSizeDelta({900, 900});
    boardObject->AddComponent<tilvora::Image>()->color = Color{0, 0, 0, 0};
    GameObject* cells = scene.CreateUIObject("Cells", boardObject);
    cells->rectTransform()->Stretch();
    cells->AddComponent<GridLayoutGroup>()->childAlignment = TextAnchor::MiddleCenter;
    GameObject* line = scene.CreateUIObject("Line", boardObject);
    line->rectTransform()->Stretch();
    auto* board = boardObject->AddComponent<LetterBoard>();
    board->uiCanvas = canvas->GetComponent<Canvas>();
    board->letterTileContainer = cells->rectTransform();
    board->lineSegmentTemplate = Image(scene, "line_segment", templates, {200, 40})->GetComponent<tilvora::Image>();
    board->lineEndTemplate = Image(scene, "line_end", templates, {40, 40})->GetComponent<tilvora::Image>();
    board->lineContainer = line->rectTransform();

    GameObject* gridObject = scene.CreateUIObject("WordGrid", canvas);
    gridObject->rectTransform()->SetSizeDelta({1000, 600});
    GameObject* rows = scene.CreateUIObject("Rows", gridObject);
    rows->rectTransform()->SetAnchors({0, 1}, {1, 1});
    rows->rectTransform()->SetPivot({0.5f, 1});
    GameObject* flown = scene.CreateUIObject("Flown", gridObject);
    flown->rectTransform()->Stretch();
    auto* grid = gridObject->AddComponent<WordGrid>();
    grid->tileTemplate = Image(scene, "answer_slot", templates, {100, 100});
    grid->tileContainer = rows->rectTransform();
    grid->animationContainer = flown->rectTransform();

    auto* gm = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    ApplyGameConfig(Config(), *gm);
    gm->letterBoard = board;
    gm->wordGrid = grid;
    gm->letterTileTemplate = letterTile;
    gm->adsControllerExists = [] { return false; };
    return gm;
}

// The level the game holds as current is one it can start: a configured category
// and an index inside it, or none at all.
void CheckActiveLevel(GameManager& gm, const char* when) {
    const std::string& category = gm.ActiveCategory();
    if (category.empty()) return;
    std::shared_ptr<CategoryInfo> info = gm.GetCategoryInfo(category);
    if (!info) Broken(std::string("the current category is not configured ") + when);
    if (gm.ActiveLevelIndex() < 0 || gm.ActiveLevelIndex() >= info->LevelCount())
        Broken(std::string("the current level index is outside its category ") + when);
}

void CheckBoardInPlay(GameManager& gm) {
    const BoardState* state = gm.ActiveBoardState();
    if (!state) return;
    const auto positions = static_cast<std::size_t>(state->wordBoardSize) * static_cast<std::size_t>(state->wordBoardSize);
    if (state->wordBoardSize < 1 || state->tileStates.size() != positions || state->tileLetters.size() != positions ||
        state->foundWords.size() != state->words.size())
        Broken("a board in play does not have size x size positions");
    for (const auto& [wordIndex, letterIndex] : state->hintLettersShown)
        if (wordIndex < 0 || static_cast<std::size_t>(wordIndex) >= state->words.size() || letterIndex < 0 ||
            static_cast<std::size_t>(letterIndex) >= state->words[static_cast<std::size_t>(wordIndex)].size())
            Broken("a revealed letter outside its word is in play");
    (void)gm.CheckBoard({});
}

bool Neighbours(int a, int b, int size) {
    return a != b && std::abs(a / size - b / size) <= 1 && std::abs(a % size - b % size) <= 1;
}

// The first chain of free neighbouring tiles that spells `word`.
bool Spell(const LetterBoard& board, const std::u16string& word, std::vector<int>& chain) {
    if (chain.size() == word.size()) return true;
    for (int p = 0; p < static_cast<int>(board.letterTiles.size()); ++p) {
        LetterTile* tile = board.letterTiles[static_cast<std::size_t>(p)].get();
        if (!tile || tile->Found || tile->Letter != word[chain.size()]) continue;
        if (!chain.empty() && !Neighbours(chain.back(), p, board.currentBoardSize)) continue;
        if (std::find(chain.begin(), chain.end(), p) != chain.end()) continue;
        chain.push_back(p);
        if (Spell(board, word, chain)) return true;
        chain.pop_back();
    }
    return false;
}

// Traces every unfound word of the level on the board, as a finger would, and lets
// the flights and the completion run.
void PlayToTheEnd(Engine& engine, GameManager& gm) {
    LetterBoard& board = *gm.letterBoard;
    for (int guard = 0; guard < 16 && gm.ActiveBoardState(); ++guard) {
        const BoardState& state = *gm.ActiveBoardState();
        std::size_t next = 0;
        while (next < state.words.size() && state.foundWords[next]) ++next;
        if (next == state.words.size()) break;
        std::vector<int> chain;
        if (!Spell(board, state.words[next], chain)) break;
        for (int p : chain) board.AddSelectedLetter(board.letterTiles[static_cast<std::size_t>(p)].get());
        board.TrySelectWord();
        for (int f = 0; f < 120 && gm.AnimatingWord(); ++f) engine.RunFrame();
        CheckBoardInPlay(gm);
    }
    // Without screens the completion shows no overlay: what is left is the end of a frame.
    engine.RunFrames(2);
}

void PlayFromTheSave(Engine& engine, GameManager& gm) {
    CheckActiveLevel(gm, "after loading");
    CheckBoardInPlay(gm);

    // The languages the file names, as the language screen would switch to them.
    std::vector<std::string> languages{"en"};
    for (const auto& [language, state] : gm.ActiveStates())
        if (IsKnownLanguage(language) && language != "en") languages.push_back(language);
    for (const std::string& language : languages) {
        SetSelectedLanguage(language);
        gm.SetActiveState();
        gm.Save();
        CheckActiveLevel(gm, "after a language switch");
        if (!gm.ActiveCategory().empty()) {
            gm.StartLevel(gm.ActiveCategory(), gm.ActiveLevelIndex());
            CheckBoardInPlay(gm);
            gm.DisplayNextHint();
            gm.RestartBoard();
            CheckBoardInPlay(gm);
        }
    }
    SetSelectedLanguage("en");
    gm.SetActiveState();

    gm.AddHint();
    // The daily-puzzle button can be pressed only while the puzzle is open.
    if (engine.clock().Now() >= gm.NextDailyPuzzleAt()) {
        gm.StartDailyPuzzle();
        CheckActiveLevel(gm, "after the daily puzzle started");
        CheckBoardInPlay(gm);
        gm.DisplayNextHint();
        CheckBoardInPlay(gm);
        PlayToTheEnd(engine, gm);
        CheckActiveLevel(gm, "after a daily puzzle was played");
    }

    // Every level the file kept a record of, each played through once.
    std::vector<std::string> saved;
    for (const auto& [key, state] : gm.SavedBoardStates())
        if (state && state->language == "en") saved.push_back(state->wordBoardId);
    for (std::size_t i = 0; i < saved.size() && i < 2; ++i) {
        for (const auto& category : gm.CategoryInfos()) {
            for (int level = 0; level < category->LevelCount(); ++level) {
                if (Utilities::FormatBoardId(category->name, level) != saved[i]) continue;
                gm.StartLevel(category->name, level);
                CheckBoardInPlay(gm);
                gm.DisplayNextHint();
                PlayToTheEnd(engine, gm);
                CheckActiveLevel(gm, "after a saved level was played");
            }
        }
    }
    gm.WaitForSaves();
}

}  // namespace
}  // namespace tilvora

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Warnings about the damaged parts are what this run is made of; only a crash counts.
    tilvora::log::SetSink([](tilvora::log::Level, std::string_view) {});
    (void)tilvora::Config();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tilvora;
    std::error_code ec;
    fs::remove_all(DataDir(), ec);  // also the moved-aside copies of earlier inputs
    fs::create_directories(DataDir());
    {
        std::ofstream out(DataDir() / "save.dat", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    SetSelectedLanguage("en");

    EngineConfig config;
    config.start = DateTime::FromParts(2024, 3, 5, 17, 30);
    config.seed = 7;
    config.dataDir = DataDir();
    config.contentRoots = Resources::RootsFor(fs::path(FUZZ_FIXTURE_DIR));
    Engine engine(config);
    GameManager* gm = BuildScene(engine);
    engine.RunFrames(1);  // creation hooks: the save file is read here
    PlayFromTheSave(engine, *gm);
    return 0;
}
