#pragma once
// Calendar values: a DateTime is a wall-clock date and time (no time zone attached),
// stored as milliseconds since 0001-01-01 00:00 in the proleptic Gregorian calendar,
// so every date from year 1 to 9999 is exact. TimeSpan is a signed duration.
//
//   DateTime d = DateTime::FromParts(2024, 3, 5, 17, 30);
//   DateTime next = d.Date().AddDays(1);             // 2024-03-06 00:00
//   TimeSpan left = next - d;                        // 6.5 hours
//   std::string s = d.ToString("yyyyMMdd");         // "20240305"
//   auto parsed = DateTime::ParseExact("20240305", "yyyyMMdd");
// (The example is compiled by tests/platform/header_examples_test.cpp.)
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tilvora {

class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromMilliseconds(std::int64_t ms) { return TimeSpan(ms); }
    static constexpr TimeSpan FromSeconds(double s) { return TimeSpan(static_cast<std::int64_t>(s * 1000.0)); }
    static constexpr TimeSpan FromDays(double d) { return TimeSpan(static_cast<std::int64_t>(d * 86400000.0)); }

    constexpr std::int64_t totalMilliseconds() const { return ms_; }
    constexpr double totalSeconds() const { return ms_ / 1000.0; }
    constexpr double totalHours() const { return ms_ / 3600000.0; }
    constexpr double totalDays() const { return ms_ / 86400000.0; }
    // Components as on a clock face (sign of the whole span).
    constexpr int days() const { return static_cast<int>(ms_ / 86400000); }
    constexpr int hours() const { return static_cast<int>(ms_ / 3600000 % 24); }
    constexpr int minutes() const { return static_cast<int>(ms_ / 60000 % 60); }
    constexpr int seconds() const { return static_cast<int>(ms_ / 1000 % 60); }
    constexpr int milliseconds() const { return static_cast<int>(ms_ % 1000); }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ms_ + o.ms_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ms_ - o.ms_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ms_); }

private:
    constexpr explicit TimeSpan(std::int64_t ms) : ms_(ms) {}
    std::int64_t ms_ = 0;
};

class DateTime {
public:
    constexpr DateTime() = default;  // 0001-01-01 00:00:00.000
    // Invalid parts are clamped into range (month 1..12, day to the month's length...).
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, int millisecond = 0);
    static constexpr DateTime FromMilliseconds(std::int64_t msSinceYear1) { return DateTime(msSinceYear1); }
    // Milliseconds since 1970-01-01 00:00 read as the same kind of wall-clock value.
    static DateTime FromUnixMilliseconds(double ms);
    static DateTime MinValue() { return DateTime(); }

    // "yyyy-MM-ddTHH:mm:ss" (seconds optional, 'T' or ' ' between).
    static std::optional<DateTime> ParseIso(std::string_view text);
    // Exact digits for a format of the letters y M d H m s (other characters must match
    // as written), e.g. "yyyyMMdd". Fails on anything else, including an impossible date.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    int dayOfWeek() const;  // 0 Sunday .. 6 Saturday
    int dayOfYear() const;  // 1..366

    DateTime Date() const;  // midnight of the same day
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(double ms) const;
    DateTime Add(TimeSpan span) const { return DateTime(ms_ + span.totalMilliseconds()); }

    constexpr std::int64_t millisecondsSinceYear1() const { return ms_; }
    double ToUnixMilliseconds() const;  // as if this wall-clock value were UTC

    // Format letters: yyyy MM dd HH mm ss fff; other characters are copied.
    std::string ToString(std::string_view format = "yyyy-MM-dd HH:mm:ss") const;

    constexpr auto operator<=>(const DateTime&) const = default;
    constexpr TimeSpan operator-(const DateTime& o) const { return TimeSpan::FromMilliseconds(ms_ - o.ms_); }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Add(-s); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

private:
    constexpr explicit DateTime(std::int64_t ms) : ms_(ms) {}
    std::int64_t ms_ = 0;
};

}  // namespace tilvora
