// The system clock gives the local date and time that Qt gives.
#include "platform/clock.hpp"

#include <gtest/gtest.h>

#include <QDateTime>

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

}  // namespace
