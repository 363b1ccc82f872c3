// The save file: one line of JSON in the persistent data folder, rewritten whole after
// every change of progress by the background writer, read once at creation.
#include <cctype>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <system_error>
#include <unordered_set>

#include "base/log.h"
#include "base/text.h"
#include "core/game_manager.h"
#include "core/save_writer.h"
#include "localisation/selected_language.h"
#include "localisation/translation_manager.h"
#include "platform/engine/engine.h"
#include "platform/device/files.h"

namespace tilvora {

namespace fs = std::filesystem;

namespace {

// Day precision: the time of day is lost on saving, so an opening time read back stands at the
// start of its day. Writer and reader share this constant; after a change, a date stored in the
// old form would not parse and the daily puzzle would open at once.
constexpr const char* kDateFormat = "yyyyMMdd";
// The reader takes four-digit years: a later opening time (a completion on the
// calendar's last day) is stored as that day.
const DateTime kLastDate = DateTime::FromParts(9999, 12, 31);
// Far beyond any shipped board; keeps a damaged size from asking for huge arrays.
constexpr std::int32_t kMaxBoardSize = 64;

// Gives one string per position, so tileLetters keeps the length of the board; the reader refuses
// an entry that is not exactly one UTF-16 unit.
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
    // The elements of a std::initializer_list are const and could just be copied. An array taken
    // by rvalue reference is mutable, so its values can be moved out.
    for (auto& [key, value] : members) map.emplace_back(key, std::move(value));
    return map;
}

}  // namespace

fs::path GameManager::SaveDataPath() const {
    const fs::path& dir = engine().application().persistentDataPath();
    if (dir.empty()) return {};
    return dir / "save.dat";
}

