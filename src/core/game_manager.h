#pragma once
// The one game manager: configuration (categories, levels, daily puzzles, starting
// hints, advert cadence), the player's progress (hints, completed levels, board states
// per language, the current level of each language, rating answers, the sound switch)
// and the board state of the level on the board. It alone reads and writes save.dat.
//
//   GameManager* gm = GameManager::Instance();
//   gm->StartLevel("Animals", 0);            // then the caller shows "game"
//   int hints = gm->CurrentHints();
//   for (auto& category : gm->CategoryInfos()) ... category->levelInfos->size() ...
// (The example is compiled by tests/core/header_examples_test.cpp.)
//
// Scene set-up (src/game): add the component to an object, set its configuration
// (ApplyGameConfig from content/categories.json, see game_config.h), its letterBoard,
// wordGrid and letterTileTemplate, all before the first frame.
// Its creation hook makes the letter-tile pool, loads save.dat, checks the current
// level, hands the pool to the letter board and the word grid, initialises both and
// listens to the letter board's found words.
//
// Every change of progress is followed by Save(), which snapshots the state on the main
// thread and writes it on a background writer (one write at a time, in call order).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/board_state.h"
#include "board/word_board.h"
#include "core/ordered_map.h"
#include "core/utilities.h"
#include "platform/device/date_time.h"
#include "platform/device/json_reader.h"
#include "platform/services/link_opener.h"
#include "playfield/object_pool.h"
#include "ui/singleton_component.h"

namespace tilvora {

class LetterBoard;
class LetterTile;
class WordGrid;
class SaveWriter;

// The words of one level. At run time only the number of levels of a category matters;
// the board itself comes from the level's board file.
struct LevelInfo {
    std::vector<std::u16string> words;
};

// One category of levels, as configured.
struct CategoryInfo {
    std::string name;         // identifier; part of board ids and level keys
    std::string displayName;  // translation key of the title
    std::string description;
    std::string icon;         // picture name
    // The levels in order; level index = position. Shared, so the daily pseudo-category
    // holds the daily pool itself.
    std::shared_ptr<std::vector<LevelInfo>> levelInfos = std::make_shared<std::vector<LevelInfo>>();

    int LevelCount() const { return levelInfos ? static_cast<int>(levelInfos->size()) : 0; }
};

class GameManager final : public SingletonComponent<GameManager> {
    TILVORA_COMPONENT(GameManager)

public:
    using BoardState = tilvora::BoardState;
    using TileState = tilvora::TileState;

    // The current level of one language.
    struct ActiveState {
        std::string language;
        std::string category;
        std::int32_t levelIndex = 0;
        std::int32_t dailyPuzzleIndex = 0;

        ActiveState() = default;
        ActiveState(std::string category_, std::int32_t levelIndex_, std::int32_t dailyPuzzleIndex_,
                    std::string selectedLanguage)
            : language(std::move(selectedLanguage)), category(std::move(category_)), levelIndex(levelIndex_),
              dailyPuzzleIndex(dailyPuzzleIndex_) {}
    };

    // The category name under which the daily puzzles are played, stored and keyed.
    static constexpr std::string_view dailyPuzzleId = "DailyPuzzle";

    // --- configuration (set with the scene, before the first frame)
    std::int32_t adLevelCompleteAmount = 0;
    std::int32_t startingHints = 0;
    Ref<LetterBoard> letterBoard;
    Ref<WordGrid> wordGrid;
    Ref<LetterTile> letterTileTemplate;
    std::vector<std::shared_ptr<CategoryInfo>> categoryInfos;  // display order
    std::shared_ptr<std::vector<LevelInfo>> dailyPuzzles = std::make_shared<std::vector<LevelInfo>>();
    std::string dailyPuzzleIcon;
    std::string dailyPuzzleDisplayName;  // translation key

    // --- the interstitial of the completion flow; unset, they reach AdsController
    // True when an advertising controller is in the scene.
    std::function<bool()> adsControllerExists;
    // Shows an interstitial; true when one is now showing, and then onAdClosed runs
    // when it closes.
    std::function<bool(std::function<void()> onAdClosed)> showInterstitialAd;

    // The device's link opener (the store page after a rating); unset, nothing opens.
    std::shared_ptr<LinkOpener> links;

