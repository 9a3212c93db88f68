#pragma once
// The local clock, behind an interface so that tests can set the time.
#include <cstdint>

namespace platform {

struct LocalMoment {
  std::uint16_t year, month, day, hour, minute, second, msec;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalMoment Now() const = 0;
  // The local zone's offset from UT right now, in hours east of Greenwich
  // (local = UT + offset): 5.5 in Kolkata, 1 or 2 in Berlin by season.
  virtual double UtcOffsetHours() const = 0;
};

// The system's clock and zone (the TZ environment variable, else the system's).
class SystemClock final : public Clock {
 public:
  LocalMoment Now() const override;
  double UtcOffsetHours() const override;
};

// The system's current offset of local time from UTC, in hours east of
// Greenwich (local = UT + offset): 5.5 under Asia/Kolkata, 1 or 2 in Berlin
// by season. Follows the TZ environment variable like the clock.
double CurrentUtcOffsetHours();

}  // namespace platform
