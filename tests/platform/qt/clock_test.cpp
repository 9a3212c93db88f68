// The system clock gives the local date and time that Qt gives.
#include "platform/clock.hpp"

#include <gtest/gtest.h>

#include <QDateTime>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/time_zone.hpp"

namespace {

QDateTime AsDateTime(const evaluation::LocalMoment& m) {
  const evaluation::LocalTime& l = m.local;
  return QDateTime(QDate(l.year, l.month, l.day), QTime(l.hour, l.minute, l.second, m.msec));
}

TEST(SystemClock, GivesTheLocalMomentBetweenTwoReadings) {
  const QDateTime before = QDateTime::currentDateTime();
  const evaluation::LocalMoment now = platform::SystemClock().Now();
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
    EXPECT_EQ(clock.Now().offset.seconds, c.seconds) << c.zone;
    EXPECT_EQ(clock.Zone()->OffsetAt(std::time(nullptr)).value(), c.seconds) << c.zone;
    EXPECT_STREQ(clock.Zone()->Name(), c.zone);
  }
}

// Berlin by season: whatever the C library says the offset is right now.
TEST(SystemClock, FollowsSummerTime) {
  const ZoneEnvironment tz("Europe/Berlin");
  const platform::SystemClock clock;
  const std::int32_t seconds = clock.Now().offset.seconds;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_EQ(seconds, local.tm_gmtoff);
  EXPECT_TRUE(seconds == 3600 || seconds == 7200) << seconds;
  EXPECT_EQ(clock.Zone()->OffsetAt(now).value(), local.tm_gmtoff);
}

// The offset that `date` prints (%::z, "+05:41:16" or "-03:00:00") for the instant
// `t` under TZ=`zone`: computed by another program, through the C library.
std::int32_t DateOffset(const std::string& zone, std::int64_t t) {
  const std::string command = "TZ='" + zone + "' date -d @" + std::to_string(t) + " +%::z";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  char text[32] = {};
  const bool read = std::fgets(text, sizeof text, pipe) != nullptr;
  pclose(pipe);
  if (!read || (text[0] != '+' && text[0] != '-')) return -1;
  const std::int32_t seconds =
      std::atoi(text + 1) * 3600 + std::atoi(text + 4) * 60 + std::atoi(text + 7);
  return text[0] == '-' ? -seconds : seconds;
}

// Every form of TZ the C library takes gives the offset `date` prints, at
// instants in winter and summer, on either side of changes, and long before
// and after the zone's table of changes: a name, ":name", an absolute path,
// and POSIX rule strings with and without daylight rules (in POSIX, "UTC+3"
// is three hours BEHIND UT).
TEST(SystemClock, TakesEveryFormOfTZ) {
  const char* const zones[] = {
      "Europe/Berlin",  ":Europe/Berlin", "/usr/share/zoneinfo/Asia/Kathmandu",
      "UTC+3",          "GMT+3",          "EST5EDT",
      "<-03>3",         "<+0545>-5:45",   "AEST-10AEDT,M10.1.0,M4.1.0/3",
      "Etc/GMT-3",      "CET",            ""};
  const std::int64_t instants[] = {
      1768478400,  // 2026-01-15 12:00 UT
      1784116800,  // 2026-07-15 12:00 UT
      1774745999, 1774746000,  // Berlin's spring change, 2026-03-29 01:00 UT
      1772953199, 1772953200,  // EST5EDT's, 2026-03-08 07:00 UT
      1791043199, 1791043200,  // AEDT begins, 2026-10-03 16:00 UT
      -2208988800,             // 1900-01-01 00:00 UT (Kathmandu on local mean time)
      4118083200,              // 2100-07-01 00:00 UT
  };
  for (const char* zone : zones) {
    const ZoneEnvironment tz(zone);
    const platform::SystemClock clock;
    for (std::int64_t t : instants) {
      const std::int32_t expected = DateOffset(zone, t);
      ASSERT_NE(expected, -1) << zone << " " << t;
      EXPECT_EQ(clock.Zone()->OffsetAt(t).value(), expected) << "TZ=" << zone << " at " << t;
      EXPECT_EQ(clock.Zone()->SpanAt(t).value().offset, expected) << "TZ=" << zone << " at " << t;
    }
    EXPECT_EQ(clock.Now().offset.seconds, DateOffset(zone, std::time(nullptr))) << zone;
  }
}

// A POSIX rule string the C library reads: the span of an offset ends at the
// change, to the second (AEDT from 2026-10-03 16:00 UT, hand-worked from the
// rule: the first Sunday of October, 02:00 at UT+10).
// An instant whose year lies beyond the C library's tm_year (2^60 s is some
// 36 billion years on) has no offset in a zone the C library converts: the
// rules say so as an Error, in English and in the window's words alike.
TEST(SystemClock, AnInstantTheCLibraryCannotConvertIsAnError) {
  const ZoneEnvironment tz("UTC+3");
  const platform::SystemClock clock;
  const std::int64_t far = std::int64_t{1} << 60;
  const platform::Result<std::int32_t> offset = clock.Zone()->OffsetAt(far);
  ASSERT_FALSE(offset);
  EXPECT_EQ(offset.error().What(),
            (platform::Message{platform::MessageId::kNoSystemOffset, {"1152921504606846976"}}));
  EXPECT_EQ(offset.error().Text(),
            "The system's time zone gives no offset for the instant 1152921504606846976 s from "
            "1970.");
  EXPECT_FALSE(clock.Zone()->SpanAt(far));
  // Long before it, the same rules give their offset (three hours behind UT).
  EXPECT_EQ(clock.Zone()->OffsetAt(0).value(), -3 * 3600);
}

TEST(SystemClock, FindsTheChangesOfAPosixRule) {
  const ZoneEnvironment tz("AEST-10AEDT,M10.1.0,M4.1.0/3");
  const platform::SystemClock clock;
  const evaluation::OffsetSpan winter = clock.Zone()->SpanAt(1784116800).value();
  EXPECT_EQ(winter.offset, 36000);
  ASSERT_TRUE(winter.until);
  EXPECT_EQ(*winter.until, 1791043200);
  ASSERT_TRUE(winter.from);  // the C library's rules are found a span at a time
  EXPECT_LE(*winter.from, 1784116800);
  const evaluation::OffsetSpan summer = clock.Zone()->SpanAt(1791043200).value();
  EXPECT_EQ(summer.offset, 39600);
  EXPECT_STREQ(clock.Zone()->Name(), "AEST-10AEDT,M10.1.0,M4.1.0/3");
}

}  // namespace
