/*
 * Checks calendar arithmetic on DateTime values and the virtual clock that is built on them. The
 * calendar tests work on plain values; the clock tests call BeginFrame by hand, and the last one
 * lets an Engine do it. The first frame has no delta, so n frames move the time by n - 1 steps of
 * 1/60 s, and the expected times follow from that.
 */
#include "platform/device/clock.h"

#include <gtest/gtest.h>

#include "platform/device/date_time.h"
#include "platform/engine/engine.h"

namespace tilvora {
namespace {

TEST(Calendar, PartsRoundTripAndMidnightKeepsTheDay) {
    const DateTime d = DateTime::FromParts(2024, 3, 5, 17, 30, 12, 250);
    EXPECT_EQ(d.year(), 2024);
    EXPECT_EQ(d.month(), 3);
    EXPECT_EQ(d.day(), 5);
    EXPECT_EQ(d.hour(), 17);
    EXPECT_EQ(d.minute(), 30);
    EXPECT_EQ(d.second(), 12);
    EXPECT_EQ(d.millisecond(), 250);
    EXPECT_EQ(d.Date(), DateTime::FromParts(2024, 3, 5));
    // Cutting a midnight down to its date must change nothing.
    EXPECT_EQ(d.Date().Date(), d.Date());
    EXPECT_EQ(d.ToString("yyyyMMdd"), "20240305");
    // The default text stops at seconds, so the 250 ms do not appear.
    EXPECT_EQ(d.ToString(), "2024-03-05 17:30:12");
}

struct AddDaysCase {
    const char* name;
    DateTime from;
    // May be negative or a fraction; the time of day is carried along.
    double days;
    DateTime to;
};

TEST(Calendar, AddingDaysCrossesMonthsYearsAndLeapDays) {
    // 2024 has a 29 February, while 2100 has none, being divisible by 100 but not by 400. Half a
    // day is 12 hours, so 18:00 becomes 06:00 on the next day.
    const AddDaysCase cases[] = {
        {"next day", DateTime::FromParts(2024, 3, 5), 1, DateTime::FromParts(2024, 3, 6)},
        {"end of month", DateTime::FromParts(2024, 4, 30, 23, 59), 1, DateTime::FromParts(2024, 5, 1, 23, 59)},
        {"leap day", DateTime::FromParts(2024, 2, 28), 1, DateTime::FromParts(2024, 2, 29)},
        {"no leap day", DateTime::FromParts(2023, 2, 28), 1, DateTime::FromParts(2023, 3, 1)},
        {"century without leap day", DateTime::FromParts(2100, 2, 28), 1, DateTime::FromParts(2100, 3, 1)},
        {"new year", DateTime::FromParts(2024, 12, 31, 8), 1, DateTime::FromParts(2025, 1, 1, 8)},
        {"a week back", DateTime::FromParts(2024, 1, 3), -7, DateTime::FromParts(2023, 12, 27)},
        {"half a day", DateTime::FromParts(2024, 1, 1, 18), 0.5, DateTime::FromParts(2024, 1, 2, 6)},
        {"a year of days", DateTime::FromParts(2024, 1, 1), 366, DateTime::FromParts(2025, 1, 1)},
    };
    for (const AddDaysCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.from.AddDays(c.days), c.to) << c.from.AddDays(c.days).ToString();
    }
}

TEST(Calendar, NextMidnightIsTheDateAfterAddingOneDay) {
    const DateTime lateEvening = DateTime::FromParts(2024, 3, 5, 23, 59, 59, 999);
    // The time of day is cut off first; adding a day to lateEvening itself would give 23:59:59.999
    // on the 6th.
    const DateTime next = lateEvening.Date().AddDays(1);
    EXPECT_EQ(next, DateTime::FromParts(2024, 3, 6));
    EXPECT_EQ((next - lateEvening).totalMilliseconds(), 1);
    const DateTime justAfter = DateTime::FromParts(2024, 3, 6, 0, 0, 0, 1);
    EXPECT_EQ(justAfter.Date(), next);
}

TEST(Calendar, ExactParsingOfEightDigitsRefusesImpossibleDates) {
    // Fatal, because the next line dereferences the result.
    ASSERT_TRUE(DateTime::ParseExact("20240305", "yyyyMMdd"));
    EXPECT_EQ(*DateTime::ParseExact("20240305", "yyyyMMdd"), DateTime::FromParts(2024, 3, 5));
    EXPECT_EQ(*DateTime::ParseExact("20240229", "yyyyMMdd"), DateTime::FromParts(2024, 2, 29));
    // Among these are a 29 February in a common year, month 13, day 32, seven and nine digits,
    // dashes and the year 0. Digits of the right length are therefore not enough: the date has to
    // exist.
    for (const char* bad : {"20230229", "20241301", "20240132", "2024035", "202403055", "2024-3-5", "abcdefgh", "",
                            "00000101"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DateTime::ParseExact(bad, "yyyyMMdd"));
    }
    EXPECT_EQ(*DateTime::ParseIso("2024-03-01T12:00:00"), DateTime::FromParts(2024, 3, 1, 12));
    // Hour 25 is refused, not carried over into the next day.
    EXPECT_FALSE(DateTime::ParseIso("2024-03-01T25:00:00"));
}

TEST(Calendar, UnixMillisecondsAndDayOfWeek) {
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).ToUnixMilliseconds(), 0.0);
    // 86400000 ms are one day, and the remaining 1.5 ms are cut to 1.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(86400000.0 + 1.5), DateTime::FromParts(1970, 1, 2, 0, 0, 0, 1));
    // Days count from Sunday as 0.
    EXPECT_EQ(DateTime::FromParts(2024, 3, 5).dayOfWeek(), 2);  // a Tuesday
    EXPECT_EQ(DateTime::FromParts(2024, 12, 31).dayOfYear(), 366);
}

