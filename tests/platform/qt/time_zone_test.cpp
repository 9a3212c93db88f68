// The zones of the system's time-zone database through QTimeZone: offsets at
// instants on either side of a change, worked out by hand from the published
// rules (EU summer time from 01:00 UT on the last Sunday of March to 01:00 UT
// on the last Sunday of October), and names the database does not have.
#include "platform/time_zone.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

namespace {

using namespace std::chrono;

std::int64_t UnixSeconds(year_month_day date, int hour, int minute, int second) {
  return sys_days(date).time_since_epoch().count() * std::int64_t{86400} + hour * 3600 +
         minute * 60 + second;
}

TEST(TimeZoneRules, GivesTheOffsetInForceAtEachInstant) {
  const struct {
    const char* zone;
    year_month_day date;
    int hour, minute, second;
    std::int32_t offset;
  } cases[] = {
      {"Europe/Berlin", 2026y / March / 29, 0, 59, 59, 3600},
      {"Europe/Berlin", 2026y / March / 29, 1, 0, 0, 7200},
      {"Europe/Berlin", 2026y / October / 25, 0, 59, 59, 7200},
      {"Europe/Berlin", 2026y / October / 25, 1, 0, 0, 3600},
      {"Europe/Berlin", 2026y / January / 15, 12, 0, 0, 3600},
      // The rule goes on past the database's table of changes.
      {"Europe/Berlin", 2200y / July / 1, 12, 0, 0, 7200},
      // Berlin's local mean time, 0:53:28, until 1893.
      {"Europe/Berlin", 1800y / January / 1, 12, 0, 0, 3208},
      {"Asia/Kolkata", 2026y / July / 15, 12, 0, 0, 19800},
      {"America/St_Johns", 2026y / July / 15, 12, 0, 0, -9000},
      {"America/St_Johns", 2026y / January / 15, 12, 0, 0, -12600},
      {"UTC", 2026y / July / 15, 12, 0, 0, 0},
      {"Etc/GMT-3", 2026y / July / 15, 12, 0, 0, 10800},  // POSIX sign: UT+3
  };
  for (const auto& c : cases) {
    const auto rules = platform::TimeZoneRules::Find(c.zone);
    ASSERT_TRUE(rules) << c.zone;
    EXPECT_STREQ(rules->Name(), c.zone);
    EXPECT_EQ(rules->OffsetAt(UnixSeconds(c.date, c.hour, c.minute, c.second)).value(), c.offset)
        << c.zone << " " << static_cast<int>(c.date.year());
  }
}

// The rules keep the span of the last offset: instants asked in any order
// give the same answers as asked alone.
TEST(TimeZoneRules, AnswersDoNotDependOnTheOrderAsked) {
  const auto rules = platform::TimeZoneRules::Find("Europe/Berlin");
  ASSERT_TRUE(rules);
  const std::int64_t change = UnixSeconds(2026y / March / 29, 1, 0, 0);
  for (std::int64_t at : {change, change - 1, change + 86400 * 200, change - 1, change}) {
    const auto alone = platform::TimeZoneRules::Find("Europe/Berlin");
    EXPECT_EQ(rules->OffsetAt(at).value(), alone->OffsetAt(at).value()) << at;
  }
}

TEST(TimeZoneRules, UnknownNamesAreNotFound) {
  for (const char* name : {"", "Berlin", "Europe/Berlinn", "Mars/Olympus_Mons", "+05:30"}) {
    EXPECT_FALSE(platform::TimeZoneRules::Find(name)) << name;
  }
}

}  // namespace
