#pragma once
// The one source of time everything reads: local date and time, UTC milliseconds, and
// the game clock (seconds since the first frame, the frame's delta).
//
//   const Clock& clock = engine().clock();
//   DateTime today = clock.Now().Date();
//   double ms = clock.UtcMilliseconds();          // wall clock, for tweens
//   float dt = clock.deltaTime();                 // game clock, for waits
// (The example is compiled by tests/platform/header_examples_test.cpp.)
//
// RealClock reads the system: local time through localtime_r (the machine's time zone),
// and measures frame deltas with a steady clock (capped at 0.25 s so a stall does not
// jump the game). VirtualClock starts at a given local date and time and advances by a
// fixed step (1/60 s) every frame, for headless runs and tests; its UTC milliseconds are
// the local time minus the machine's UTC offset at the start time (fixed for the run; a
// daylight-saving change during a run is not followed).
//
// Both: the first frame has deltaTime 0 and time 0; each later BeginFrame advances.
#include <chrono>
#include <cstdint>

#include "platform/device/date_time.h"

namespace tilvora {

class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime Now() const = 0;              // local
    virtual double UtcMilliseconds() const = 0;    // since 1970-01-01 UTC, with fractions
    DateTime UtcNow() const { return DateTime::FromUnixMilliseconds(UtcMilliseconds()); }
    DateTime Today() const { return Now().Date(); }

    double time() const { return time_; }
    float deltaTime() const { return static_cast<float>(delta_); }
    std::int64_t frameCount() const { return frame_; }

    // Starts a frame (the engine calls it first thing in RunFrame).
    virtual void BeginFrame() = 0;

protected:
    double time_ = 0;
    double delta_ = 0;
    std::int64_t frame_ = -1;  // 0 during the first frame
};

class RealClock final : public Clock {
public:
    DateTime Now() const override;
    double UtcMilliseconds() const override;
    void BeginFrame() override;

    static constexpr double kMaxDelta = 0.25;

private:
    std::chrono::steady_clock::time_point last_{};
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(DateTime startLocal, double step = 1.0 / 60.0);

    DateTime Now() const override;
    double UtcMilliseconds() const override;
    void BeginFrame() override;

    double step() const { return step_; }
    // Moves the wall clock without a frame (tests: jump to tomorrow).
    void AdvanceWall(double seconds) { extraMs_ += seconds * 1000.0; }
    double utcOffsetSeconds() const { return offsetSeconds_; }

private:
    DateTime start_;
    double step_;
    double offsetSeconds_;
    double extraMs_ = 0;
};

// The machine's UTC offset (seconds east of UTC) at a local wall-clock time; 0 when unknown.
double LocalUtcOffsetSeconds(const DateTime& local);

}  // namespace tilvora
