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

// The zone follows TZ as the clock does: India and the Marquesas have no
// summer time, UTC none at all; Berlin is 1 hour east in winter, 2 in summer.
TEST(CurrentUtcOffsetHours, FollowsTheSystemZone) {
  const char* saved = std::getenv("TZ");
  const std::string previous = saved != nullptr ? saved : "";
  const auto offsetUnder = [](const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
    return platform::CurrentUtcOffsetHours();
  };
  EXPECT_EQ(offsetUnder("Asia/Kolkata"), 5.5);
  EXPECT_EQ(offsetUnder("UTC"), 0.0);
  EXPECT_EQ(offsetUnder("Pacific/Marquesas"), -9.5);
  const double berlin = offsetUnder("Europe/Berlin");
  EXPECT_TRUE(berlin == 1.0 || berlin == 2.0) << berlin;
  if (saved != nullptr) {
    setenv("TZ", previous.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
