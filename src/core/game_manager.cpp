/*
 * Runs the course of a level: start, found words, hints, completion and the step to the next level
 * or back to a menu. StartLevel puts one play record into both the saved records and
 * activeBoardState_, so play changes the two together. A found word is entered in that record,
 * checked for a dead end, and then flown to the word grid or taken back. The end of the last
 * flight calls BoardComplete, whose overlay in turn calls OnCompleteScreenShown. Progress is keyed
 * by language as well as level, and changes to it are followed by Save.
 */
#include "core/game_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "board/acceptance.h"
#include "core/save_writer.h"
#include "localisation/selected_language.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/device/random.h"
#include "platform/scene/routine.h"
#include "playfield/letter_board.h"
#include "playfield/letter_tile.h"
#include "playfield/word_grid.h"
#include "platform/widgets/button.h"  // before the ads controller, whose handles need it
#include "services/ads_controller.h"
#include "services/audio_controller.h"
#include "services/haptics_controller.h"
#include "ui/ui_screen_controller.h"

namespace tilvora {

namespace {

// Counters come from save.dat and may already stand at the end of their range there;
// one more step stays at that end instead of overflowing.
std::int32_t Step(std::int32_t value, std::int32_t by) {
    // The sum is formed in 64 bits so that it can pass the 32-bit range before it is clamped:
    // 2147483647 plus 1 stays 2147483647.
    const std::int64_t next = static_cast<std::int64_t>(value) + by;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(next, INT32_MIN, INT32_MAX));
}

}  // namespace

GameManager::GameManager() : saveWriter_(std::make_unique<SaveWriter>()) {}

// A copy (Instantiate) gets the configuration and its own writer; the progress is the
// creation hook's to load.
GameManager::GameManager(const GameManager& other)
    : SingletonComponent<GameManager>(other),
      adLevelCompleteAmount(other.adLevelCompleteAmount),
      startingHints(other.startingHints),
      letterBoard(other.letterBoard),
      wordGrid(other.wordGrid),
      letterTileTemplate(other.letterTileTemplate),
      categoryInfos(other.categoryInfos),
      dailyPuzzles(other.dailyPuzzles),
      dailyPuzzleIcon(other.dailyPuzzleIcon),
      dailyPuzzleDisplayName(other.dailyPuzzleDisplayName),
      adsControllerExists(other.adsControllerExists),
      showInterstitialAd(other.showInterstitialAd),
      links(other.links),
      onWordAccepted(other.onWordAccepted),
      onLevelCompleted(other.onLevelCompleted),
      onHintUsed(other.onHintUsed),
      saveWriter_(std::make_unique<SaveWriter>()) {}

// Deleting the writer held by saveWriter_ needs the full SaveWriter type, which is included here.
GameManager::~GameManager() = default;

// A scene reference added to the class has to be listed here too, or the visitor does not reach
// it.
void GameManager::VisitRefs(RefVisitor& v) {
    v(letterBoard);
    v(wordGrid);
    v(letterTileTemplate);
}

// With the language text en, category Flag Colors and index 0 the key is enFlag_Colors_0.
// Completions and saved records are therefore separate for each language.
std::string GameManager::LevelKey(std::string_view category, int levelIndex) {
    return SelectedLanguage() + Utilities::FormatBoardId(category, levelIndex);
}

// --- creation

