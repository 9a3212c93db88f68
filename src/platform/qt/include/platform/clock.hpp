#pragma once
// The local clock and its zone, behind an interface so that tests can set the
// time and the zone without touching the process's TZ.
#include <cstdint>
#include <memory>

#include "evaluation/time.hpp"

namespace platform {

struct LocalMoment {
  std::int32_t year = 0;  // the year as QDate counts it (1 and later for a real clock)
  std::uint16_t month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
  // The zone's offset from UT at the instant read, in seconds east of
  // Greenwich (local = UT + offset): it tells the two passes of an hour that
  // happens twice apart.
  std::int32_t utcOffsetSeconds = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // The local date and time now, with the offset in force.
  virtual LocalMoment Now() const = 0;
  // The rules of the clock's zone, for any instant; used on one thread.
  virtual std::shared_ptr<const evaluation::ZoneRules> Zone() const = 0;
};

// The system's clock and zone (platform::SystemZone).
class SystemClock final : public Clock {
 public:
  SystemClock();
  LocalMoment Now() const override;
  std::shared_ptr<const evaluation::ZoneRules> Zone() const override { return zone_; }

 private:
  std::shared_ptr<const evaluation::ZoneRules> zone_;  // read once, at the start
};

}  // namespace platform