    // --- observers of the play beyond the progress kept in save.dat (statistics, the
    // first level's teaching hand); unset, nobody listens
    // A word was accepted and flies into the word grid.
    std::function<void(const std::u16string& word)> onWordAccepted;
    // A level was completed: its category (dailyPuzzleId for a daily puzzle), its word
    // count and the hint letters revealed on it.
    std::function<void(const std::string& category, int words, int hints)> onLevelCompleted;
    // A hint was spent.
    std::function<void()> onHintUsed;

    // --- game state (read by everyone, written only here)
    ObjectPool& LetterTilePool() { return letterTilePool_; }
    std::int32_t CurrentHints() const { return currentHints_; }
    const std::string& ActiveCategory() const { return activeCategory_; }
    std::int32_t ActiveLevelIndex() const { return activeLevelIndex_; }
    std::int32_t ActiveDailyPuzzleIndex() const { return activeDailyPuzzleIndex_; }
    // The board state of the level on the board, or nullptr.
    BoardState* ActiveBoardState() const { return activeBoardState_.get(); }
    // Board states of started, unfinished levels by level key, every language.
    const OrderedMap<std::shared_ptr<BoardState>>& SavedBoardStates() const { return savedBoardStates_; }
    // Completed levels by level key (only true values are stored).
    const OrderedMap<bool>& CompletedLevels() const { return completedLevels_; }
    // The current level of each language, by language code.
    const OrderedMap<ActiveState>& ActiveStates() const { return activeStates_; }
    // True while an accepted word flies into the word grid.
    bool AnimatingWord() const { return animatingWord_; }
    // From this local time on a new daily puzzle may be started.
    DateTime NextDailyPuzzleAt() const { return nextDailyPuzzleAt_; }
    std::int32_t LevelsToCompleteBeforeAd() const { return levelsToCompleteBeforeAd_; }
    bool soundState() const { return soundState_; }
    bool gameIsRated() const { return gameIsRated_; }
    std::int32_t totalCompletedLevels() const { return totalCompletedLevels_; }
    bool askedForRateGame() const { return askedForRateGame_; }

    // categoryInfos with the daily pseudo-category appended once, at the end.
    const std::vector<std::shared_ptr<CategoryInfo>>& CategoryInfos();
    // The daily pseudo-category, made on first use.
    std::shared_ptr<CategoryInfo> DailyPuzzleInfo();
    void SetDailyPuzzleInfo(std::shared_ptr<CategoryInfo> info) { dailyPuzzleInfo_ = std::move(info); }

    // <persistent data folder>/save.dat; empty when the engine has no data folder
    // (then nothing is saved).
    std::filesystem::path SaveDataPath() const;

    // The level key: selected language immediately followed by the board id.
    static std::string LevelKey(std::string_view category, int levelIndex);

    // --- look-ups
    std::shared_ptr<CategoryInfo> GetCategoryInfo(std::string_view categoryName);
    bool IsLevelCompleted(const CategoryInfo& categoryInfo, std::int32_t levelIndex) const;
    std::int32_t GetCompletedLevelCount(const CategoryInfo& categoryInfo) const;

    // --- small setters of the game state (each saves)
    void FlipSoundState();
    void setGameIsRated(bool isRated);
    // The rating prompt's answer; with alsoRated the store page (TILVORA_LINK) opens.
    void answeredForRatingTheGame(bool alsoRated);

    // --- level start and board state
    // Starts that level in the selected language; the caller shows "game".
    void StartLevel(const std::string& category, std::int32_t levelIndex);
    // Restarts the level on the board, keeping revealed hint letters (restart control).
    void RestartBoard();
    // Lands the found word still flying into the word grid at once, with its landing
    // callback (the end of AnimatingWord, the completion of the last word).
    void LandFlights();
    // Takes the current level of the selected language (after a language change; the
    // caller saves).
    void SetActiveState();

    // --- hints
    // Spends one hint to reveal one letter (hint button).
    void DisplayNextHint();
    // Adds one hint (the reward of a watched rewarded video).
    void AddHint();

    // --- daily puzzle
    // Resumes the daily puzzle drawn last until it is completed; once it is and the next
    // opening time has come, draws a new one (forgetting the previous one).
    void StartDailyPuzzle();

    // --- dead-end check: can the unfound words still be traced on the free letters?
    // The argument is not consulted; the active board state is.
    bool CheckBoard(const std::vector<LetterTile*>& letterTile) const;

