#pragma once
// A clock the test sets.
#include "platform/clock.hpp"

namespace test_support {

// Shows `moment` until the test changes it; starts at 2024-03-15 10:00:00.250.
class FakeClock final : public platform::Clock {
 public:
  platform::LocalMoment moment{2024, 3, 15, 10, 0, 0, 250};
  platform::LocalMoment Now() const override { return moment; }
};

}  // namespace test_support