// The counterpart of CreateBoardStateFromJson. RecordDamage demands these same nine members, so a
// name changed here has to change in both, or the game's own files count as damaged.
JsonData GameManager::ConvertBoardStateToJson(const BoardState& boardState) {
    JsonData::List words;
    words.reserve(boardState.words.size());
    for (const std::u16string& w : boardState.words) words.emplace_back(ToUtf8(w));
    JsonData::List foundWords;
    foundWords.reserve(boardState.foundWords.size());
    for (bool f : boardState.foundWords) foundWords.emplace_back(f);
    JsonData::List tileStates;
    tileStates.reserve(boardState.tileStates.size());
    // The number behind the enum is the file format: reordering TileState would change the meaning
    // of stored boards, and a number above 2 makes the reader drop the record.
    for (TileState s : boardState.tileStates) tileStates.emplace_back(static_cast<std::int32_t>(s));
    JsonData::List tileLetters;
    tileLetters.reserve(boardState.tileLetters.size());
    for (char16_t c : boardState.tileLetters) tileLetters.emplace_back(LetterText(c));
    JsonData::List hintLetters;
    // A revealed letter becomes one string, word index first: word 2, letter 0 is stored as "2,0",
    // which the reader splits at the comma.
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

// MemberDamage checks these four members and CreateActiveStateFromJson reads them back; the three
// must agree on the names.
JsonData GameManager::ConvertActiveStateToJson(const ActiveState& state) {
    return JsonData::Map{
        {"language", state.language},
        {"category", state.category},
        {"levelIndex", state.levelIndex},
        {"dailyPuzzleIndex", state.dailyPuzzleIndex},
    };
}

// Collects the whole progress into one JSON tree on the calling thread, so the background writer
// has no need to look at the live game state.
JsonData GameManager::BuildSnapshot() const {
    JsonData::List boardStates;
    boardStates.reserve(savedBoardStates_.size());
    // The pointer is followed unchecked, so savedBoardStates_ must not hold a null; ApplySave
    // skips dropped records for that reason.
    for (const auto& [key, boardState] : savedBoardStates_) boardStates.push_back(ConvertBoardStateToJson(*boardState));
    JsonData::List activeStates;
    for (const auto& [language, state] : activeStates_) activeStates.push_back(ConvertActiveStateToJson(state));
    JsonData::List completed;
    // The order of the map is the order in the file. LostSince compares two generations side by
    // side and is quick as long as old completions keep their order and new ones come last.
    for (const auto& [key, done] : completedLevels_)
        if (done) completed.emplace_back(key);
    // These are the fourteen names of kMembers, capitals included. A name missing here makes the
    // next load report the file as damaged. ApplySave does not read the language back.
    return MoveIntoMap({
        {"currentHints", currentHints_},
        {"activeCategory", activeCategory_},
        {"activeLevelIndex", activeLevelIndex_},
        {"ActiveDailyPuzzleIndex", activeDailyPuzzleIndex_},
        {"NextDailyPuzzleAt", std::min(nextDailyPuzzleAt_, kLastDate).ToString(kDateFormat)},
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

// Does nothing once DisableSaving has been called, which protects a save.dat that could be neither
// read nor kept aside.
void GameManager::Save() {
    if (savingDisabled_) return;
    fs::path path = SaveDataPath();
    if (path.empty()) {
        // Save() runs after every change of progress, so the flag keeps this to one warning per
        // run.
        if (!warnedNoDataFolder_) log::Warning("GameManager", "No persistent data folder: progress is not saved.");
        warnedNoDataFolder_ = true;
        return;
    }
    // The snapshot is complete before the writer gets it; changes made after this call belong to
    // the next save.
    saveWriter_->Write(std::move(path), BuildSnapshot());
}

void GameManager::WaitForSaves() {
    if (saveWriter_) saveWriter_->WaitIdle();
}

namespace {

// A save file beyond any real player's (a few thousand records, well under a megabyte)
// is refused unread: reading it would only stall the start.
constexpr std::uintmax_t kMaxSaveBytes = std::uintmax_t{64} << 20;
// A stored opening of the daily puzzle further ahead than this can only come from a
// clock that was far wrong when it was stored.
constexpr double kMaxDailyLeadDays = 7;

// A fixed ASCII set. std::isspace depends on the locale and is undefined for negative char values,
// which the bytes of UTF-8 letters can be.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// What one look at a save file found.
struct SaveFile {
    // The two failures are treated differently: Unreadable means that the content is no use, so
    // the file is set aside; ReadFailed means that the system refused, so the content may be whole
    // and the file stays where it is.
    enum class State { Missing, Parsed, Unreadable, ReadFailed };
    State state = State::Missing;
    std::string why;  // Unreadable, ReadFailed: the reason
    // Filled for Parsed; in the other states it keeps its default value.
    json::Value root;
};

// Parsed promises no more than valid JSON with an object at the top; MemberDamage and ApplySave
// judge the members. The file on disk is not touched, so this serves for save.dat and
// save.dat.prev alike.
SaveFile ReadSaveFile(const fs::path& path) {
    SaveFile file;
    files::ReadResult read = files::ReadFileLimited(path, kMaxSaveBytes);
    switch (read.outcome) {
        case files::ReadResult::Outcome::Missing:
            // The state still has its initial value, Missing.
            return file;
        case files::ReadResult::Outcome::TooLarge:
            // Counted as bad content rather than as a failed read, so LoadSave moves the file away
            // and saving can go on.
            file.state = SaveFile::State::Unreadable;
            file.why = "it is larger than any save file (" + read.error + ")";
            return file;
        case files::ReadResult::Outcome::Failed:
            file.state = SaveFile::State::ReadFailed;
            file.why = read.error;
            return file;
        case files::ReadResult::Outcome::Read:
            break;
    }
    // Editors and other tools leave a byte-order mark in front, or zero bytes and line
    // breaks after the end; neither is part of the content.
    std::string_view body = read.text;
    // The mark is these three bytes in UTF-8. It has to go before parsing, as it is not part of
    // the JSON text.
    if (body.starts_with("\xEF\xBB\xBF")) {
        body.remove_prefix(3);
        log::Warning("GameManager", "The save file {} starts with a byte-order mark; it is read past.", path.string());
    }
    // Trims from the end alone. The raw zero bytes that stand for empty board positions lie inside
    // the closing brace and are not reached. For "{}" followed by a line break and two zero bytes,
    // end goes from 5 to 2 and the warning counts 3.
    std::size_t end = body.size();
    while (end > 0 && (body[end - 1] == '\0' || IsSpace(body[end - 1]))) --end;
    if (end < body.size()) {
        log::Warning("GameManager",
                     "The save file {} has {} zero bytes or white space after its end; they are "
                     "read past.",
                     path.string(), body.size() - end);
        body = body.substr(0, end);
    }
    std::string error;
    std::optional<json::Value> parsed = json::Parse(body, &error);
    // Valid JSON can still be an array or a bare number; without an object at the top there are no
    // members to read.
    if (!parsed || !parsed->IsObject()) {
        file.state = SaveFile::State::Unreadable;
        file.why = parsed ? std::string("it does not hold an object") : error;
        return file;
    }
    file.state = SaveFile::State::Parsed;
    file.root = std::move(*parsed);
    return file;
}

// As the reader would take them without falling back to a default.
bool IsInt(const json::Value& v) {
    if (!v.IsToken()) return false;
    std::string_view t = v.text();
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.remove_prefix(1);
    if (t.empty() || t.find_first_not_of("0123456789") != std::string_view::npos) return false;
    // A result of 0 is believed only when the digits are all zeros. "0" and "-00" pass; a text
    // such as "99999999999" for which the reader falls back to 0 has other digits and fails.
    return json::ParseInt(v.text()) != 0 || t.find_first_not_of('0') == std::string_view::npos;
}
bool IsBool(const json::Value& v) {
    if (!v.IsToken()) return false;
    std::string lower = v.text();
    // The cast is needed because std::tolower is undefined for negative char values. Case is
    // ignored, so "True" and "true" both pass, but a quoted "true" is a string and was refused
    // above.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "true" || lower == "false";
}
bool IsArrayOf(const json::Value& v, bool (*element)(const json::Value&)) {
    if (!v.IsArray()) return false;
    // An empty array fits: a new player has no completed levels and no board states yet.
    for (const json::Value& e : v.elements())
        if (!element(e)) return false;
    return true;
}
// Wrappers, because IsArrayOf takes a plain function pointer and a member function does not
// convert to one.
bool IsString(const json::Value& v) { return v.IsString(); }
bool IsObject(const json::Value& v) { return v.IsObject(); }

// A member that occurs twice: the reader takes the last, but the game never writes two.
std::optional<std::string> RepeatedMember(const json::Value& object) {
    // The views point at the keys of the object, which outlives this set. insert reports false for
    // a key already present, so the second occurrence is the one returned.
    std::unordered_set<std::string_view> seen;
    for (const auto& [key, value] : object.members())
        if (!seen.insert(key).second) return key;
    return std::nullopt;
}

// Records is an array of objects, Strings an array of strings; the content of the records is
// checked elsewhere.
enum class Kind { Int, Bool, String, Records, Strings };
struct Member {
    const char* key;
    Kind kind;
};
// Must match what BuildSnapshot writes. A member added here is missing from files saved before it
// existed, so they count as damaged and LoadSave prefers save.dat.prev to them.
constexpr Member kMembers[] = {
    {"currentHints", Kind::Int},        {"activeCategory", Kind::String},      {"activeLevelIndex", Kind::Int},
    {"ActiveDailyPuzzleIndex", Kind::Int}, {"NextDailyPuzzleAt", Kind::String}, {"LevelsToCompleteBeforeAd", Kind::Int},
    {"language", Kind::String},         {"SoundState", Kind::Bool},            {"gameIsRated", Kind::Bool},
    {"totalCompletedLevels", Kind::Int}, {"askedForRateGame", Kind::Bool},     {"savedBoardStates", Kind::Records},
    {"activeStates", Kind::Records},    {"completedLevels", Kind::Strings},
};

// Why the top-level members are not what the game writes, or nothing.
std::optional<std::string> MemberDamage(const json::Value& root) {
    // Checked first, because a look-up by name sees just one of two equal members and would hide
    // the other. The first problem found ends the check.
    if (auto repeated = RepeatedMember(root)) return "the member \"" + *repeated + "\" occurs twice";
    for (const Member& m : kMembers) {
        const json::Value& v = root[m.key];
        if (v.IsMissing()) return std::string("the member \"") + m.key + "\" is missing";
        bool fit = false;
        switch (m.kind) {
            case Kind::Int: fit = IsInt(v); break;
            case Kind::Bool: fit = IsBool(v); break;
            case Kind::String: fit = v.IsString(); break;
            case Kind::Records: fit = IsArrayOf(v, IsObject); break;
            case Kind::Strings: fit = IsArrayOf(v, IsString); break;
        }
        if (!fit) return std::string("the member \"") + m.key + "\" is malformed";
    }
    // Active states are checked here in full. Board states are not: CreateBoardStateFromJson
    // reports their damage one by one while ApplySave reads them.
    for (const json::Value& state : root["activeStates"].elements()) {
        if (RepeatedMember(state) || !state["language"].IsString() || !state["category"].IsString() ||
            !IsInt(state["levelIndex"]) || !IsInt(state["dailyPuzzleIndex"]))
            return std::string("an active state is malformed");
    }
    return std::nullopt;
}

// The id is searched for rather than expected at the start, since a language code of any length
// precedes it. In "enDailyPuzzle_3" it is found at 2 and "_3" follows, so the key matches;
// "enDailyPuzzles_3" continues with "s" and does not.
bool IsDailyKey(std::string_view key) {
    const std::string_view id = GameManager::dailyPuzzleId;
    const std::size_t at = key.find(id);
    return at != std::string_view::npos && key.substr(at + id.size()).starts_with("_");
}

// Progress is only ever added, apart from the daily puzzle's: every completed level
// and every unfinished level of the previous generation must still be there (an
// unfinished one possibly completed since), and a level completed or started since
// then is a level of the game (`isLevel`). Why not, or nothing.
std::optional<std::string> LostSince(const json::Value& now, const json::Value& previous,
                                     const std::function<bool(const std::string&)>& isLevel) {
    const std::vector<json::Value>& completed = now["completedLevels"].elements();
    const std::vector<json::Value>& completedBefore = previous["completedLevels"].elements();
    // Views into the two parsed files, which outlive the sets.
    using Keys = std::unordered_set<std::string_view>;
    Keys completedNow;
    bool hashed = false;
    // The set is built at the first question, as most loads never need it. The flag also tells the
    // code below whether the two lists ran out of step.
    auto isCompleted = [&](std::string_view key) {
        if (!hashed) {
            completedNow.reserve(completed.size());
            for (const json::Value& k : completed) completedNow.insert(k.text());
            hashed = true;
        }
        return completedNow.count(key) != 0;
    };

    // Completions are appended, so the earlier list is normally the start of the later
    // one (less a daily puzzle forgotten): walked side by side, nothing is hashed.
    std::size_t i = 0;
    // With A, a daily puzzle and B before, and A, B and C now: A matches, the daily key is passed
    // over, B matches and i ends at 2. Nothing was hashed, and C is left as the one new
    // completion.
    for (const json::Value& before : completedBefore) {
        const std::string& key = before.text();
        if (i < completed.size() && completed[i].text() == key) {
            ++i;
            continue;
        }
        // StartDailyPuzzle forgets the previous daily puzzle when it draws a new one, so a missing
        // daily key is no loss.
        if (IsDailyKey(key)) continue;
        if (!isCompleted(key)) return "the completed level " + key + " of the previous generation is missing";
    }
    Keys completedEarlier;
    // Once a key had to be looked up, i no longer separates old completions from new ones, so the
    // earlier keys are needed as a set too.
    if (hashed) {
        completedEarlier.reserve(completedBefore.size());
        for (const json::Value& k : completedBefore) completedEarlier.insert(k.text());
    }
    // Without hashing, everything before i was matched with an earlier entry and the new keys
    // start at i. With hashing, the whole list is gone through and the earlier keys are skipped by
    // look-up.
    for (std::size_t k = hashed ? 0 : i; k < completed.size(); ++k) {
        const std::string& key = completed[k].text();
        if ((!hashed || !completedEarlier.count(key)) && !isLevel(key))
            return "the completed level " + key + ", new since the previous generation, is no level of the game";
    }

    // Unfinished levels are few: each started level is moved to the end when played again.
    std::unordered_set<std::string> unfinished, unfinishedBefore;
    // The same key as in ApplySave: language, then board id. It is joined afresh for each record,
    // so the two sets own their strings instead of viewing into the files.
    auto recordKey = [](const json::Value& record) {
        return record["language"].AsString() + record["wordBoardId"].AsString();
    };
    for (const json::Value& record : now["savedBoardStates"].elements()) unfinished.insert(recordKey(record));
    for (const json::Value& record : previous["savedBoardStates"].elements()) unfinishedBefore.insert(recordKey(record));
    // A level unfinished before may be missing from the board states when it has been completed
    // since.
    for (const std::string& key : unfinishedBefore)
        if (!IsDailyKey(key) && !unfinished.count(key) && !isCompleted(key))
            return "the unfinished level " + key + " of the previous generation is missing";
    for (const std::string& key : unfinished)
        if (!unfinishedBefore.count(key) && !isLevel(key))
            return "the unfinished level " + key + ", new since the previous generation, is no level of the game";

    // The counter may stay equal or grow: 11 now against 12 before means that progress was lost.
    if (now["totalCompletedLevels"].AsInt() < previous["totalCompletedLevels"].AsInt())
        return std::string("it counts fewer completions than the previous generation");
    return std::nullopt;
}

// Appends to the file name itself: save.dat with ".prev" gives save.dat.prev. The / operator would
// name a file inside a folder save.dat, and replace_extension would give save.prev.
fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    fs::path p = path;
    p += suffix;
    return p;
}

// A write cut short (the process killed mid-write) leaves its temporary file, named
// ".save.dat.XXXXXX" (".save.dat.prev.XXXXXX" for the previous generation) by the
// atomic write, beside save.dat. Nothing writes before the load, so any such file is a
// leftover.
void RemoveLeftoverTemporaryFiles(const fs::path& path) {
    // The leading dot keeps save.dat, save.dat.prev and the .bad files out of reach, as their
    // names do not start with one.
    const std::string prefix = "." + path.filename().string() + ".";
    std::error_code ec;
    // Errors go to ec instead of being thrown: a folder that cannot be listed ends the loop, and
    // the load goes on.
    for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || !it->is_regular_file(ec)) continue;
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        // The length tells a temporary file from others with the same prefix: six random
        // characters, or "prev." and six more, which makes 11. A rest such as "backup1" has 7 and
        // is left alone.
        if (rest.size() == 6 || (rest.size() == 11 && rest.starts_with("prev."))) {
            std::error_code removeError;
            // A leftover that cannot be removed does no harm to the load, so the error is dropped.
            fs::remove(it->path(), removeError);
        }
    }
}

// Sorts the error number of a failed write into what the player can be told. Unreadable does not
// come from here: it is set through DisableSaving during a load.
GameManager::SaveProblem ProblemOf(int error) {
    switch (error) {
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            // A used-up quota looks like a full disk to the player. EDQUOT is not defined on every
            // platform, hence the guard.
            return GameManager::SaveProblem::Full;
        case EROFS:
        case EACCES:
        case EPERM:
            return GameManager::SaveProblem::ReadOnly;
        case EISDIR:
            return GameManager::SaveProblem::FolderInTheWay;
        default:
            return GameManager::SaveProblem::Other;
    }
}

}  // namespace

// Tries a rename first and falls back to a copy. A returned name therefore says that the content
// is kept there, not that the original is gone: after a copy, save.dat is still in place until the
// next save replaces it.
std::optional<fs::path> GameManager::SetAside(const fs::path& path, bool copyOnly) {
    fs::path aside = WithSuffix(path, ".bad");
    std::error_code ec;
    // Earlier .bad files are kept: with .bad and .bad.1 taken, the name becomes .bad.2. exists
    // follows links and reports a dangling one as absent, so links are asked for separately.
    for (int n = 1; fs::exists(aside, ec) || fs::is_symlink(aside, ec); ++n) aside = WithSuffix(path, ".bad." + std::to_string(n));
    if (!copyOnly) {
        fs::rename(path, aside, ec);
        if (!ec) {
            files::SyncFolder(path.parent_path());
            return aside;
        }
    }
    std::error_code copyError;
    // With the option none, the copy fails if the target has come into being meanwhile, instead of
    // overwriting it.
    fs::copy_file(path, aside, fs::copy_options::none, copyError);
    if (copyError) {
        log::Error("GameManager", "The save file {} could not be kept as {}: {}.", path.string(), aside.string(),
                   (ec ? ec : copyError).message());
        return std::nullopt;
    }
    return aside;
}

// Holds for the rest of the run, since Save() returns at once from now on. Setting saveFailing_ as
// well makes SavingFails() tell the player's side the same, and the notice replaces one not yet
// shown.
void GameManager::DisableSaving(SaveProblem problem, std::string detail) {
    savingDisabled_ = true;
    saveFailing_ = true;
    pendingSaveNotice_ = SaveNotice{true, problem, std::move(detail)};
}

// Returns false, with the game state untouched, when the file is missing or does not parse. One
// that parses is taken even if ApplySave finds damage in it, since there is no older generation to
// turn to.
bool GameManager::ApplyPrevious(const fs::path& previous, const std::string& why) {
    SaveFile file = ReadSaveFile(previous);
    if (file.state != SaveFile::State::Parsed) return false;
    std::vector<std::string> damage;
    ApplySave(file.root, damage);
    log::Warning("GameManager", "{}; the game loaded the previous generation {}{}.", why, previous.string(),
                 damage.empty() ? std::string() : " (itself damaged: " + damage.front() + ")");
    return true;
}

// Reads save.dat, applies it, and only then decides whether to trust it: a clean file becomes the
// new save.dat.prev, while a damaged one gives way to the previous generation, which is applied
// over it. The order matters, because part of the damage is found while applying.
bool GameManager::LoadSave() {
    const fs::path path = SaveDataPath();
    if (path.empty()) return false;
    RemoveLeftoverTemporaryFiles(path);
    const fs::path previous = WithSuffix(path, ".prev");

    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        const fs::path target = fs::read_symlink(path, ec);
        log::Warning("GameManager",
                     "The save file {0} is a symbolic link to {1}: it is read, but the next save "
                     "puts a regular file in place of the link and never writes {1}.",
                     path.string(), target.string());
    }

    SaveFile file = ReadSaveFile(path);
    switch (file.state) {
        case SaveFile::State::Missing:
            // A save.dat set aside last run, or removed: the previous generation is the latest progress.
            return ApplyPrevious(previous, "There is no save file " + path.string());
        case SaveFile::State::ReadFailed:
            // The content may be whole: only the system refused. Nothing may replace it this run.
            DisableSaving(SaveProblem::Unreadable, file.why);
            log::Error("GameManager",
                       "The save file {} could not be read ({}); it is left as it is and "
                       "nothing is saved this run.",
                       path.string(), file.why);
            return ApplyPrevious(previous, "The save file could not be read");
        // The content is of no use, but it may still be worth a rescue by hand, so it is moved
        // before the first save could replace it.
        case SaveFile::State::Unreadable: {
            const std::optional<fs::path> aside = SetAside(path, false);
            if (!aside) {
                // It stays the only copy of what it holds: nothing may replace it.
                DisableSaving(SaveProblem::Unreadable, file.why);
                log::Error("GameManager",
                           "The save file {} cannot be read ({}) and could not be kept aside; "
                           "nothing is saved this run.",
                           path.string(), file.why);
                return ApplyPrevious(previous, "The save file cannot be read");
            }
            log::Error("GameManager", "The save file {} cannot be read ({}); it was moved to {}.", path.string(),
                       file.why, aside->string());
            return ApplyPrevious(previous, "The save file cannot be read");
        }
        case SaveFile::State::Parsed:
            break;
    }

    std::vector<std::string> damage;
    // Runs before ApplySave so that its finding comes first in the list; the first entry is the
    // one named in the log and in the notice.
    if (auto members = MemberDamage(file.root)) damage.push_back(*members);
    // Applied even when damage is already known: if no previous generation can take its place,
    // this is the state the game goes on with.
    ApplySave(file.root, damage);
    SaveFile prior;
    // Still the file that loaded last time (no save since): nothing to compare or keep.
    const bool unchanged = fs::equivalent(path, previous, ec);
    // Both names lead to the same file after LinkAtomic succeeded and no save followed. If
    // save.dat.prev is missing or was made by copying, the answer is false and the steps below
    // run.
    if (damage.empty() && unchanged) return true;
    if (damage.empty()) {
        prior = ReadSaveFile(previous);
        // Without a readable previous generation there is nothing to compare with, and the file is
        // accepted on its own merits.
        if (prior.state == SaveFile::State::Parsed)
            if (auto lost = LostSince(file.root, prior.root, IsLevelKey())) damage.push_back(*lost);
    }
    if (damage.empty()) {
        // Keep this generation: the next saves replace save.dat, never this name of it.
        std::string error;
        // A link is enough because saving puts a new file under the name save.dat, leaving the old
        // content to the second name. A save.dat that is itself a symbolic link is copied by
        // content instead, so save.dat.prev does not depend on the link's target.
        if (fs::is_symlink(path, ec) || !files::LinkAtomic(path, previous, &error)) {
            std::optional<std::string> text = files::ReadFile(path);
            // Failing here costs just the safety copy; the progress is already loaded, so a
            // warning will do.
            if (!text || !files::WriteFileAtomic(previous, *text))
                log::Warning("GameManager", "The previous generation {} could not be kept.", previous.string());
        }
        return true;
    }

    // Parsed, but not as the game writes it: keep the original before anything replaces it.
    const std::string why = Format("The save file {0} is damaged ({1})", path.string(), damage.front());
    if (fs::exists(previous, ec)) {
        // Set aside only when the previous generation takes its place.
        SaveFile check = ReadSaveFile(previous);
        // Checked before anything is moved: if save.dat.prev does not parse, the readable part of
        // the damaged file is the better source and save.dat stays in place.
        if (check.state == SaveFile::State::Parsed) {
            if (std::optional<fs::path> aside = SetAside(path, false)) {
                // Replaces what ApplySave took from the damaged file a moment ago.
                ApplyPrevious(previous, why + "; it was moved to " + aside->string());
                return true;
            }
        }
    }
    // Here save.dat remains under its name and the next save replaces it, so a copy has to exist
    // first. If none can be made, saving is switched off instead.
    if (std::optional<fs::path> copy = SetAside(path, true)) {
        log::Warning(log::kNoTag, "{}; a copy was kept as {} and what could be read is loaded.", why, copy->string());
    } else {
        DisableSaving(SaveProblem::Unreadable, damage.front());
        log::Error(log::kNoTag, "{}; no copy could be kept, so nothing is saved this run.", why);
    }
    return true;
}

