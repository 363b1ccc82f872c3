#pragma once
// The player's statistics beyond the progress in save.dat: the daily-puzzle streak (by
// local calendar day), the best streak, daily puzzles and levels completed, hints used,
// levels completed per category and the last daily result (for the share card). Kept in
// stats.json in the data folder, its own file, written as safely as save.dat (temporary
// file, flush, rename); a damaged file is moved aside (stats.json.bad) and counting
// starts again.
//
//   StatsRecord record;
//   record.RecordDaily(now, 5, 1);             // a completed daily puzzle
//   int streak = record.CurrentStreak(now);    // 0 once a day was missed
//
//   auto* stats = scene.CreateObject("Statistics")->AddComponent<PlayerStatistics>();
//   gm->onLevelCompleted = [stats](auto& category, int words, int hints) { ... };
// (The example is compiled by tests/core/header_examples_test.cpp.)
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/device/date_time.h"
#include "ui/singleton_component.h"

namespace tilvora {

struct DailyResult {
    std::string day;  // yyyy-MM-dd, local
    int words = 0;
    int hints = 0;
};

class StatsRecord {
public:
    // A completed daily puzzle at local time `now`: the day after the last counted one
    // lengthens the streak, a later day starts it again at 1, the same day counts once.
    void RecordDaily(DateTime now, int words, int hints);
    void RecordLevel(const std::string& category);
    void RecordHint() { ++hintsUsed_; }

    // The streak as it stands today: the days in a row up to today or yesterday, else 0.
    int CurrentStreak(DateTime now) const;
    int BestStreak() const { return bestStreak_; }
    int DailyCompleted() const { return dailyCompleted_; }
    int LevelsCompleted() const { return levelsCompleted_; }
    int HintsUsed() const { return hintsUsed_; }
    int LevelsIn(const std::string& category) const;
    const std::map<std::string, int>& LevelsByCategory() const { return levelsByCategory_; }
    // The last daily puzzle completed, when there was one.
    const std::optional<DailyResult>& LastDaily() const { return lastDaily_; }
    // The last daily puzzle, when it was completed on the day of `now`.
    std::optional<DailyResult> TodaysDaily(DateTime now) const;

    std::string ToJson() const;
    // False with the reason in `error` for text that is not a statistics object.
    static std::optional<StatsRecord> FromJson(const std::string& text, std::string& error);

private:
    int streak_ = 0;
    std::string streakDay_;  // the last day counted in the streak, yyyy-MM-dd
    int bestStreak_ = 0;
    int dailyCompleted_ = 0;
    int levelsCompleted_ = 0;
    int hintsUsed_ = 0;
    std::map<std::string, int> levelsByCategory_;
    std::optional<DailyResult> lastDaily_;
};

// The scene's keeper of the statistics: loads stats.json when it wakes, saves after
// every change.
class PlayerStatistics final : public SingletonComponent<PlayerStatistics> {
    TILVORA_COMPONENT(PlayerStatistics)

public:
    StatsRecord record;
    // Set by a completed daily puzzle until the main screen has shown its share card.
    bool shareCardPending = false;

    // <data folder>/stats.json; empty without a data folder (nothing is kept then).
    std::filesystem::path FilePath() const;
    void Load();
    void Save() const;

    // What the game reports; each saves.
    void LevelCompleted(const std::string& category, bool daily, int words, int hints);
    void HintUsed();

    void Awake() override;
};

}  // namespace tilvora