    // --- save file
    void Save();
    // Reads save.dat; false when neither it nor the previous generation save.dat.prev
    // could be loaded (then a new player starts). A save.dat that does not parse, or
    // parses but is not as the game writes it, is kept as save.dat.bad (.bad.N) before
    // anything can replace it, and save.dat.prev is loaded in its place; one that the
    // system refuses to read is left alone and nothing is saved that run. After a clean
    // load the file is kept as save.dat.prev (a second name, never rewritten).
    bool LoadSave();
    // Blocks until every save handed to the writer is on disk (tests, shutdown).
    void WaitForSaves();

    // Why progress cannot be saved, for the player.
    enum class SaveProblem { None, ReadOnly, Full, FolderInTheWay, Unreadable, Other };
    // A change the player is to be told of: saving fails (first failure after saves
    // that worked, or a load that forbids saving), or it works again.
    struct SaveNotice {
        bool failing = false;
        SaveProblem problem = SaveProblem::None;
        std::string detail;  // the system's words
    };
    // The change not yet shown, once.
    std::optional<SaveNotice> TakeSaveNotice();
    // True while saves fail (or saving is off for this run).
    bool SavingFails() const { return saveFailing_; }

    GameManager();
    GameManager(const GameManager& other);
    ~GameManager() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void VisitRefs(RefVisitor& v) override;

private:
    friend class GameManagerTestPeer;

    std::shared_ptr<BoardState> CreateNewBoardState(const WordBoard& wordBoard) const;
    void SetupActiveBoard();
    void OnWordFound(const std::u16string& word, const std::vector<LetterTile*>& letterTile, bool foundAllWords);
    void BoardComplete();
    void OnCompleteScreenShown();
    void WaitThenHideCompleteScreen();
    void SetNewPlayerDefaults();
    void ValidateActiveLevel();

    JsonData BuildSnapshot() const;
    static JsonData ConvertBoardStateToJson(const BoardState& boardState);
    static JsonData ConvertActiveStateToJson(const ActiveState& state);
    // nullptr (after a warning) for a board state that is not consistent.
    // `damage`, when given, collects what is not as the game writes it.
    static std::shared_ptr<BoardState> CreateBoardStateFromJson(const json::Value& value,
                                                                std::vector<std::string>* damage = nullptr);
    static ActiveState CreateActiveStateFromJson(const json::Value& value);
    // Reads a parsed save file into the game state; what is not as the game writes it
    // is added to `damage`.
    void ApplySave(const json::Value& root, std::vector<std::string>& damage);
    bool ApplyPrevious(const std::filesystem::path& previous, const std::string& why);
    // Moves (or copies) the file to the first free .bad name; that name, or nothing.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path, bool copyOnly);
    void DisableSaving(SaveProblem problem, std::string detail);
    // An opening time of the daily puzzle far ahead of the clock becomes the next midnight.
    void MendFarOpeningTime();
    // Whether a level key names a configured level (any language, the daily puzzles too).
    std::function<bool(const std::string&)> IsLevelKey();
    void PollSaveOutcome();

    ObjectPool letterTilePool_;
    std::int32_t currentHints_ = 0;
    std::string activeCategory_;
    std::int32_t activeLevelIndex_ = 0;
    std::int32_t activeDailyPuzzleIndex_ = -1;
    std::shared_ptr<BoardState> activeBoardState_;
    OrderedMap<std::shared_ptr<BoardState>> savedBoardStates_;
    OrderedMap<bool> completedLevels_;
    OrderedMap<ActiveState> activeStates_;
    bool animatingWord_ = false;
    DateTime nextDailyPuzzleAt_ = DateTime::MinValue();
    std::int32_t levelsToCompleteBeforeAd_ = 0;
    bool soundState_ = true;
    bool gameIsRated_ = false;
    std::int32_t totalCompletedLevels_ = 0;
    bool askedForRateGame_ = false;
    std::shared_ptr<CategoryInfo> dailyPuzzleInfo_;
    int wordFoundListener_ = 0;
    bool warnedNoDataFolder_ = false;
    bool savingDisabled_ = false;  // save.dat may not be replaced this run
    bool saveFailing_ = false;
    std::optional<SaveNotice> pendingSaveNotice_;

    std::unique_ptr<SaveWriter> saveWriter_;
};

}  // namespace tilvora