// Lenient by design of its checks: it takes what it can and lists the rest in damage, leaving the
// verdict to LoadSave. It clears the three maps and sets every other field it reads, so it can run
// a second time with the previous generation and nothing of the first run remains.
void GameManager::ApplySave(const json::Value& root, std::vector<std::string>& damage) {
    currentHints_ = root["currentHints"].AsInt();

    savedBoardStates_.Clear();
    const json::Value& boardStates = root["savedBoardStates"];
    savedBoardStates_.Reserve(boardStates.size());
    for (std::size_t i = 0; i < boardStates.size(); ++i) {
        std::shared_ptr<BoardState> boardState = CreateBoardStateFromJson(boardStates[i], &damage);
        // The reason is already in damage, and a null must not get into the map.
        if (!boardState) continue;
        // Built before the pointer is moved from on the next line. It has the form of LevelKey, so
        // a level's board is found again under its own language.
        std::string key = boardState->language + boardState->wordBoardId;
        if (!savedBoardStates_.Set(key, std::move(boardState))) damage.push_back("two board states of " + key);
    }

    activeStates_.Clear();
    const json::Value& activeStates = root["activeStates"];
    for (std::size_t i = 0; i < activeStates.size(); ++i) {
        if (!activeStates[i].IsObject()) {
            log::Warning("GameManager", "Skipped an active state of the save file that is not an object.");
            damage.push_back("an active state is not an object");
            continue;
        }
        ActiveState state = CreateActiveStateFromJson(activeStates[i]);
        // Copied first, because state is moved from in the call that uses the name as key.
        std::string language = state.language;
        if (!activeStates_.Set(language, std::move(state))) damage.push_back("two active states of " + language);
    }

    // Taken as stored, without asking whether such a level is configured; the creation hook checks
    // the current level after the load.
    activeCategory_ = root["activeCategory"].AsString();
    activeLevelIndex_ = root["activeLevelIndex"].AsInt();
    activeDailyPuzzleIndex_ = root["ActiveDailyPuzzleIndex"].AsInt();
    levelsToCompleteBeforeAd_ = root["LevelsToCompleteBeforeAd"].AsInt();

    // Has tells a missing member from one that says false, so a file without SoundState starts
    // with the sound on.
    soundState_ = root.Has("SoundState") ? root["SoundState"].AsBool() : true;
    gameIsRated_ = root.Has("gameIsRated") ? root["gameIsRated"].AsBool() : false;
    askedForRateGame_ = root.Has("askedForRateGame") ? root["askedForRateGame"].AsBool() : false;
    totalCompletedLevels_ = root.Has("totalCompletedLevels") ? root["totalCompletedLevels"].AsInt() : 0;

    const DateTime now = engine().clock().Now();
    const std::string next = root["NextDailyPuzzleAt"].AsString();
    // No stored date means that nothing holds the daily puzzle back, so it opens now.
    if (next.empty()) {
        nextDailyPuzzleAt_ = now;
    } else if (auto date = DateTime::ParseExact(next, kDateFormat)) {
        nextDailyPuzzleAt_ = *date;
        // Has to follow the assignment, as it checks and corrects nextDailyPuzzleAt_ itself.
        MendFarOpeningTime();
    } else {
        // Not counted as damage: the worst it does is open the daily puzzle.
        log::Warning("GameManager", "NextDailyPuzzleAt \"{}\" is not a date; the daily puzzle opens now.", next);
        nextDailyPuzzleAt_ = now;
    }

    completedLevels_.Clear();
    const json::Value& completed = root["completedLevels"];
    completedLevels_.Reserve(completed.size());
    for (const json::Value& element : completed.elements()) {
        // One branch is a temporary, so the conditional yields a new string and the reference
        // extends its life to the end of the loop body. An unquoted value is taken by its text;
        // MemberDamage has already reported it.
        const std::string& key = element.IsString() || element.IsToken() ? element.text() : std::string();
        if (!completedLevels_.Set(key, true)) damage.push_back("the completed level " + key + " is listed twice");
    }
}

