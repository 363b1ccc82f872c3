/*
 * Schedules notifications against a virtual clock and checks both what the scheduler lists and
 * what it leaves in its file. Most checks of the file open a second scheduler on the same path,
 * since loading happens in the constructor and nothing is shared in memory. Fire times are UTC
 * milliseconds derived from the clock at scheduling time plus the delay. Time moves when a test
 * advances the clock or makes another one, so the differences can be compared with whole days.
 */
#include "platform/services/notification_scheduler.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>

#include "base/log.h"
#include "platform/device/clock.h"
#include "platform/device/files.h"
#include "platform/engine/options.h"
#include "temp_dir.h"

namespace tilvora {
namespace {

namespace fs = std::filesystem;

class NotificationSchedulerTest : public ::testing::Test {
protected:
    NotificationSchedulerTest() : clock(DateTime::FromParts(2024, 3, 1, 12, 0, 0)) {
        dir = temp.path();
        file = NotificationScheduler::FileIn(dir);
        // Done before a scheduler reads the time; the listing test does the same with its own
        // clock.
        clock.BeginFrame();
    }

    // Sound, vibration, lights and the small icon are left at their defaults, so a test that cares
    // about them sets them itself. The ticker text repeats the message.
    static NotificationRequest Request(int id, double days, std::string message = "We missed you!") {
        NotificationRequest r;
        r.id = id;
        r.delay = TimeSpan::FromDays(days);
        r.title = "TILVORA";
        r.message = message;
        r.tickerText = message;
        r.smallIconColor = Color(1, 0, 1, 1);
        r.largeIcon = "app_icon";
        return r;
    }

    TempDir temp{"tilvora-notify"};
    fs::path dir;
    fs::path file;
    VirtualClock clock;
};

TEST_F(NotificationSchedulerTest, PendingNotificationsComeBackFromTheFileWithEveryValue) {
    // Tab and line break separate fields and records in the file, and the backslash starts an
    // escape, so these characters must be escaped on writing to come back unchanged.
    const std::string odd = "Tab\there, line\nbreak, back\\slash, \"quotes\", Türkçe, русский";
    {
        // The inner scope ends this scheduler before the next one loads, so the values below can
        // have come from the file alone.
        NotificationScheduler s(file, clock);
        NotificationRequest a = Request(2147483646, 7, odd);
        a.sound = false;
        a.lights = false;
        a.smallIcon = "icon_star";
        s.ScheduleNotification(a);
        // Scheduled second but due four days earlier, so the listing cannot simply follow the
        // order of the calls.
        s.ScheduleNotification(Request(0, 3));
    }
    NotificationScheduler again(file, clock);
    auto pending = again.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].request.id, 0);  // soonest first
    const auto& b = pending[1].request;
    EXPECT_EQ(b.id, 2147483646);
    EXPECT_EQ(b.title, "TILVORA");
    EXPECT_EQ(b.message, odd);
    EXPECT_EQ(b.tickerText, odd);
    EXPECT_FALSE(b.sound);
    EXPECT_TRUE(b.vibration);
    EXPECT_FALSE(b.lights);
    EXPECT_EQ(b.smallIcon, "icon_star");
    EXPECT_EQ(b.smallIconColor, Color(1, 0, 1, 1));
    EXPECT_EQ(b.largeIcon, "app_icon");
    EXPECT_EQ(b.delay, TimeSpan::FromDays(7));
    // The clock has not moved, so the difference is the full delay in milliseconds; a day has
    // 86400000.
    EXPECT_DOUBLE_EQ(pending[1].fireTimeUtcMs - clock.UtcMilliseconds(), 7 * 86400000.0);
}

TEST_F(NotificationSchedulerTest, CancelAllEmptiesTheFileAndAnIdScheduledAgainIsReplaced) {
    NotificationScheduler s(file, clock);
    s.ScheduleNotification(Request(5, 3));
    s.ScheduleNotification(Request(5, 7));
    ASSERT_EQ(s.Pending().size(), 1u);
    // The later request wins as a whole: the fire time is 7 days off, not the 3 days first asked
    // for.
    EXPECT_DOUBLE_EQ(s.Pending()[0].fireTimeUtcMs - clock.UtcMilliseconds(), 7 * 86400000.0);
    s.CancelAllNotifications();
    EXPECT_TRUE(s.Pending().empty());
    EXPECT_TRUE(NotificationScheduler(file, clock).Pending().empty());
}

TEST_F(NotificationSchedulerTest, ReplacingAllLeavesExactlyTheNewSetInTheFile) {
    NotificationScheduler s(file, clock);
    s.ScheduleNotification(Request(1, 3));
    s.ScheduleNotification(Request(2, 7));
    // Four requests with three ids: 10 comes twice, with 3 and then 5 days. Its place in the
    // listing would be first either way, so the fire time below is what shows which request was
    // kept.
    ASSERT_TRUE(s.ReplaceAllNotifications({Request(30, 15), Request(10, 3), Request(20, 7), Request(10, 5)}));
    // The earlier two are gone; a repeated id keeps its last request.
    const auto pending = NotificationScheduler(file, clock).Pending();
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_EQ(pending[0].request.id, 10);
    EXPECT_DOUBLE_EQ(pending[0].fireTimeUtcMs - clock.UtcMilliseconds(), 5 * 86400000.0);
    EXPECT_EQ(pending[1].request.id, 20);
    EXPECT_EQ(pending[2].request.id, 30);
    // An empty set is a valid replacement and clears the file.
    ASSERT_TRUE(s.ReplaceAllNotifications({}));
    EXPECT_TRUE(NotificationScheduler(file, clock).Pending().empty());
}

