// The save file: one line of JSON in the persistent data folder, rewritten whole after
// every change of progress by the background writer, read once at creation.
#include <system_error>

#include "base/log.h"
#include "base/text.h"
#include "core/game_manager.h"
#include "core/save_writer.h"
#include "localisation/selected_language.h"
#include "platform/engine.h"
#include "platform/files.h"

namespace tilvora {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDateFormat = "yyyyMMdd";
// Far beyond any shipped board; keeps a damaged size from asking for huge arrays.
constexpr std::int32_t kMaxBoardSize = 64;

std::string LetterText(char16_t letter) {
    // The empty position is the zero character itself, written as a raw zero byte.
    if (letter == 0) return std::string(1, '\0');
    return ToUtf8(letter);
}

// The members moved into place in order: a braced map would copy every nested list
// (the whole tree of board states) once more.
template <std::size_t N>
JsonData::Map MoveIntoMap(std::pair<const char*, JsonData> (&&members)[N]) {
    JsonData::Map map;
    map.reserve(N);
    for (auto& [key, value] : members) map.emplace_back(key, std::move(value));
    return map;
}

}  // namespace

fs::path GameManager::SaveDataPath() const {
    const fs::path& dir = engine().application().persistentDataPath();
    if (dir.empty()) return {};
    return dir / "save.dat";
}

JsonData GameManager::ConvertBoardStateToJson(const BoardState& boardState) {
    JsonData::List words;
    words.reserve(boardState.words.size());
    for (const std::u16string& w : boardState.words) words.emplace_back(ToUtf8(w));
    JsonData::List foundWords;
    foundWords.reserve(boardState.foundWords.size());
    for (bool f : boardState.foundWords) foundWords.emplace_back(f);
    JsonData::List tileStates;
    tileStates.reserve(boardState.tileStates.size());
    for (TileState s : boardState.tileStates) tileStates.emplace_back(static_cast<std::int32_t>(s));
    JsonData::List tileLetters;
    tileLetters.reserve(boardState.tileLetters.size());
    for (char16_t c : boardState.tileLetters) tileLetters.emplace_back(LetterText(c));
    JsonData::List hintLetters;
    for (const auto& [wordIndex, letterIndex] : boardState.hintLettersShown)
        hintLetters.emplace_back(Format("{0},{1}", std::to_string(wordIndex), std::to_string(letterIndex)));
    return MoveIntoMap({
        {"wordBoardId", boardState.wordBoardId},
        {"wordBoardSize", boardState.wordBoardSize},
        {"nextHintIndex", boardState.nextHintIndex},
        {"language", boardState.language},
        {"words", std::move(words)},
        {"foundWords", std::move(foundWords)},
        {"tileStates", std::move(tileStates)},
        {"tileLetters", std::move(tileLetters)},
        {"hintLetters", std::move(hintLetters)},
    });
}

JsonData GameManager::ConvertActiveStateToJson(const ActiveState& state) {
    return JsonData::Map{
        {"language", state.language},
        {"category", state.category},
        {"levelIndex", state.levelIndex},
        {"dailyPuzzleIndex", state.dailyPuzzleIndex},
    };
}

JsonData GameManager::BuildSnapshot() const {
    JsonData::List boardStates;
    boardStates.reserve(savedBoardStates_.size());
    for (const auto& [key, boardState] : savedBoardStates_) boardStates.push_back(ConvertBoardStateToJson(*boardState));
    JsonData::List activeStates;
    for (const auto& [language, state] : activeStates_) activeStates.push_back(ConvertActiveStateToJson(state));
    JsonData::List completed;
    for (const auto& [key, done] : completedLevels_)
        if (done) completed.emplace_back(key);
    return MoveIntoMap({
        {"currentHints", currentHints_},
        {"activeCategory", activeCategory_},
        {"activeLevelIndex", activeLevelIndex_},
        {"ActiveDailyPuzzleIndex", activeDailyPuzzleIndex_},
        {"NextDailyPuzzleAt", nextDailyPuzzleAt_.ToString(kDateFormat)},
        {"LevelsToCompleteBeforeAd", levelsToCompleteBeforeAd_},
        {"language", SelectedLanguage()},
        {"SoundState", soundState_},
        {"gameIsRated", gameIsRated_},
        {"totalCompletedLevels", totalCompletedLevels_},
        {"askedForRateGame", askedForRateGame_},
        {"savedBoardStates", std::move(boardStates)},
        {"activeStates", std::move(activeStates)},
        {"completedLevels", std::move(completed)},
    });
}