// Collects the board ids of the configured levels once and returns a test that looks keys up in
// them. The set sits behind a shared pointer, so copies of the returned function share it and it
// lives as long as they do.
std::function<bool(const std::string&)> GameManager::IsLevelKey() {
    auto ids = std::make_shared<std::unordered_set<std::string>>();
    // CategoryInfos() includes the daily pseudo-category, which is why daily keys pass as well.
    for (const auto& category : CategoryInfos())
        for (int i = 0; i < category->LevelCount(); ++i) ids->insert(Utilities::FormatBoardId(category->name, i));
    return [ids](const std::string& key) {
        // A matching prefix alone does not settle it: one language code could begin another, so
        // the search goes on until the rest of the key is a known board id.
        for (std::string_view language : TranslationManager::LANGUAGES)
            if (key.starts_with(language) && ids->count(key.substr(language.size()))) return true;
        return false;
    };
}

void GameManager::MendFarOpeningTime() {
    const DateTime now = engine().clock().Now();
    // Exactly seven days ahead is still accepted, eight is not. A time in the past gives a
    // negative difference and is kept: the puzzle is then simply open.
    if (nextDailyPuzzleAt_ - now <= TimeSpan::FromDays(kMaxDailyLeadDays)) return;
    log::Warning("GameManager",
                 "The daily puzzle was to open on {}, more than {} days from now: the clock was "
                 "far wrong when that was stored, so it opens at the next midnight.",
                 nextDailyPuzzleAt_.ToString("yyyy-MM-dd"), static_cast<int>(kMaxDailyLeadDays));
    // Date() drops the time of day: at 15:00 the puzzle opens nine hours later.
    nextDailyPuzzleAt_ = now.Date().AddDays(1);
}

