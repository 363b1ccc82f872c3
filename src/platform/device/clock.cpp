/*
 * Supplies wall-clock readings and per-frame game time, from the system or from a frame count.
 * BeginFrame must run once a frame, because it alone updates frame_, delta_ and time_. RealClock
 * asks the system again on each wall-clock read, while VirtualClock derives both readings from
 * time_, so they hold still between frames unless AdvanceWall moves them.
 */
#include "platform/device/clock.h"

#include <ctime>

namespace tilvora {

double LocalUtcOffsetSeconds(const DateTime& local) {
    std::tm tm{};
    tm.tm_year = local.year() - 1900;
    tm.tm_mon = local.month() - 1;
    tm.tm_mday = local.day();
    tm.tm_hour = local.hour();
    tm.tm_min = local.minute();
    tm.tm_sec = local.second();
    // -1 lets mktime work out whether daylight saving applies at that local time.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return 0;
    std::tm back{};
    if (!localtime_r(&t, &back)) return 0;
    return static_cast<double>(back.tm_gmtoff);
}

DateTime RealClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // tm_sec can be 60 in a leap second, so it is held to 59.
    return DateTime::FromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                               tm.tm_sec > 59 ? 59 : tm.tm_sec, static_cast<int>(ms < 0 ? ms + 1000 : ms));
}

double RealClock::UtcMilliseconds() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

void RealClock::BeginFrame() {
    const auto now = std::chrono::steady_clock::now();
    ++frame_;
    // frame_ starts at -1, so the first call lands here: last_ holds no earlier frame to measure
    // from.
    if (frame_ == 0) {
        delta_ = 0;
    } else {
        delta_ = std::chrono::duration<double>(now - last_).count();
        if (delta_ < 0) delta_ = 0;
        // A 2 s stall counts as 0.25 s, in time_ as well.
        if (delta_ > kMaxDelta) delta_ = kMaxDelta;
        time_ += delta_;
    }
    last_ = now;
}

VirtualClock::VirtualClock(DateTime startLocal, double step)
    : start_(startLocal), step_(step > 0 ? step : 1.0 / 60.0), offsetSeconds_(LocalUtcOffsetSeconds(startLocal)) {}

DateTime VirtualClock::Now() const { return start_.AddMilliseconds(time_ * 1000.0 + extraMs_); }

double VirtualClock::UtcMilliseconds() const {
    // With an offset of 3600 s, 12:00 local reads as 11:00 UTC.
    return start_.ToUnixMilliseconds() - offsetSeconds_ * 1000.0 + time_ * 1000.0 + extraMs_;
}

void VirtualClock::BeginFrame() {
    ++frame_;
    // From the frame count, not a running sum, so n frames are exactly n steps.
    const double next = static_cast<double>(frame_) * step_;
    delta_ = next - time_;
    time_ = next;
}

}  // namespace tilvora
