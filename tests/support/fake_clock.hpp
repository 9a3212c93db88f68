#pragma once
// A clock the test sets.
#include "platform/clock.hpp"

namespace test_support {

// Shows `moment` until the test changes it; starts at 2024-03-15 10:00:00.250,
// in a zone at `offsetHours` from UT (0 unless the test sets it).
class FakeClock final : public platform::Clock {
 public:
  platform::LocalMoment moment{2024, 3, 15, 10, 0, 0, 250};
  double offsetHours = 0;
  platform::LocalMoment Now() const override { return moment; }
  double UtcOffsetHours() const override { return offsetHours; }
};

}  // namespace test_support