TEST_F(NotificationSchedulerTest, ANotificationWhoseTimeHasPassedIsDeliveredAndLeavesTheFile) {
    NotificationScheduler s(file, clock);
    s.ScheduleNotification(Request(1, 3));
    s.ScheduleNotification(Request(2, 7));
    // Four days, given in seconds: past the first notification at 3 days, short of the second at
    // 7.
    clock.AdvanceWall(4 * 86400.0);
    ASSERT_EQ(s.Pending().size(), 1u);
    EXPECT_EQ(s.Pending()[0].request.id, 2);
    s.ScheduleNotification(Request(3, 1));
    auto text = files::ReadFile(file);
    ASSERT_TRUE(text);
    // The text is decoded directly, because Pending leaves out passed notifications and would hide
    // one still in the file. Ids 2 and 3 remain.
    EXPECT_EQ(NotificationScheduler::Decode(*text).size(), 2u);
}

TEST_F(NotificationSchedulerTest, DamagedLinesAreSkippedWithAWarningAndTheFileIsKeptAside) {
    // The fire time is given separately from the request and lies one second ahead, so this entry
    // is still pending when the file is loaded.
    std::string good = NotificationScheduler::Encode({PendingNotification{Request(9, 3), clock.UtcMilliseconds() + 1000.0}});
    // header, a good line, then a short line, a bad number, a bad escape and a bad colour
    std::string damaged = good + "1\t2\n" + "x\t1\t0\tT\tM\tM\t1\t1\t1\ti\t1,0,1,1\tapp\n" +
                          "4\t1\t0\tT\t\\q\tM\t1\t1\t1\ti\t1,0,1,1\tapp\n" + "4\t1\t0\tT\tM\tM\t1\t1\t1\ti\t1,0,1\tapp\n";
    ASSERT_TRUE(files::WriteFileAtomic(file, damaged));
    log::Capture logs;
    NotificationScheduler s(file, clock);
    EXPECT_EQ(logs.Count(log::Level::Warning), 4);
    EXPECT_TRUE(logs.Contains(log::Level::Warning, "[NotificationScheduler] Line 3 of " + file.string() +
                                                       " is not a notification; it is skipped."));
    ASSERT_EQ(s.Pending().size(), 1u);
    EXPECT_EQ(s.Pending()[0].request.id, 9);

    s.ScheduleNotification(Request(10, 7));
    fs::path copy = file;
    // Appends to the whole file name; replace_extension would drop an extension the name already
    // has.
    copy += ".bad";
    auto kept = files::ReadFile(copy);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, damaged);
    // The rewritten file holds the good entry that survived the damage, id 9, and the new id 10.
    EXPECT_EQ(NotificationScheduler(file, clock).Pending().size(), 2u);
}

TEST_F(NotificationSchedulerTest, AFileThatIsNotOursLoadsNothing) {
    ASSERT_TRUE(files::WriteFileAtomic(file, "\x01\x02 not a notification file\n{}\n"));
    log::Capture logs;
    NotificationScheduler s(file, clock);
    EXPECT_TRUE(s.Pending().empty());
    // One warning for each of the two lines, the first of which is not the expected header.
    EXPECT_EQ(logs.Count(log::Level::Warning), 2);
}

TEST_F(NotificationSchedulerTest, WithoutAFileTheNotificationsAreKeptInMemory) {
    // An empty path means no file. FileIn gives one for an empty directory, so running without a
    // data directory ends up here, and scheduling still reports success.
    NotificationScheduler s({}, clock);
    EXPECT_TRUE(s.ScheduleNotification(Request(1, 3)));
    EXPECT_EQ(s.Pending().size(), 1u);
    EXPECT_TRUE(NotificationScheduler::FileIn({}).empty());
}

TEST_F(NotificationSchedulerTest, TheListingPrintsThePendingOnesWithLocalFireTimes) {
    // A zone without daylight saving, so 60 days later is the same time of day.
    const char* oldTz = std::getenv("TZ");
    // Copied at once, because setenv may invalidate the text getenv points to. Afterwards oldTz
    // serves just to tell whether the variable was set.
    const std::string savedTz = oldTz ? oldTz : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    {
        // The fixture's clock was built before the zone changed, so this test makes its own for
        // the same date and time.
        VirtualClock utc(DateTime::FromParts(2024, 3, 1, 12, 0, 0));
        utc.BeginFrame();
        NotificationScheduler s(file, utc);
        s.ScheduleNotification(Request(77, 3));
        s.ScheduleNotification(Request(78, 60));
    }
    AppOptions options;
    options.dataDir = dir.string();
    options.now = "2024-03-01T12:00:00";
    std::ostringstream out;
    EXPECT_EQ(PrintPendingNotifications(options.dataDir, options.now, out), 0);
    const std::string text = out.str();
    EXPECT_NE(text.find("2 pending notifications in " + file.string()), std::string::npos) << text;
    EXPECT_NE(text.find("2024-03-04 12:00:00  id 77  TILVORA: We missed you!"), std::string::npos) << text;
    // 60 days from 1 March: 30 days reach 31 March and 30 more reach 30 April.
    EXPECT_NE(text.find("2024-04-30 12:00:00  id 78  TILVORA: We missed you!"), std::string::npos) << text;

    // Later than both fire times, so the same file now lists nothing.
    options.now = "2024-06-01T12:00:00";
    std::ostringstream later;
    PrintPendingNotifications(options.dataDir, options.now, later);
    EXPECT_NE(later.str().find("No pending notifications"), std::string::npos) << later.str();

    // The zone belongs to the whole process and would carry over into later tests. The checks
    // above are EXPECTs, so a failed one still gets here; an ASSERT would return early and skip
    // the restore.
    if (oldTz)
        ::setenv("TZ", savedTz.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

}  // namespace
}  // namespace tilvora
