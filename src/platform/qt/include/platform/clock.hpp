#pragma once
// The local clock and its zone, behind an interface so that tests can set the
// time and the zone without touching the process's TZ.
#include <cstdint>
#include <memory>

#include "evaluation/time.hpp"

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // The instant now (whole seconds of UT, the milliseconds beside them) and
  // its local date and time in the clock's zone, with the offset in force then.
  virtual evaluation::LocalMoment Now() const = 0;
  // The rules of the clock's zone, for any instant; used on one thread.
  virtual std::shared_ptr<const evaluation::ZoneRules> Zone() const = 0;
};

// The system's clock and zone (platform::SystemZone).
class SystemClock final : public Clock {
 public:
  SystemClock();
  evaluation::LocalMoment Now() const override;
  std::shared_ptr<const evaluation::ZoneRules> Zone() const override { return zone_; }

 private:
  std::shared_ptr<const evaluation::ZoneRules> zone_;  // read once, at the start
};

}  // namespace platform
