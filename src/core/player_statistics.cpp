/*
 * Counts completed daily puzzles, levels and hints, and keeps the counts in a JSON file between
 * runs. The record type does the day arithmetic and converts itself to and from text, without
 * touching the disk; the component owns one record and does the file work. On waking the component
 * loads the file, and each reported event then changes the record in memory and writes the whole
 * of it out. Loading therefore has to come before the first report, or a save would replace the
 * stored counts with fresh ones.
 */
#include "core/player_statistics.h"

#include <algorithm>
#include <system_error>

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "platform/engine/engine.h"
#include "platform/device/files.h"

namespace tilvora {

namespace {

constexpr const char* kDayFormat = "yyyy-MM-dd";

std::string DayOf(DateTime t) { return t.Date().ToString(kDayFormat); }

// Whole days from day `a` to day `b` (both yyyy-MM-dd); nullopt for a damaged day.
std::optional<long long> DaysBetween(const std::string& a, const std::string& b) {
    // Both days parse to dates without a time, so the rounded difference is a signed count of
    // days: 2023-12-31 to 2024-01-01 gives 1, and the reverse gives -1.
    auto da = DateTime::ParseExact(a, kDayFormat);
    auto db = DateTime::ParseExact(b, kDayFormat);
    if (!da || !db) return std::nullopt;
    return static_cast<long long>(std::llround((*db - *da).totalDays()));
}

// Reads a count leniently: a missing key, a text or a fraction such as 2.5 gives 0, -5 is raised
// to 0, and 2000000000 is cut to 1000000000, which leaves an int room to count on.
int NonNegative(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return 0;
    return static_cast<int>(std::clamp<long long>(it->get<long long>(), 0, 1'000'000'000));
}

}  // namespace

void StatsRecord::RecordDaily(DateTime now, int words, int hints) {
    const std::string today = DayOf(now);
    // Set before the early return below, so a second result on the same day replaces the words and
    // hints although the streak and the count stay as they are.
    lastDaily_ = DailyResult{today, words, hints};
    const auto gap = streakDay_.empty() ? std::nullopt : DaysBetween(streakDay_, today);
    // The same day again (or a clock set back) counts once.
    if (gap && *gap <= 0) return;
    // With a streak of 4 last counted on 2024-05-10, a puzzle on the 11th makes it 5 and one on
    // the 13th makes it 1. No earlier day, or one that does not parse, also gives 1.
    streak_ = gap && *gap == 1 ? streak_ + 1 : 1;
    streakDay_ = today;
    bestStreak_ = std::max(bestStreak_, streak_);
    ++dailyCompleted_;
}

void StatsRecord::RecordLevel(const std::string& category) {
    ++levelsCompleted_;
    ++levelsByCategory_[category];
}

// Works the answer out without changing the stored streak, which RecordDaily resets at the next
// puzzle. A streak of 4 last counted on the 10th reads 4 on the 10th and 11th, and 0 from the
// 12th.
int StatsRecord::CurrentStreak(DateTime now) const {
    if (streakDay_.empty()) return 0;
    const auto gap = DaysBetween(streakDay_, DayOf(now));
    if (!gap) return 0;
    return *gap <= 1 ? streak_ : 0;
}

int StatsRecord::LevelsIn(const std::string& category) const {
    // A lookup with find adds no entry for an unknown category, so asking does not change what
    // ToJson writes.
    auto it = levelsByCategory_.find(category);
    return it == levelsByCategory_.end() ? 0 : it->second;
}

std::optional<DailyResult> StatsRecord::TodaysDaily(DateTime now) const {
    if (lastDaily_ && lastDaily_->day == DayOf(now)) return lastDaily_;
    return std::nullopt;
}

std::string StatsRecord::ToJson() const {
    nlohmann::json j;
    j["currentStreak"] = streak_;
    j["streakDay"] = streakDay_;
    j["bestStreak"] = bestStreak_;
    j["dailyCompleted"] = dailyCompleted_;
    j["levelsCompleted"] = levelsCompleted_;
    j["hintsUsed"] = hintsUsed_;
    j["levelsByCategory"] = levelsByCategory_;
    // The key is left out when no daily puzzle was completed, and FromJson then leaves the result
    // unset.
    if (lastDaily_) j["lastDaily"] = {{"day", lastDaily_->day}, {"words", lastDaily_->words}, {"hints", lastDaily_->hints}};
    return j.dump();
}

std::optional<StatsRecord> StatsRecord::FromJson(const std::string& text, std::string& error) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        error = "it is not JSON";
        return std::nullopt;
    }
    if (!j.is_object()) {
        error = "it does not hold an object";
        return std::nullopt;
    }
    StatsRecord r;
    r.streak_ = NonNegative(j, "currentStreak");
    if (auto it = j.find("streakDay"); it != j.end() && it->is_string()) {
        r.streakDay_ = it->get<std::string>();
        // An empty day passes because ToJson writes one for a record without a daily puzzle. A
        // damaged day refuses the whole text, since the streak cannot be continued from it.
        if (!r.streakDay_.empty() && !DateTime::ParseExact(r.streakDay_, kDayFormat)) {
            error = "its streak day is not a date";
            return std::nullopt;
        }
    }
    // Keeps the best streak at least as long as the current one: a file with best 3 and current 7
    // loads as 7.
    r.bestStreak_ = std::max(NonNegative(j, "bestStreak"), r.streak_);
    r.dailyCompleted_ = NonNegative(j, "dailyCompleted");
    r.levelsCompleted_ = NonNegative(j, "levelsCompleted");
    r.hintsUsed_ = NonNegative(j, "hintsUsed");
    if (auto it = j.find("levelsByCategory"); it != j.end() && it->is_object()) {
        // Entries that are not positive integers are dropped, and LevelsIn then gives 0 for them.
        for (auto& [name, value] : it->items())
            if (value.is_number_integer() && value.get<long long>() > 0)
                r.levelsByCategory_[name] = static_cast<int>(std::min<long long>(value.get<long long>(), 1'000'000'000));
    }
    if (auto it = j.find("lastDaily"); it != j.end() && it->is_object()) {
        auto day = it->find("day");
        // A damaged day here costs just the last result; the other counts still load.
        if (day != it->end() && day->is_string() && DateTime::ParseExact(day->get<std::string>(), kDayFormat))
            r.lastDaily_ = DailyResult{day->get<std::string>(), NonNegative(*it, "words"), NonNegative(*it, "hints")};
    }
    return r;
}

// --- the scene's keeper

std::filesystem::path PlayerStatistics::FilePath() const {
    const std::filesystem::path& dir = engine().application().persistentDataPath();
    return dir.empty() ? std::filesystem::path() : dir / "stats.json";
}

void PlayerStatistics::Awake() {
    SingletonComponent<PlayerStatistics>::Awake();
    Load();
}

void PlayerStatistics::Load() {
    // Cleared first, so a missing or refused file leaves zeros and not the counts of an earlier
    // load.
    record = StatsRecord{};
    const std::filesystem::path path = FilePath();
    if (path.empty() || !files::FileExists(path)) return;
    // This reason stands when the file yields no text; FromJson puts its own in place when it
    // refuses the text.
    std::string error = "the file could not be read";
    std::optional<StatsRecord> loaded;
    if (auto text = files::ReadFile(path)) loaded = StatsRecord::FromJson(*text, error);
    if (loaded) {
        record = std::move(*loaded);
        return;
    }
    // Kept aside for a look later; the game goes on counting from nothing.
    std::filesystem::path aside = path;
    // Appends to the file name itself, where the / operator would make a path below it.
    aside += ".bad";
    std::error_code ec;
    // The error_code form reports failure without throwing; a failed move changes just the wording
    // of the warning.
    std::filesystem::rename(path, aside, ec);
    log::Warning("PlayerStatistics", "{} cannot be read ({}); {} and counting starts again.", path.string(), error,
                 ec ? "it stays where it is" : "it was moved to " + aside.string());
}

void PlayerStatistics::Save() const {
    const std::filesystem::path path = FilePath();
    if (path.empty()) return;
    // After a failed write the record keeps its counts in memory, and the next change tries to
    // write them all again.
    if (!files::WriteFileAtomic(path, record.ToJson()))
        log::Error("PlayerStatistics", "Could not write {}", path.string());
}

void PlayerStatistics::LevelCompleted(const std::string& category, bool daily, int words, int hints) {
    if (daily) {
        record.RecordDaily(engine().clock().Now(), words, hints);
        // Lives outside the record, so it is not written to the file and is lost when the game
        // closes. A daily puzzle adds nothing to the level or category counts.
        shareCardPending = true;
    } else {
        record.RecordLevel(category);
    }
    Save();
}

void PlayerStatistics::HintUsed() {
    record.RecordHint();
    Save();
}

}  // namespace tilvora