// Turns the writer's results into notices on a change alone: two failures followed by a success
// give one notice of failing and one of recovery. A notice not yet taken is replaced by the newer
// one.
void GameManager::PollSaveOutcome() {
    if (!saveWriter_) return;
    const std::optional<SaveWriter::Outcome> outcome = saveWriter_->TakeOutcome();
    if (!outcome) return;
    if (!outcome->ok && !saveFailing_) {
        saveFailing_ = true;
        pendingSaveNotice_ = SaveNotice{true, ProblemOf(outcome->error), std::strerror(outcome->error)};
    } else if (outcome->ok && saveFailing_) {
        saveFailing_ = false;
        log::Info("GameManager", "The save file is written again.");
        pendingSaveNotice_ = SaveNotice{false, SaveProblem::None, {}};
    }
}

std::optional<GameManager::SaveNotice> GameManager::TakeSaveNotice() {
    // Whichever of the two comes first in a frame, the notice hears of the latest write.
    PollSaveOutcome();
    std::optional<SaveNotice> notice = std::move(pendingSaveNotice_);
    // Moving from an optional leaves it engaged with an emptied value; without the reset the same
    // notice would be handed out again.
    pendingSaveNotice_.reset();
    return notice;
}

namespace {

// Why a board-state record is not as the game writes it, or nothing.
std::optional<std::string> RecordDamage(const json::Value& v) {
    // Expects an object; the caller has checked that. Damage found here does not drop the record
    // by itself, but it makes LoadSave treat the file as damaged.
    if (RepeatedMember(v)) return std::string("a member occurs twice");
    if (!v["wordBoardId"].IsString() || !IsInt(v["wordBoardSize"]) || !IsInt(v["nextHintIndex"]) ||
        !v["language"].IsString() || !IsArrayOf(v["words"], IsString) || !IsArrayOf(v["foundWords"], IsBool) ||
        !IsArrayOf(v["tileStates"], IsInt) || !IsArrayOf(v["tileLetters"], IsString) ||
        !IsArrayOf(v["hintLetters"], IsString))
        return std::string("a member is missing or malformed");
    return std::nullopt;
}

}  // namespace