TEST(VirtualClock, StartsAtTheGivenLocalTimeAndMovesOneStepPerFrame) {
    const DateTime start = DateTime::FromParts(2024, 3, 1, 23, 59, 59);
    VirtualClock clock(start);
    // Sets up frame 0. The 60 calls in the loop then make 60 steps, and frameCount ends at 60, not
    // 61.
    clock.BeginFrame();
    EXPECT_EQ(clock.Now(), start);
    EXPECT_EQ(clock.time(), 0.0);
    EXPECT_EQ(clock.deltaTime(), 0.0f) << "the first frame has no delta";
    for (int i = 0; i < 60; ++i) clock.BeginFrame();
    EXPECT_DOUBLE_EQ(clock.time(), 1.0) << "60 frames are exactly one second";
    EXPECT_FLOAT_EQ(clock.deltaTime(), 1.0f / 60.0f);
    EXPECT_EQ(clock.Now(), DateTime::FromParts(2024, 3, 2)) << "and the date moves over midnight";
    EXPECT_EQ(clock.Today(), DateTime::FromParts(2024, 3, 2));
    EXPECT_EQ(clock.frameCount(), 60);
}

TEST(VirtualClock, UtcMillisecondsAreLocalTimeLessTheOffsetAndKeepFractions) {
    const DateTime start = DateTime::FromParts(2024, 3, 1, 12);
    VirtualClock clock(start);
    clock.BeginFrame();
    const double atStart = clock.UtcMilliseconds();
    EXPECT_DOUBLE_EQ(atStart, start.ToUnixMilliseconds() - clock.utcOffsetSeconds() * 1000.0);
    clock.BeginFrame();
    // The tolerance leaves room for rounding: near 1.7e12 ms, neighbouring doubles are about
    // 0.00024 ms apart.
    EXPECT_NEAR(clock.UtcMilliseconds() - atStart, 1000.0 / 60.0, 1e-3) << "fractions of a millisecond are kept";
    EXPECT_NE(clock.UtcMilliseconds(), std::floor(clock.UtcMilliseconds()));
}

TEST(VirtualClock, AdvancingTheWallMovesDateAndUtcButNotTheGameClock) {
    VirtualClock clock(DateTime::FromParts(2024, 3, 1, 12));
    clock.BeginFrame();
    const double utc = clock.UtcMilliseconds();
    // The argument is in seconds; 86400 are one day.
    clock.AdvanceWall(86400);
    EXPECT_EQ(clock.Now(), DateTime::FromParts(2024, 3, 2, 12));
    EXPECT_DOUBLE_EQ(clock.UtcMilliseconds() - utc, 86400000.0);
    // Anything timed on the game clock must not jump when the date does.
    EXPECT_EQ(clock.time(), 0.0);
}

TEST(VirtualClock, TheHeadlessEngineUsesItFromTheConfiguredStart) {
    EngineConfig config;
    config.start = DateTime::FromParts(2024, 6, 30, 8, 15);
    Engine engine(config);
    // 31 frames are 30 steps after the first, so half a second.
    engine.RunFrames(31);
    EXPECT_EQ(engine.clock().Now(), DateTime::FromParts(2024, 6, 30, 8, 15, 0, 500));
    EXPECT_DOUBLE_EQ(engine.clock().time(), 0.5);
}

}  // namespace
}  // namespace tilvora