void GameManager::Save() {
    if (savingDisabled_) return;
    fs::path path = SaveDataPath();
    if (path.empty()) {
        if (!warnedNoDataFolder_) log::Warning("[GameManager] No persistent data folder: progress is not saved.");
        warnedNoDataFolder_ = true;
        return;
    }
    saveWriter_->Write(std::move(path), BuildSnapshot());
}

void GameManager::WaitForSaves() {
    if (saveWriter_) saveWriter_->WaitIdle();
}

void GameManager::MoveAsideUnreadableSave(const fs::path& path, const std::string& why) {
    fs::path aside = path;
    aside += ".bad";
    std::error_code ec;
    for (int n = 1; fs::exists(aside, ec) || fs::is_symlink(aside, ec); ++n) {
        aside = path;
        aside += ".bad." + std::to_string(n);
    }
    fs::rename(path, aside, ec);
    if (ec) {
        std::error_code copyError;
        fs::copy_file(path, aside, fs::copy_options::none, copyError);
        if (copyError) {
            // The file stays the only copy of the player's progress: leave it alone.
            savingDisabled_ = true;
            log::Error(Format("[GameManager] The save file {0} cannot be read ({1}) and could not be moved aside "
                              "({2}); the game starts with a new player's progress and saves nothing this run.",
                              path.string(), why, ec.message()));
            return;
        }
    }
    log::Error(Format("[GameManager] The save file {0} cannot be read ({1}); it was moved to {2} and the game "
                      "starts with a new player's progress.",
                      path.string(), why, aside.string()));
}

namespace {

// A write cut short (the process killed mid-write) leaves its temporary file, named
// ".save.dat.XXXXXX" by the atomic write, beside save.dat. Nothing writes before the
// load, so any such file is a leftover.
void RemoveLeftoverTemporaryFiles(const fs::path& path) {
    const std::string prefix = "." + path.filename().string() + ".";
    std::error_code ec;
    for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix) && it->is_regular_file(ec)) {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
}

}  // namespace

bool GameManager::LoadSave() {
    const fs::path path = SaveDataPath();
    if (path.empty()) return false;
    RemoveLeftoverTemporaryFiles(path);
    if (!files::FileExists(path)) return false;

    std::optional<std::string> text = files::ReadFile(path);
    if (!text) {
        MoveAsideUnreadableSave(path, "the file could not be read");
        return false;
    }
    std::string error;
    std::optional<json::Value> parsed = json::Parse(*text, &error);
    if (!parsed || !parsed->IsObject()) {
        MoveAsideUnreadableSave(path, parsed ? std::string("it does not hold an object") : error);
        return false;
    }
    const json::Value& root = *parsed;

    currentHints_ = root["currentHints"].AsInt();

    savedBoardStates_.Clear();
    const json::Value& boardStates = root["savedBoardStates"];
    for (std::size_t i = 0; i < boardStates.size(); ++i) {
        std::shared_ptr<BoardState> boardState = CreateBoardStateFromJson(boardStates[i]);
        if (!boardState) continue;
        const std::string key = boardState->language + boardState->wordBoardId;
        savedBoardStates_.Set(key, std::move(boardState));
    }

    activeStates_.Clear();
    const json::Value& activeStates = root["activeStates"];
    for (std::size_t i = 0; i < activeStates.size(); ++i) {
        if (!activeStates[i].IsObject()) {
            log::Warning("[GameManager] Skipped an active state of the save file that is not an object.");
            continue;
        }
        ActiveState state = CreateActiveStateFromJson(activeStates[i]);
        const std::string language = state.language;
        activeStates_.Set(language, std::move(state));
    }

    activeCategory_ = root["activeCategory"].AsString();
    activeLevelIndex_ = root["activeLevelIndex"].AsInt();
    activeDailyPuzzleIndex_ = root["ActiveDailyPuzzleIndex"].AsInt();
    levelsToCompleteBeforeAd_ = root["LevelsToCompleteBeforeAd"].AsInt();

    soundState_ = root.Has("SoundState") ? root["SoundState"].AsBool() : true;
    gameIsRated_ = root.Has("gameIsRated") ? root["gameIsRated"].AsBool() : false;
    askedForRateGame_ = root.Has("askedForRateGame") ? root["askedForRateGame"].AsBool() : false;
    totalCompletedLevels_ = root.Has("totalCompletedLevels") ? root["totalCompletedLevels"].AsInt() : 0;

    const std::string next = root["NextDailyPuzzleAt"].AsString();
    if (next.empty()) {
        nextDailyPuzzleAt_ = engine().clock().Now();
    } else if (auto date = DateTime::ParseExact(next, kDateFormat)) {
        nextDailyPuzzleAt_ = *date;
    } else {
        log::Warning("[GameManager] NextDailyPuzzleAt \"" + next + "\" is not a date; the daily puzzle opens now.");
        nextDailyPuzzleAt_ = engine().clock().Now();
    }

    const json::Value& completed = root["completedLevels"];
    for (std::size_t i = 0; i < completed.size(); ++i) completedLevels_.Set(completed[i].AsString(), true);
    return true;
}