// Two grades of trouble: drop gives up the record and returns null, note reports the trouble and
// keeps the record. Each list is checked against the ones read before it, so the order of the
// steps matters.
std::shared_ptr<BoardState> GameManager::CreateBoardStateFromJson(const json::Value& value,
                                                                  std::vector<std::string>* damage) {
    auto boardState = std::make_shared<BoardState>();
    // The id and the language are read before the first check because the messages of note and
    // drop name the record by them.
    boardState->wordBoardId = value["wordBoardId"].AsString();
    boardState->wordBoardSize = value["wordBoardSize"].AsInt();
    boardState->nextHintIndex = value["nextHintIndex"].AsInt();
    boardState->language = value["language"].AsString();

    // A record that the letter board or the dead-end check could not work on is dropped
    // whole: a level is always started afresh from its board file, so what is lost is
    // only its revealed letters.
    auto note = [&](const std::string& why) {
        if (damage) damage->push_back(Format("the board state \"{0}\" ({1}): {2}", boardState->wordBoardId,
                                             boardState->language, why));
    };
    auto drop = [&](const std::string& why) {
        log::Warning("GameManager", "Dropped the saved board state \"{}\" ({}): {}.", boardState->wordBoardId,
                     boardState->language, why);
        note(why);
        // A plain nullptr, which turns into an empty shared pointer at each return drop(...).
        return nullptr;
    };
    if (!value.IsObject()) return drop("it is not an object");
    if (auto problem = RecordDamage(value)) note(*problem);
    if (boardState->wordBoardId.empty()) return drop("it has no wordBoardId");
    const std::int32_t size = boardState->wordBoardSize;
    // Must come before the size is squared: the limit of 64 keeps the number of positions to 4096
    // at most, and a negative size would turn into a huge unsigned number.
    if (size < 1 || size > kMaxBoardSize) return drop("wordBoardSize " + std::to_string(size) + " is not a board size");
    // The length both tile lists must have: a board of size 5 needs 25 entries in each.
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
        // Checked as a number before the cast, so no TileState outside the three known values
        // comes into being.
        if (state < 0 || state > 2) return drop("a tile state is not 0, 1 or 2");
        boardState->tileStates.push_back(static_cast<TileState>(state));
    }
    const json::Value& tileLetters = value["tileLetters"];
    for (std::size_t i = 0; i < tileLetters.size(); ++i) {
        const std::u16string letter = ToUtf16(tileLetters[i].AsString());
        // An empty string and a character outside the basic plane, which takes two UTF-16 units,
        // are both refused. An empty position is one zero character and passes.
        if (letter.size() != 1) return drop("a tile letter is not exactly one character");
        boardState->tileLetters.push_back(letter[0]);
    }
    if (boardState->tileStates.size() != positions || boardState->tileLetters.size() != positions)
        return drop("tileStates and tileLetters must have wordBoardSize x wordBoardSize entries");
    // Compares two yes-or-no answers, which catches both mistakes: a letter on a NotUsed position,
    // and a used position without a letter.
    for (std::size_t i = 0; i < positions; ++i)
        if ((boardState->tileStates[i] == TileState::NotUsed) != (boardState->tileLetters[i] == 0))
            return drop("a position without a letter is not NotUsed, or the reverse");

    const json::Value& hintLetters = value["hintLetters"];
    for (std::size_t i = 0; i < hintLetters.size(); ++i) {
        const std::string text = hintLetters[i].AsString();
        const std::vector<std::string> parts = Split(text, ',');
        // "2,0" gives word 2 and letter 0. A text that does not split into exactly two parts gives
        // -1 for both, an index no word has.
        const int wordIndex = parts.size() == 2 ? json::ParseInt(parts[0]) : -1;
        const int letterIndex = parts.size() == 2 ? json::ParseInt(parts[1]) : -1;
        // Needs the words, which is why the hints are read after them. A bad entry costs that one
        // revealed letter, not the whole record.
        if (!NamesALetter(*boardState, {wordIndex, letterIndex})) {
            log::Warning("GameManager", "Dropped the revealed letter \"{}\" of {}: no such letter.", text,
                         boardState->wordBoardId);
            note("a revealed letter names no letter");
            continue;
        }
        boardState->hintLettersShown.emplace_back(wordIndex, letterIndex);
    }
    // With four words, 0 to 3 are kept and 4 goes back to 0. The first half of the inner test lets
    // 0 stand for a record without words.
    if (boardState->nextHintIndex < 0 ||
        (boardState->nextHintIndex > 0 && boardState->nextHintIndex >= static_cast<int>(boardState->words.size()))) {
        log::Warning("GameManager", "nextHintIndex of {} is out of range; it starts at 0.", boardState->wordBoardId);
        note("nextHintIndex is out of range");
        boardState->nextHintIndex = 0;
    }
    return boardState;
}

// Checks nothing: ApplySave has made sure of an object, and MemberDamage judges the member types
// of save.dat.
GameManager::ActiveState GameManager::CreateActiveStateFromJson(const json::Value& value) {
    ActiveState state;
    state.language = value["language"].AsString();
    state.category = value["category"].AsString();
    state.levelIndex = value["levelIndex"].AsInt();
    state.dailyPuzzleIndex = value["dailyPuzzleIndex"].AsInt();
    return state;
}

}  // namespace tilvora
