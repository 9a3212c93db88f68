// The system clock gives the local date and time that Qt gives.
#include "platform/clock.hpp"

#include <gtest/gtest.h>

#include <QDateTime>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

QDateTime AsDateTime(const platform::LocalMoment& m) {
  return QDateTime(QDate(m.year, m.month, m.day), QTime(m.hour, m.minute, m.second, m.msec));
}

TEST(SystemClock, GivesTheLocalMomentBetweenTwoReadings) {
  const QDateTime before = QDateTime::currentDateTime();
  const platform::LocalMoment now = platform::SystemClock().Now();
  const QDateTime after = QDateTime::currentDateTime();
  const QDateTime read = AsDateTime(now);
  ASSERT_TRUE(read.isValid());
  // Local wall-clock readings; compared as local times (a change of the
  // zone's offset between the readings would be the only way to fail).
  EXPECT_LE(before.toMSecsSinceEpoch(), read.toMSecsSinceEpoch());
  EXPECT_LE(read.toMSecsSinceEpoch(), after.toMSecsSinceEpoch());
  EXPECT_LT(now.msec, 1000);
}

// Sets TZ for one scope, as the test's environment would, and restores it.
class ZoneEnvironment {
 public:
  explicit ZoneEnvironment(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    had_ = std::getenv("TZ") != nullptr;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneEnvironment() {
    if (had_) {
      setenv("TZ", saved_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  ZoneEnvironment(const ZoneEnvironment&) = delete;
  ZoneEnvironment& operator=(const ZoneEnvironment&) = delete;

 private:
  std::string saved_;
  bool had_ = false;
};

// Zones without summer time have one offset all year: hand-checked literals,
// for the clock's reading and for its zone's rules.
TEST(SystemClock, GivesTheZonesOffset) {
  const struct {
    const char* zone;
    std::int32_t seconds;
  } cases[] = {{"Asia/Kolkata", 19800},       {"Asia/Kathmandu", 20700}, {"UTC", 0},
               {"Pacific/Marquesas", -34200}, {"Asia/Tokyo", 32400},     {"America/Lima", -18000}};
  for (const auto& c : cases) {
    const ZoneEnvironment tz(c.zone);
    const platform::SystemClock clock;
    EXPECT_EQ(clock.Now().utcOffsetSeconds, c.seconds) << c.zone;
    EXPECT_EQ(clock.Zone().OffsetAt(std::time(nullptr)), c.seconds) << c.zone;
    EXPECT_STREQ(clock.Zone().Name(), c.zone);
  }
}

// Berlin by season: whatever the C library says the offset is right now.
TEST(SystemClock, FollowsSummerTime) {
  const ZoneEnvironment tz("Europe/Berlin");
  const platform::SystemClock clock;
  const std::int32_t seconds = clock.Now().utcOffsetSeconds;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_EQ(seconds, local.tm_gmtoff);
  EXPECT_TRUE(seconds == 3600 || seconds == 7200) << seconds;
  EXPECT_EQ(clock.Zone().OffsetAt(now), local.tm_gmtoff);
}

}  // namespace