void GameManager::Awake() {
    SingletonComponent::Awake();

    if (letterTileTemplate)
        letterTilePool_ = ObjectPool(letterTileTemplate->gameObject(), 16, gameObject());
    else
        log::Error("GameManager", "No letterTileTemplate: the letter board has no tiles to show.");

    // The records are emptied before loading, so nothing from an earlier state mixes with the
    // save.
    savedBoardStates_.Clear();
    completedLevels_.Clear();
    activeStates_.Clear();

    // Defaults are set only when no save was loaded. The check of the current level comes after,
    // because the saved level may no longer be configured.
    if (!LoadSave()) SetNewPlayerDefaults();
    ValidateActiveLevel();

    // The sound switch is read at play time, whenever the audio controller wakes.
    AudioController::soundStateSource = [] { return GameManager::Exists() ? Instance()->soundState() : true; };

    if (letterBoard) {
        // The letter board and the word grid get the address of the same pool member, so tiles
        // come from one stock and the pool must be in place before either is initialized.
        letterBoard->letterTilePool = &letterTilePool_;
        letterBoard->Initialize();
    } else {
        log::Error("GameManager", "No letterBoard is set.");
    }
    if (wordGrid) {
        wordGrid->letterTilePool = &letterTilePool_;
        wordGrid->Initialize();
    } else {
        log::Error("GameManager", "No wordGrid is set.");
    }
    // The returned id is kept because OnDestroy needs it to remove this listener again.
    if (letterBoard) wordFoundListener_ = letterBoard->OnWordFound.AddListener(this, &GameManager::OnWordFound);
}

void GameManager::Update() {
    PollSaveOutcome();
    // The clock may be set right while the game runs.
    MendFarOpeningTime();
}

void GameManager::OnDestroy() {
    if (letterBoard && wordFoundListener_ != 0) letterBoard->OnWordFound.RemoveListener(wordFoundListener_);
    // Zero stands for no listener, so a second call does not remove it twice.
    wordFoundListener_ = 0;
    WaitForSaves();
}

// The hints and the advert count come from the configuration, which must be applied by now. An
// index of -1 means no daily puzzle has been drawn, and the minimum time leaves the daily puzzle
// open at once.
void GameManager::SetNewPlayerDefaults() {
    totalCompletedLevels_ = 0;
    activeDailyPuzzleIndex_ = -1;
    soundState_ = true;
    gameIsRated_ = false;
    currentHints_ = startingHints;
    levelsToCompleteBeforeAd_ = adLevelCompleteAmount;
    askedForRateGame_ = false;
    nextDailyPuzzleAt_ = DateTime::MinValue();
}

// Keeps the current level only if its category exists and the index is within it: of 20 levels, 19
// is kept and 20 is not. Otherwise an empty category with index 0 stands for no level. The daily
// category is in the searched list, so a current daily puzzle can pass.
void GameManager::ValidateActiveLevel() {
    for (const auto& category : CategoryInfos()) {
        if (category->name != activeCategory_) continue;
        // A negative index (a damaged file) is no level either.
        if (activeLevelIndex_ >= 0 && activeLevelIndex_ < category->LevelCount()) return;
        break;
    }
    activeLevelIndex_ = 0;
    activeCategory_.clear();
}

// --- categories

std::shared_ptr<CategoryInfo> GameManager::DailyPuzzleInfo() {
    // Made on first use and then kept: CategoryInfos looks for this very pointer, so a new object
    // on each call would be added again and again.
    if (!dailyPuzzleInfo_) {
        auto info = std::make_shared<CategoryInfo>();
        info->name = std::string(dailyPuzzleId);
        info->displayName = dailyPuzzleDisplayName;
        info->icon = dailyPuzzleIcon;
        info->levelInfos = dailyPuzzles;
        dailyPuzzleInfo_ = std::move(info);
    }
    return dailyPuzzleInfo_;
}

const std::vector<std::shared_ptr<CategoryInfo>>& GameManager::CategoryInfos() {
    std::shared_ptr<CategoryInfo> daily = DailyPuzzleInfo();
    // Adds the daily category at the end if it is not there, on the first call or after the list
    // was cleared. Code that needs it must go through this method and not read categoryInfos
    // directly.
    if (std::find(categoryInfos.begin(), categoryInfos.end(), daily) == categoryInfos.end())
        categoryInfos.push_back(daily);
    return categoryInfos;
}

std::shared_ptr<CategoryInfo> GameManager::GetCategoryInfo(std::string_view categoryName) {
    // The first category of that name wins, and an unknown name gives null, which callers have to
    // test.
    for (const auto& category : CategoryInfos())
        if (category->name == categoryName) return category;
    return nullptr;
}