std::shared_ptr<BoardState> GameManager::CreateBoardStateFromJson(const json::Value& value) {
    auto boardState = std::make_shared<BoardState>();
    boardState->wordBoardId = value["wordBoardId"].AsString();
    boardState->wordBoardSize = value["wordBoardSize"].AsInt();
    boardState->nextHintIndex = value["nextHintIndex"].AsInt();
    boardState->language = value["language"].AsString();

    // A record that the letter board or the dead-end check could not work on is dropped
    // whole: a level is always started afresh from its board file, so what is lost is
    // only its revealed letters.
    auto drop = [&](const std::string& why) {
        log::Warning(Format("[GameManager] Dropped the saved board state \"{0}\" ({1}): {2}.", boardState->wordBoardId,
                            boardState->language, why));
        return nullptr;
    };
    if (!value.IsObject()) return drop("it is not an object");
    if (boardState->wordBoardId.empty()) return drop("it has no wordBoardId");
    const std::int32_t size = boardState->wordBoardSize;
    if (size < 1 || size > kMaxBoardSize) return drop("wordBoardSize " + std::to_string(size) + " is not a board size");
    const std::size_t positions = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);

    const json::Value& words = value["words"];
    for (std::size_t i = 0; i < words.size(); ++i) boardState->words.push_back(ToUtf16(words[i].AsString()));
    const json::Value& foundWords = value["foundWords"];
    for (std::size_t i = 0; i < foundWords.size(); ++i) boardState->foundWords.push_back(foundWords[i].AsBool());
    if (boardState->foundWords.size() != boardState->words.size())
        return drop("foundWords does not have one entry per word");

    const json::Value& tileStates = value["tileStates"];
    for (std::size_t i = 0; i < tileStates.size(); ++i) {
        const int state = tileStates[i].AsInt();
        if (state < 0 || state > 2) return drop("a tile state is not 0, 1 or 2");
        boardState->tileStates.push_back(static_cast<TileState>(state));
    }
    const json::Value& tileLetters = value["tileLetters"];
    for (std::size_t i = 0; i < tileLetters.size(); ++i) {
        const std::u16string letter = ToUtf16(tileLetters[i].AsString());
        if (letter.size() != 1) return drop("a tile letter is not exactly one character");
        boardState->tileLetters.push_back(letter[0]);
    }
    if (boardState->tileStates.size() != positions || boardState->tileLetters.size() != positions)
        return drop("tileStates and tileLetters must have wordBoardSize x wordBoardSize entries");
    for (std::size_t i = 0; i < positions; ++i)
        if ((boardState->tileStates[i] == TileState::NotUsed) != (boardState->tileLetters[i] == 0))
            return drop("a position without a letter is not NotUsed, or the reverse");

    const json::Value& hintLetters = value["hintLetters"];
    for (std::size_t i = 0; i < hintLetters.size(); ++i) {
        const std::string text = hintLetters[i].AsString();
        const std::vector<std::string> parts = Split(text, ',');
        const int wordIndex = parts.size() == 2 ? json::ParseInt(parts[0]) : -1;
        const int letterIndex = parts.size() == 2 ? json::ParseInt(parts[1]) : -1;
        if (!NamesALetter(*boardState, {wordIndex, letterIndex})) {
            log::Warning(Format("[GameManager] Dropped the revealed letter \"{0}\" of {1}: no such letter.", text,
                                boardState->wordBoardId));
            continue;
        }
        boardState->hintLettersShown.emplace_back(wordIndex, letterIndex);
    }
    if (boardState->nextHintIndex < 0 ||
        (boardState->nextHintIndex > 0 && boardState->nextHintIndex >= static_cast<int>(boardState->words.size()))) {
        log::Warning("[GameManager] nextHintIndex of " + boardState->wordBoardId + " is out of range; it starts at 0.");
        boardState->nextHintIndex = 0;
    }
    return boardState;
}

GameManager::ActiveState GameManager::CreateActiveStateFromJson(const json::Value& value) {
    ActiveState state;
    state.language = value["language"].AsString();
    state.category = value["category"].AsString();
    state.levelIndex = value["levelIndex"].AsInt();
    state.dailyPuzzleIndex = value["dailyPuzzleIndex"].AsInt();
    return state;
}

}  // namespace tilvora
