/*
 * Converts between calendar fields and a single count of milliseconds since 0001-01-01, and
 * formats and parses that count as text. DaysFromCivil and CivilFromDays do the calendar
 * arithmetic in days since 1970-01-01, and kUnixEpochDays shifts between that origin and the
 * stored one. FromParts composes the count, and the accessors decode it again on each call, so no
 * calendar field is cached. ParseExact rejects impossible dates before it hands over to FromParts,
 * which would clamp them.
 */
#include "platform/device/date_time.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace tilvora {

namespace {

constexpr std::int64_t kMsPerDay = 86400000;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719162;

// Days since 1970-01-01 of a civil date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe
    // 135080; 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    // An era is 400 years, or 146097 days, after which the calendar repeats. Subtracting 399 first
    // makes the division round down for negative years, so yoe stays within 0..399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

// The inverse of DaysFromCivil: the shift makes day 0 fall on 0000-03-01, the start of an era.
Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365, so that the last day of a leap year does not
    // spill into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March as 0, so 9 is December and 10 is January. The returned year then
    // goes up by one for January and February, undoing the March-based year.
    const unsigned m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Rounds toward minus infinity, where C++ division rounds toward zero. One millisecond before the
// origin therefore belongs to day -1, and the time of day left over is never negative.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps the table index in range: month 0 counts as January and 13 as December.
    month = std::clamp(month, 1, 12);
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Year and month must be clamped first, since they decide the length of the month: 2023-02-31
    // becomes 2023-02-28.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    millisecond = std::clamp(millisecond, 0, 999);
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochDays;
    return DateTime(days * kMsPerDay + ((hour * 60 + minute) * 60 + second) * std::int64_t{1000} + millisecond);
}

DateTime DateTime::FromUnixMilliseconds(double ms) {
    // floor keeps times before 1970 in order: -0.5 ms becomes -1, not 0.
    return DateTime(kUnixEpochDays * kMsPerDay + static_cast<std::int64_t>(std::floor(ms)));
}

double DateTime::ToUnixMilliseconds() const { return static_cast<double>(ms_ - kUnixEpochDays * kMsPerDay); }

int DateTime::year() const { return CivilFromDays(FloorDiv(ms_, kMsPerDay) - kUnixEpochDays).year; }
int DateTime::month() const { return CivilFromDays(FloorDiv(ms_, kMsPerDay) - kUnixEpochDays).month; }
int DateTime::day() const { return CivilFromDays(FloorDiv(ms_, kMsPerDay) - kUnixEpochDays).day; }
int DateTime::hour() const { return static_cast<int>((ms_ - FloorDiv(ms_, kMsPerDay) * kMsPerDay) / 3600000); }
int DateTime::minute() const { return static_cast<int>((ms_ - FloorDiv(ms_, kMsPerDay) * kMsPerDay) / 60000 % 60); }
int DateTime::second() const { return static_cast<int>((ms_ - FloorDiv(ms_, kMsPerDay) * kMsPerDay) / 1000 % 60); }
int DateTime::millisecond() const { return static_cast<int>((ms_ - FloorDiv(ms_, kMsPerDay) * kMsPerDay) % 1000); }

// Day 719162 (1970-01-01) gives 719163 % 7 = 4, a Thursday.
int DateTime::dayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((FloorDiv(ms_, kMsPerDay) + 1) % 7);
}

int DateTime::dayOfYear() const {
    const int y = year();
    // The difference from January 1 counts from 0, so 1 is added; December 31 of a leap year gives
    // 366.
    return static_cast<int>(FloorDiv(ms_, kMsPerDay) - (DaysFromCivil(y, 1, 1) + kUnixEpochDays)) + 1;
}

DateTime DateTime::Date() const { return DateTime(FloorDiv(ms_, kMsPerDay) * kMsPerDay); }

// The other Add methods taking a double come through here, so each rounds to the nearest whole
// millisecond, halves away from zero.
DateTime DateTime::AddMilliseconds(double ms) const { return DateTime(ms_ + static_cast<std::int64_t>(std::llround(ms))); }
DateTime DateTime::AddSeconds(double s) const { return AddMilliseconds(s * 1000.0); }
DateTime DateTime::AddMinutes(double m) const { return AddMilliseconds(m * 60000.0); }
DateTime DateTime::AddHours(double h) const { return AddMilliseconds(h * 3600000.0); }
// A day is a plain 24 hours, as no time zone is attached.
DateTime DateTime::AddDays(double d) const { return AddMilliseconds(d * 86400000.0); }

std::string DateTime::ToString(std::string_view format) const {
    std::string out;
    const Civil c = CivilFromDays(FloorDiv(ms_, kMsPerDay) - kUnixEpochDays);
    std::size_t i = 0;
    // substr stops at the end of the format, so a token cut short there does not match and its
    // letters are copied.
    auto starts = [&](std::string_view token) { return format.substr(i, token.size()) == token; };
    while (i < format.size()) {
        if (starts("yyyy")) {
            out += fmt::format("{:04}", c.year);
            i += 4;
        } else if (starts("MM")) {
            out += fmt::format("{:02}", c.month);
            i += 2;
        } else if (starts("dd")) {
            out += fmt::format("{:02}", c.day);
            i += 2;
        } else if (starts("HH")) {
            out += fmt::format("{:02}", hour());
            i += 2;
        } else if (starts("mm")) {
            out += fmt::format("{:02}", minute());
            i += 2;
        } else if (starts("ss")) {
            out += fmt::format("{:02}", second());
            i += 2;
        } else if (starts("fff")) {
            out += fmt::format("{:03}", millisecond());
            i += 3;
        } else {
            out += format[i++];
        }
    }
    return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
    if (text.size() != format.size()) return std::nullopt;
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool sawYear = false;
    for (std::size_t i = 0; i < format.size();) {
        const char f = format[i];
        if (f == 'y' || f == 'M' || f == 'd' || f == 'H' || f == 'm' || f == 's') {
            // A run of one letter is one number, its width set by the run: "yyyyMMdd" splits
            // "20240305" into 2024, 3 and 5. The equal lengths checked above let text be indexed
            // by positions in format.
            std::size_t j = i;
            while (j < format.size() && format[j] == f) ++j;
            int value = 0;
            for (std::size_t k = i; k < j; ++k) {
                if (text[k] < '0' || text[k] > '9') return std::nullopt;
                value = value * 10 + (text[k] - '0');
            }
            switch (f) {
                case 'y': year = value; sawYear = true; break;
                case 'M': month = value; break;
                case 'd': day = value; break;
                case 'H': hour = value; break;
                case 'm': minute = value; break;
                case 's': second = value; break;
            }
            i = j;
        } else {
            if (text[i] != f) return std::nullopt;
            ++i;
        }
    }
    (void)sawYear;
    // Checked here because FromParts would quietly turn "20230230" into February 28. The time
    // fields need no lower bound, as only digits were accepted.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return FromParts(year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    // No two of these formats share both length and separator, so at most one can match and their
    // order does not matter. 'T' is not a format letter and has to match as written.
    for (std::string_view f : {"yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm", "yyyy-MM-dd HH:mm",
                               "yyyy-MM-dd"}) {
        if (auto d = ParseExact(text, f)) return d;
    }
    return std::nullopt;
}

}  // namespace tilvora