bool GameManager::IsLevelCompleted(const CategoryInfo& categoryInfo, std::int32_t levelIndex) const {
    // A level without an entry counts as not completed. The key holds the selected language, so
    // the answer can change with it.
    const bool* completed = completedLevels_.Find(LevelKey(categoryInfo.name, levelIndex));
    return completed && *completed;
}

std::int32_t GameManager::GetCompletedLevelCount(const CategoryInfo& categoryInfo) const {
    std::int32_t count = 0;
    // Walks the levels configured now, so completions stored for levels beyond the present count
    // are left out.
    for (int i = 0; i < categoryInfo.LevelCount(); ++i)
        if (IsLevelCompleted(categoryInfo, i)) ++count;
    return count;
}

// --- small setters

void GameManager::FlipSoundState() {
    soundState_ = !soundState_;
    Save();
}

void GameManager::setGameIsRated(bool isRated) {
    gameIsRated_ = isRated;
    Save();
}

void GameManager::answeredForRatingTheGame(bool alsoRated) {
    askedForRateGame_ = true;
    if (alsoRated) gameIsRated_ = true;
    // Saved before the link is opened, as the player may leave the game there. The question counts
    // as asked whatever the answer was.
    Save();
    if (alsoRated && links) links->OpenURL(Utilities::TILVORA_LINK);
}

// --- level start and board state

void GameManager::StartLevel(const std::string& category, std::int32_t levelIndex) {
    // A word of the level on the board that is still flying lands on that level.
    LandFlights();
    // Set only after the landing above: if that completes the old level, BoardComplete builds its
    // key from these two fields.
    activeCategory_ = category;
    activeLevelIndex_ = levelIndex;

    const std::string boardId = Utilities::FormatBoardId(category, levelIndex);
    WordBoardLoad status = WordBoardLoad::Missing;
    std::optional<WordBoard> wordBoard = Utilities::LoadWordBoard(engine().resources(), boardId, &status);
    if (!wordBoard) {
        // A malformed file has logged its format error already.
        if (status == WordBoardLoad::Missing)
            log::Error(log::kNoTag, "Could not load WordBoard with the boardId: {}", boardId);
        return;
    }

    const std::string& language = SelectedLanguage();
    activeStates_.Remove(language);
    // Each language remembers its own current level, which SetActiveState takes up again. The
    // daily index is stored along with it, so StartDailyPuzzle has to set that index before
    // calling here.
    activeStates_.Set(language, ActiveState(category, levelIndex, activeDailyPuzzleIndex_, language));

    // The same text LevelKey would give, built from the board id at hand.
    const std::string levelKey = language + boardId;
    std::vector<BoardState::HintLetter> hintLettersShown;
    if (std::shared_ptr<BoardState>* saved = savedBoardStates_.Find(levelKey)) {
        // Of an earlier record only the revealed letters live on; found words start afresh. They
        // are moved out before Remove, after which `saved` must not be used.
        hintLettersShown = std::move((*saved)->hintLettersShown);
        savedBoardStates_.Remove(levelKey);
    }

    std::shared_ptr<BoardState> boardState = CreateNewBoardState(*wordBoard);
    // Letters revealed on an older version of the board may not fit the board now in the
    // file; the word grid must only be asked for letters that exist, each once.
    std::vector<BoardState::HintLetter> kept;
    for (const BoardState::HintLetter& hint : hintLettersShown)
        if (NamesALetter(*boardState, hint) && std::find(kept.begin(), kept.end(), hint) == kept.end())
            kept.push_back(hint);
    if (kept.size() != hintLettersShown.size())
        log::Warning("GameManager", "Dropped {} revealed letters of {} that do not fit its board.",
                     hintLettersShown.size() - kept.size(), levelKey);
    boardState->hintLettersShown = std::move(kept);

    // The map and activeBoardState_ share this record, so words and hints entered during play are
    // in the saved one without copying back.
    savedBoardStates_.Set(levelKey, boardState);
    activeBoardState_ = boardState;

    Save();
    SetupActiveBoard();
}

std::shared_ptr<BoardState> GameManager::CreateNewBoardState(const WordBoard& wordBoard) const {
    return std::make_shared<BoardState>(NewBoardState(wordBoard, SelectedLanguage()));
}

