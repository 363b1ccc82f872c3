// The statistics beside save.dat: the daily streak by local calendar day, the counters,
// and stats.json kept safely (a damaged file is moved aside and counting starts again).
#include "core/player_statistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../temp_dir.h"
#include "base/log.h"
#include "platform/engine/engine.h"
#include "platform/device/files.h"

namespace tilvora {
namespace {

// Feeds fixed times of 2024 to the statistics record and then runs the component that keeps it in
// stats.json. The record takes every time as an argument, so streaks can be tested without an
// engine or a clock. The component loads the file when it starts and writes it after each change,
// so a second engine on the same folder shows what was really stored. A file it cannot read is
// moved aside, and counting begins at zero.
DateTime At(int month, int day, int hour = 12, int minute = 0) { return DateTime::FromParts(2024, month, day, hour, minute); }

TEST(StatsRecordStreak, FollowsTheLocalCalendarDays) {
    struct Case {
        const char* what;
        std::vector<DateTime> completions;
        DateTime readAt;
        int current, best, daily;
    };
    // In "a missed day starts again", 1 and 2 March make a streak of 2, 3 March is missed and 4
    // March starts at 1: current 1, best 2, daily 3. Two cases record less than they are given: a
    // second completion on one day and one dated before the last are both ignored, in the daily
    // count too. 2024 is a leap year, so 29 February belongs to the run over the month's end.
    const Case cases[] = {
        {"none yet", {}, At(3, 1), 0, 0, 0},
        {"one today", {At(3, 1)}, At(3, 1, 23, 59), 1, 1, 1},
        {"yesterday's still stands", {At(3, 1)}, At(3, 2, 8), 1, 1, 1},
        {"three days in a row", {At(3, 1), At(3, 2), At(3, 3)}, At(3, 3), 3, 3, 3},
        {"late one evening, early the next morning", {At(3, 1, 23, 58), At(3, 2, 0, 1)}, At(3, 2), 2, 2, 2},
        {"twice the same day counts once", {At(3, 1, 9), At(3, 1, 21)}, At(3, 1, 22), 1, 1, 1},
        {"a missed day reads 0", {At(3, 1), At(3, 2)}, At(3, 4), 0, 2, 2},
        {"a missed day starts again", {At(3, 1), At(3, 2), At(3, 4)}, At(3, 4), 1, 2, 3},
        {"over the month's end", {At(2, 28), At(2, 29), At(3, 1)}, At(3, 1), 3, 3, 3},
        {"a clock set back counts nothing", {At(3, 5), At(3, 3)}, At(3, 5), 1, 1, 1},
    };
    for (const Case& c : cases) {
        StatsRecord r;
        for (DateTime t : c.completions) r.RecordDaily(t, 3, 0);
        EXPECT_EQ(r.CurrentStreak(c.readAt), c.current) << c.what;
        EXPECT_EQ(r.BestStreak(), c.best) << c.what;
        EXPECT_EQ(r.DailyCompleted(), c.daily) << c.what;
    }
}

TEST(StatsRecordCounters, LevelsHintsAndTheLastDailyResult) {
    StatsRecord r;
    r.RecordLevel("Animals");
    r.RecordLevel("Animals");
    r.RecordLevel("Colors");
    r.RecordHint();
    r.RecordDaily(At(3, 1, 10), 5, 1);
    EXPECT_EQ(r.LevelsCompleted(), 3);
    EXPECT_EQ(r.LevelsIn("Animals"), 2);
    EXPECT_EQ(r.LevelsIn("Art"), 0);
    EXPECT_EQ(r.HintsUsed(), 1);
    // Recorded at 10:00 and asked for at 20:00: the day decides, not the hour. The ASSERT protects
    // the dereferences below.
    ASSERT_TRUE(r.TodaysDaily(At(3, 1, 20)).has_value());
    EXPECT_EQ(r.TodaysDaily(At(3, 1, 20))->day, "2024-03-01");
    EXPECT_EQ(r.TodaysDaily(At(3, 1, 20))->words, 5);
    EXPECT_FALSE(r.TodaysDaily(At(3, 2)).has_value());
}

TEST(StatsRecordJson, RoundTripsAndRefusesWhatIsNotStatistics) {
    StatsRecord r;
    r.RecordDaily(At(3, 1), 4, 2);
    r.RecordDaily(At(3, 2), 3, 0);
    r.RecordLevel("Animals");
    r.RecordHint();
    std::string error;
    auto back = StatsRecord::FromJson(r.ToJson(), error);
    ASSERT_TRUE(back) << error;
    // Comparing the two texts covers every member that is written, without naming them one by one.
    EXPECT_EQ(back->ToJson(), r.ToJson());
    EXPECT_EQ(back->CurrentStreak(At(3, 2)), 2);

    // A streakDay that is no date refuses the whole record, unlike a wrong counter further down,
    // which just reads as 0.
    for (const char* bad : {"", "{", "[1,2]", "\"text\"", "{\"streakDay\":\"yesterday\"}"}) {
        // Cleared so that the message checked below belongs to this input and not to the one
        // before.
        error.clear();
        EXPECT_FALSE(StatsRecord::FromJson(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    // Members of the wrong kind or below zero read as nothing counted.
    auto odd = StatsRecord::FromJson(R"({"hintsUsed":-4,"levelsCompleted":"many","levelsByCategory":{"A":-1,"B":2}})",
                                     error);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->HintsUsed(), 0);
    EXPECT_EQ(odd->LevelsCompleted(), 0);
    EXPECT_EQ(odd->LevelsIn("A"), 0);
    EXPECT_EQ(odd->LevelsIn("B"), 2);
}

class PlayerStatisticsFile : public ::testing::Test {
protected:
    EngineConfig Config() {
        EngineConfig config;
        config.dataDir = dir.path();
        // A fixed start on 1 March 2024 at 10:00 lets the tests ask for the streak with At(3, 1).
        config.start = At(3, 1, 10);
        return config;
    }
    PlayerStatistics* Keeper(Engine& engine) {
        auto* stats = engine.scene().CreateObject("Statistics")->AddComponent<PlayerStatistics>();
        // The file is read as the component starts, so one frame has to pass before the record can
        // be trusted or changed.
        engine.RunFrames(1);
        return stats;
    }
    TempDir dir;
};

TEST_F(PlayerStatisticsFile, EveryChangeIsOnDiskForTheNextRun) {
    {
        // The block ends this engine before the second one opens the same folder, so the values
        // below come from disk and not from memory.
        Engine engine(Config());
        PlayerStatistics* stats = Keeper(engine);
        stats->LevelCompleted("DailyPuzzle", true, 3, 1);
        stats->LevelCompleted("Animals", false, 3, 0);
        stats->HintUsed();
        EXPECT_TRUE(stats->shareCardPending);
    }
    Engine engine(Config());
    PlayerStatistics* stats = Keeper(engine);
    EXPECT_EQ(stats->record.CurrentStreak(At(3, 1)), 1);
    EXPECT_EQ(stats->record.LevelsIn("Animals"), 1);
    EXPECT_EQ(stats->record.HintsUsed(), 1);
    // The pending share card belongs to one run: it was set above after a daily puzzle and is not
    // carried over by the file.
    EXPECT_FALSE(stats->shareCardPending);
    EXPECT_FALSE(files::FileExists(dir.path() / "save.dat"));  // nothing of ours goes there
}

TEST_F(PlayerStatisticsFile, ADamagedFileIsMovedAsideAndCountingStartsAgain) {
    ASSERT_TRUE(files::WriteFileAtomic(dir.path() / "stats.json", "{\"currentStreak\":"));
    Engine engine(Config());
    // Must exist before Keeper(), whose frame reads the damaged file and logs the warning.
    log::Capture capture;
    PlayerStatistics* stats = Keeper(engine);
    EXPECT_EQ(capture.Count(log::Level::Warning), 1);
    EXPECT_EQ(stats->record.DailyCompleted(), 0);
    EXPECT_EQ(files::ReadFile(dir.path() / "stats.json.bad").value_or(""), "{\"currentStreak\":");
    // The first change after the damage writes a new stats.json, and the moved copy does not stand
    // in its way.
    stats->LevelCompleted("DailyPuzzle", true, 3, 0);
    std::string error;
    auto written = StatsRecord::FromJson(files::ReadFile(dir.path() / "stats.json").value_or(""), error);
    ASSERT_TRUE(written) << error;
    EXPECT_EQ(written->DailyCompleted(), 1);
}

}  // namespace
}  // namespace tilvora
