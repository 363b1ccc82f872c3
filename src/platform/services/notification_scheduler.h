#pragma once
// The device's local notifications as this machine has them (the NotificationService of
// the desktop and browser builds): the pending notifications of the application live in
// one file in the data folder ("notifications.txt"), rewritten atomically after every
// change.
//
//   NotificationScheduler scheduler(NotificationScheduler::FileIn(dataDir), engine.clock());
//   scheduler.CancelAllNotifications();
//   NotificationRequest request;
//   request.id = 42;
//   request.delay = TimeSpan::FromDays(3);
//   request.title = "TILVORA";
//   request.message = request.tickerText = "We missed you!";
//   scheduler.ScheduleNotification(request);      // fires 3 days from the clock's now
//   for (const auto& n : scheduler.Pending()) ...
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// A notification whose fire time has passed counts as delivered: it is no longer pending
// and leaves the file with the next change. Fire times are kept as UTC milliseconds and
// shown in local time.
//
// File format: a first line "tilvora-notifications 1", then one notification a line,
// fields separated by tabs (id, fire time UTC ms, delay ms, title, message, ticker text, sound,
// vibration, lights, small icon, small icon colour r,g,b,a, large icon); tab, newline,
// carriage return and backslash in texts are written as \t, \n, \r and \\. Unreadable
// lines are logged and skipped; the damaged file is kept beside it as
// "notifications.txt.bad" before it is rewritten.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/date_time.h"
#include "platform/services/notification_service.h"

namespace tilvora {

class Clock;

struct PendingNotification {
    NotificationRequest request;   // `delay` as it was asked for
    double fireTimeUtcMs = 0;      // since 1970-01-01 UTC

    // The fire time on this machine's local clock.
    DateTime LocalFireTime() const;
};

class NotificationScheduler final : public NotificationService {
public:
    static constexpr std::string_view kFileName = "notifications.txt";
    // dataDir / "notifications.txt"; empty for an empty folder (kept in memory).
    static std::filesystem::path FileIn(const std::filesystem::path& dataDir);

    // Loads the file when it exists. An empty path keeps the notifications in memory.
    NotificationScheduler(std::filesystem::path file, const Clock& clock);

    void CancelAllNotifications() override;
    // Returns false (with an error logged) when the file could not be written; the
    // notification is pending for this run all the same.
    bool ScheduleNotification(const NotificationRequest& request) override;
    // The set is replaced whole with one write of the file: a launch that schedules its
    // reminders afresh writes (and syncs) the file once, not once a reminder.
    bool ReplaceAllNotifications(const std::vector<NotificationRequest>& requests) override;

    // Still to fire, soonest first.
    std::vector<PendingNotification> Pending() const;
    const std::filesystem::path& file() const { return file_; }

    static std::string Encode(const std::vector<PendingNotification>& notifications);
    // Reads what Encode wrote; bad lines are skipped and counted in `badLines`.
    static std::vector<PendingNotification> Decode(std::string_view text, std::vector<int>* badLines = nullptr);

private:
    void Add(const NotificationRequest& request);
    bool Write();
    double NowUtcMs() const;

    std::filesystem::path file_;
    const Clock& clock_;
    std::vector<PendingNotification> all_;
    bool keepDamagedCopy_ = false;
};


// `tilvora --list-notifications`: prints the pending reminders of the data folder
// (`dataDir`, empty for the default) with their local fire times to `out`, as of `now`
// (YYYY-MM-DDTHH:MM:SS) when given, else the current time. Returns the exit status (0).
int PrintPendingNotifications(const std::string& dataDir, const std::string& now, std::ostream& out);

}  // namespace tilvora