void GameManager::LandFlights() {
    // Landing can run the callback made in OnWordFound, which may complete the level and reset
    // activeBoardState_. Callers therefore test that field after this call, not before.
    if (wordGrid) wordGrid->LandFlights();
}

void GameManager::SetupActiveBoard() {
    if (!activeBoardState_) {
        log::Error("GameManager", "No activeBoardState when SetupActiveBoard was called.");
        return;
    }
    if (letterBoard) letterBoard->Setup(*activeBoardState_);
    if (wordGrid) wordGrid->Setup(*activeBoardState_);
    // A word still in the air was stopped with the old board, and its flight's end will
    // never come: nothing flies on the new one.
    animatingWord_ = false;
}

void GameManager::RestartBoard() {
    if (AudioController::Exists()) AudioController::Instance()->PlayClick();
    // Laying the board out again takes the tiles back: a word still flying lands first,
    // so its landing (and the end of AnimatingWord) is not lost with its tweens. The last
    // word landing completes the level; there is nothing to restart then.
    LandFlights();
    if (!activeBoardState_) return;
    // Only finds are undone: the revealed letters and nextHintIndex stay, so hints already spent
    // are not lost. Positions marked NotUsed are left alone.
    std::fill(activeBoardState_->foundWords.begin(), activeBoardState_->foundWords.end(), false);
    for (TileState& state : activeBoardState_->tileStates)
        if (state == TileState::Found) state = TileState::UsedButNotFound;
    Save();
    SetupActiveBoard();
}

void GameManager::SetActiveState() {
    // Takes up the level last started in the selected language; a language without an entry gets
    // no level and no drawn daily puzzle.
    if (const ActiveState* state = activeStates_.Find(SelectedLanguage())) {
        activeCategory_ = state->category;
        activeLevelIndex_ = state->levelIndex;
        activeDailyPuzzleIndex_ = state->dailyPuzzleIndex;
        // The entry comes from save.dat: a level that is not configured (any more) is
        // no current level, as at start-up.
        ValidateActiveLevel();
    } else {
        activeLevelIndex_ = 0;
        activeDailyPuzzleIndex_ = -1;
        activeCategory_.clear();
    }
}

// --- word found and level completion

void GameManager::OnWordFound(const std::u16string& word, const std::vector<LetterTile*>& letterTile,
                              bool foundAllWords) {
    // The word is entered in the record first and judged afterwards, because the dead-end check
    // reads the board as it would be with the word gone. A refusal undoes the same entries.
    if (!activeBoardState_) return;
    BoardState& board = *activeBoardState_;
    const auto tileCount = static_cast<std::int32_t>(board.tileStates.size());
    for (LetterTile* tile : letterTile)
        if (tile && tile->TileIndex >= 0 && tile->TileIndex < tileCount)
            board.tileStates[static_cast<std::size_t>(tile->TileIndex)] = TileState::Found;
    // A word listed twice is marked at both places. The undo further down uses the same
    // comparison, so the two loops must stay alike.
    for (std::size_t i = 0; i < board.words.size(); ++i)
        if (board.words[i] == word) board.foundWords[i] = true;

    if (CheckBoard(letterTile)) {
        if (HapticsController::Exists()) HapticsController::Instance()->PlayFoundWord();
        if (onWordAccepted) onWordAccepted(word);
        // Set before the flight starts, because without a word grid the callback runs at once;
        // setting it afterwards would leave it on with nothing flying.
        animatingWord_ = true;
        Tween::OnTweenFinished finished;
        if (foundAllWords) {
            finished = [this](GameObject*, const Tween::Bundle&) {
                // The flag is cleared after the completion, so the board still counts as animating
                // while BoardComplete runs.
                BoardComplete();
                animatingWord_ = false;
            };
        } else {
            finished = [this](GameObject*, const Tween::Bundle&) { animatingWord_ = false; };
        }
        if (wordGrid) {
            wordGrid->FoundWord(word, letterTile, std::move(finished));
        } else {
            // With no word grid there is no flight to wait for, and calling this directly still
            // lets the last word complete the level.
            finished(nullptr, {});
        }
        return;
    }

    if (UIScreenController::Exists()) UIScreenController::Instance()->ShowInfoMessage();
    // Puts tiles and record back as they were before the word, with the same index test as above
    // so that a null tile or an index off the board is passed over.
    for (LetterTile* tile : letterTile) {
        if (!tile) continue;
        if (tile->TileIndex >= 0 && tile->TileIndex < tileCount)
            board.tileStates[static_cast<std::size_t>(tile->TileIndex)] = TileState::UsedButNotFound;
        tile->SetSelected(false);
        tile->Found = false;
    }
    for (std::size_t i = 0; i < board.words.size(); ++i)
        if (board.words[i] == word) board.foundWords[i] = false;
    if (letterBoard) {
        // Told after the record is restored, so that whatever the letter board reads from it no
        // longer has the word.
        letterBoard->RemoveFoundWord(word);
        letterBoard->RejectTiles(letterTile);
    }
}

