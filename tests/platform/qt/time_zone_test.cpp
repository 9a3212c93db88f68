// The zones of the system's time-zone database through QTimeZone: offsets at
// instants on either side of a change, worked out by hand from the published
// rules (EU summer time from 01:00 UT on the last Sunday of March to 01:00 UT
// on the last Sunday of October), and names the database does not have.
#include "platform/time_zone.hpp"

#include "evaluation/time.hpp"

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

// A span asked at a change ends at the next change, also at the last change
// the zone's file lists, after which its rule still moves the clocks twice a
// year (EU: 2037-10-25 01:00 UT listed, 2038-03-28 01:00 UT by the rule; US:
// 2037-11-01 06:00 UT listed, 2038-03-14 07:00 UT, the second Sunday of March
// at 2:00 EST). A span that ran on from there lost every later summer time.
TEST(TimeZoneRules, SpansGoOnPastTheListedChanges) {
  const struct {
    const char* zone;
    std::int64_t at, until;
    std::int32_t offset;
  } cases[] = {
      {"Europe/Berlin", UnixSeconds(2037y / October / 25, 1, 0, 0),
       UnixSeconds(2038y / March / 28, 1, 0, 0), 3600},
      {"Europe/Berlin", UnixSeconds(2026y / October / 25, 1, 0, 0),
       UnixSeconds(2027y / March / 28, 1, 0, 0), 3600},
      {"America/New_York", UnixSeconds(2037y / November / 1, 6, 0, 0),
       UnixSeconds(2038y / March / 14, 7, 0, 0), -18000},
  };
  for (const auto& c : cases) {
    const auto rules = platform::TimeZoneRules::Find(c.zone);
    ASSERT_TRUE(rules) << c.zone;
    const auto span = rules->SpanAt(c.at);
    ASSERT_TRUE(span) << c.zone;
    EXPECT_EQ(span->offset, c.offset) << c.zone << " " << c.at;
    ASSERT_TRUE(span->until) << c.zone << " " << c.at;
    EXPECT_EQ(*span->until, c.until) << c.zone << " " << c.at;
  }
}

// What a table reads its offsets from: a copy of the rules over its days.
// Summer 2038 and 2040 in Berlin are UT+2, as the rules say asked alone.
TEST(TimeZoneRules, ACopyOverManyYearsKeepsEverySummer) {
  const auto rules = platform::TimeZoneRules::Find("Europe/Berlin");
  ASSERT_TRUE(rules);
  const auto copy = evaluation::SnapshotRules(*rules, UnixSeconds(2030y / January / 1, 12, 0, 0),
                                              UnixSeconds(2041y / January / 1, 12, 0, 0));
  ASSERT_TRUE(copy);
  const struct {
    year_month_day date;
    std::int32_t offset;
  } cases[] = {{2037y / July / 1, 7200},
               {2038y / July / 1, 7200},
               {2039y / January / 15, 3600},
               {2040y / July / 15, 7200}};
  for (const auto& c : cases) {
    EXPECT_EQ((*copy)->OffsetAt(UnixSeconds(c.date, 10, 0, 0)).value(), c.offset)
        << static_cast<int>(c.date.year());
  }
}

TEST(TimeZoneRules, UnknownNamesAreNotFound) {
  for (const char* name : {"", "Berlin", "Europe/Berlinn", "Mars/Olympus_Mons", "+05:30"}) {
    EXPECT_FALSE(platform::TimeZoneRules::Find(name)) << name;
  }
}

}  // namespace
