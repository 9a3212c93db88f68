// The civil-calendar arithmetic: leap rules, month lengths, and day counts from
// a Gregorian date and back. Expected day counts are worked out independently
// (Python's proleptic Gregorian date ordinals, and Hinnant's published epoch
// 0000-03-01 = day -719468).
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/civil_calendar.hpp"

namespace {

using platform::civil::Calendar;
using platform::civil::CivilFromDays;
using platform::civil::DaysFromCivil;
using platform::civil::DaysInMonth;
using platform::civil::IsLeapYear;

struct LeapCase {
  std::int64_t year;
  bool julian, gregorian;
};

// Centuries differ between the two rules; negative years follow the same
// cycle (year 0 is 1 BC, a leap year in both).
const LeapCase kLeapCases[] = {
    {2024, true, true},   {2023, false, false}, {2000, true, true},   {1900, true, false},
    {1500, true, false},  {1600, true, true},   {0, true, true},      {-1, false, false},
    {-4, true, true},     {-44, true, true},    {-100, true, false},  {-400, true, true},
    {-45, false, false},  {9999, false, false},
};

TEST(CivilCalendar, LeapRulesOfBothCalendars) {
  for (const LeapCase& c : kLeapCases) {
    EXPECT_EQ(IsLeapYear(Calendar::Julian, c.year), c.julian) << c.year;
    EXPECT_EQ(IsLeapYear(Calendar::Gregorian, c.year), c.gregorian) << c.year;
  }
}

TEST(CivilCalendar, MonthLengths) {
  EXPECT_EQ(DaysInMonth(Calendar::Gregorian, 2024, 2), 29);
  EXPECT_EQ(DaysInMonth(Calendar::Gregorian, 1500, 2), 28);
  EXPECT_EQ(DaysInMonth(Calendar::Julian, 1500, 2), 29);
  EXPECT_EQ(DaysInMonth(Calendar::Julian, -44, 2), 29);
  EXPECT_EQ(DaysInMonth(Calendar::Gregorian, 2023, 4), 30);
  EXPECT_EQ(DaysInMonth(Calendar::Julian, 2023, 12), 31);
  EXPECT_EQ(DaysInMonth(Calendar::Gregorian, 2023, 0), 0);
  EXPECT_EQ(DaysInMonth(Calendar::Gregorian, 2023, 13), 0);
}

struct DayCase {
  std::int64_t year;
  int month, day;
  std::int64_t days;  // since 1970-01-01
};

const DayCase kDayCases[] = {
    {1970, 1, 1, 0},        {2024, 3, 15, 19797},    {1899, 12, 30, -25569},
    {1, 1, 1, -719162},     {9999, 12, 31, 2932896}, {2000, 2, 29, 11016},
    {2000, 3, 1, 11017},    {1582, 10, 15, -141427}, {0, 3, 1, -719468},
    {-400, 3, 1, -719468 - 146097},
};

TEST(CivilCalendar, DaysFromADateAndBack) {
  for (const DayCase& c : kDayCases) {
    EXPECT_EQ(DaysFromCivil(c.year, c.month, c.day), c.days) << c.year << "-" << c.month;
    const auto date = CivilFromDays(c.days);
    EXPECT_EQ(date.year, c.year) << c.days;
    EXPECT_EQ(date.month, c.month) << c.days;
    EXPECT_EQ(date.day, c.day) << c.days;
  }
}

// Day by day from 1 March -2001 to 31 December 9999, the date advanced by
// hand with the Gregorian rule written out here: each date's count is one more
// than the last, and the count gives the date back.
TEST(CivilCalendar, EveryDayFollowsTheLast) {
  const auto leap = [](std::int64_t y) {
    const std::int64_t r4 = ((y % 4) + 4) % 4, r100 = ((y % 100) + 100) % 100,
                       r400 = ((y % 400) + 400) % 400;
    return r4 == 0 && (r100 != 0 || r400 == 0);
  };
  constexpr int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::int64_t year = -2001;
  int month = 3, day = 1;
  std::int64_t expected = DaysFromCivil(year, month, day);
  while (year < 10000) {
    const auto date = CivilFromDays(expected);
    ASSERT_EQ(DaysFromCivil(year, month, day), expected) << year << "-" << month << "-" << day;
    ASSERT_TRUE(date.year == year && date.month == month && date.day == day) << expected;
    ++expected;
    if (++day > kLength[month - 1] + (month == 2 && leap(year) ? 1 : 0)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
}

}  // namespace