void GameManager::BoardComplete() {
    const std::string levelKey = LevelKey(activeCategory_, activeLevelIndex_);
    bool hintEarned = false;
    // Reported before the record is reset below, since the word and hint counts come from it.
    if (onLevelCompleted && activeBoardState_)
        onLevelCompleted(activeCategory_, static_cast<int>(activeBoardState_->words.size()),
                         static_cast<int>(activeBoardState_->hintLettersShown.size()));

    if (activeCategory_ != dailyPuzzleId) {
        if (std::shared_ptr<CategoryInfo> category = GetCategoryInfo(activeCategory_)) {
            const bool* done = completedLevels_.Find(levelKey);
            const bool alreadyCompleted = done && *done;
            // The level just finished is not marked yet, so the count is one short: in a category
            // of 20, 19 completed means this one fills it and earns a hint. Marking it before this
            // test would break the comparison. A level completed earlier earns nothing again.
            if (!alreadyCompleted && GetCompletedLevelCount(*category) == category->LevelCount() - 1) {
                currentHints_ = Step(currentHints_, 1);
                Save();
                hintEarned = true;
            }
        }
    } else {
        // The next puzzle opens at midnight, not a full day later: one finished at 23:50 is
        // followed by the next after ten minutes.
        nextDailyPuzzleAt_ = engine().clock().Now().Date().AddDays(1);
        currentHints_ = Step(currentHints_, 1);
        Save();
        hintEarned = true;
    }

    completedLevels_.Set(levelKey, true);
    // Both holders let go of the record. Until another level starts, found words, hints and
    // restarts find no active board and do nothing to it.
    activeBoardState_.reset();
    savedBoardStates_.Remove(levelKey);
    totalCompletedLevels_ = Step(totalCompletedLevels_, 1);
    Save();
    levelsToCompleteBeforeAd_ = Step(levelsToCompleteBeforeAd_, -1);

    if (UIScreenController::Exists())
        UIScreenController::Instance()->Show(
            UIScreenController::CompleteScreenId,
            {.overlay = true, .onTweenFinished = [this] { OnCompleteScreenShown(); }, .data = hintEarned});
}

void GameManager::OnCompleteScreenShown() {
    std::shared_ptr<CategoryInfo> category = GetCategoryInfo(activeCategory_);
    // Noted now because activeCategory_ is cleared before the screen to return to is chosen.
    const bool daily = activeCategory_ == dailyPuzzleId;
    // Index 19 of 20 levels is the last one, as 19 + 1 reaches the count. A category that is no
    // longer configured ends here as well.
    if (daily || !category || activeLevelIndex_ + 1 >= category->LevelCount()) {
        activeCategory_.clear();
        activeLevelIndex_ = -1;
        Save();
        if (UIScreenController::Exists())
            UIScreenController::Instance()->Show(
                daily ? UIScreenController::MainScreenId : UIScreenController::CategoriesScreenId,
                {.fromLeft = true, .animate = false});
    } else {
        // The argument is a reference to activeCategory_ itself, so StartLevel must not clear that
        // field while it still needs the name.
        StartLevel(activeCategory_, activeLevelIndex_ + 1);
    }

    // The two function fields take the place of the ads controller when they are set.
    const bool adsExist = adsControllerExists ? adsControllerExists() : AdsController::Exists();
    if (adsExist && levelsToCompleteBeforeAd_ <= 0) {
        // The count drops by one per completed level, so with an amount of 3 an advert is due
        // after each third level, and with 0 after each one. It starts again even if no advert
        // could be shown.
        levelsToCompleteBeforeAd_ = adLevelCompleteAmount;
        auto closed = [this] { WaitThenHideCompleteScreen(); };
        const bool showing = showInterstitialAd ? showInterstitialAd(closed)
                                                : AdsController::Instance()->ShowInterstitialAd(closed);
        // A shown advert hides the complete screen through its closed callback; otherwise the call
        // below does it, so the overlay is taken away on either path.
        if (showing) return;
    }
    WaitThenHideCompleteScreen();
}

void GameManager::WaitThenHideCompleteScreen() {
    StartRoutine(Routine().WaitSeconds(1.0).Do([] {
        // Tested when the second is over and not before the wait, since the screen controller may
        // have gone by then.
        if (UIScreenController::Exists())
            UIScreenController::Instance()->HideOverlay(UIScreenController::CompleteScreenId, true, TweenStyle::EaseIn);
    }));
}

// --- hints

void GameManager::DisplayNextHint() {
    if (!activeBoardState_ || currentHints_ <= 0 || !wordGrid) return;
    std::int32_t wordIndex = -1;
    std::int32_t letterIndex = -1;
    // A hint is paid for only after the grid reports a revealed letter; when it has none to show,
    // the count stays. The test above keeps the count from going below zero.
    if (!wordGrid->DisplayNextHint(activeBoardState_->nextHintIndex, wordIndex, letterIndex)) return;
    currentHints_ -= 1;
    // This pair is what StartLevel carries over when the level is started again.
    activeBoardState_->hintLettersShown.emplace_back(wordIndex, letterIndex);
    Save();
    if (onHintUsed) onHintUsed();
}

void GameManager::AddHint() {
    currentHints_ = Step(currentHints_, 1);
    Save();
}

// --- daily puzzle

void GameManager::StartDailyPuzzle() {
    // A missing list counts as an empty one, and with no puzzles configured the call does nothing.
    const int count = static_cast<int>(dailyPuzzles ? dailyPuzzles->size() : 0);
    if (count == 0) return;
    const std::string daily(dailyPuzzleId);
    if (activeDailyPuzzleIndex_ != -1) {
        // The puzzle drawn last is resumed while it is unfinished (its revealed letters
        // carried as at any level start), and while the next one is not open yet; only a
        // completed one gives way to a new draw.
        const bool* completed = completedLevels_.Find(LevelKey(daily, activeDailyPuzzleIndex_));
        // An index outside the configured pool, such as 30 of 30 puzzles, does not count as
        // unfinished, so once the next puzzle is open it gives way to a new draw.
        const bool unfinished = activeDailyPuzzleIndex_ < count && (!completed || !*completed);
        if (unfinished || engine().clock().Now() < nextDailyPuzzleAt_) {
            StartLevel(daily, activeDailyPuzzleIndex_);
            return;
        }
        const std::string key = LevelKey(daily, activeDailyPuzzleIndex_);
        // The old record and the completed mark are both removed, so the same puzzle can be drawn
        // again later and starts as a new one.
        savedBoardStates_.Remove(key);
        completedLevels_.Remove(key);
    }
    // Stored before the start because StartLevel writes this index into the active state of the
    // language.
    activeDailyPuzzleIndex_ = Random::Range(0, count);
    StartLevel(daily, activeDailyPuzzleIndex_);
}

// --- dead-end check

bool GameManager::CheckBoard(const std::vector<LetterTile*>& /*letterTile*/) const {
    // Without a record there is nothing to judge, so the word would be accepted.
    if (!activeBoardState_) return true;
    // The namespace is written out because this method hides the free function of the same name.
    return tilvora::CheckBoard(*activeBoardState_);
}

}  // namespace tilvora
