// The civil-calendar arithmetic: leap rules, month lengths, day counts from a
// date and back in both calendars, and the reform. Expected day counts are
// worked out independently (Python's proleptic Gregorian date ordinals,
// Hinnant's published epoch 0000-03-01 = day -719468, and Julian Day numbers:
// day + 2440587.5 is the JD at 0h).
#include <gtest/gtest.h>

#include <cstdint>

#include "astro/civil_calendar.hpp"

namespace {

using astro::civil::Calendar;
using astro::civil::CalendarOfDate;
using astro::civil::CalendarOfDay;
using astro::civil::CivilFromDays;
using astro::civil::DaysFromCivil;
using astro::civil::DaysInMonth;
using astro::civil::IsLeapYear;
using astro::civil::IsSkippedByTheReform;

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
  EXPECT_FALSE(DaysInMonth(Calendar::Gregorian, 2023, 0));
  EXPECT_FALSE(DaysInMonth(Calendar::Gregorian, 2023, 13));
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

// Julian dates against their Julian Day numbers (Meeus, Astronomical
// Algorithms, chapter 7: JD 0 is -4712-01-01 12h; 1582-10-04 is JD 2299159.5
// at 0h).
const DayCase kJulianDayCases[] = {
    {-4712, 1, 1, -2440588},  // JD -0.5 at 0h
    {1582, 10, 4, 2299159 - 2440587},
    {-44, 3, 15, 1705060 - 2440587},  // JD 1705060.5
    {1969, 12, 19, 0},  // the Gregorian 1970-01-01
    {0, 2, 29, 1721117 - 2440588},
};

TEST(CivilCalendar, JulianDaysFromADateAndBack) {
  for (const DayCase& c : kJulianDayCases) {
    EXPECT_EQ(DaysFromCivil(Calendar::Julian, c.year, c.month, c.day), c.days)
        << c.year << "-" << c.month << "-" << c.day;
    const auto date = CivilFromDays(Calendar::Julian, c.days);
    EXPECT_TRUE(date.year == c.year && date.month == c.month && date.day == c.day) << c.days;
  }
}

// Day by day over the years -33000..33000 (every year a date of the program
// can name, and more), with each calendar's rule written out here: each
// date's count is one more than the last, and the count gives the date back.
// The walk itself is the independent count; it is anchored at 1970-01-01
// (day 0 in both calendars' numbering: Julian 1969-12-19).
void WalkEveryDay(Calendar calendar) {
  const bool julian = calendar == Calendar::Julian;
  const auto leap = [julian](std::int64_t y) {
    const std::int64_t r4 = ((y % 4) + 4) % 4, r100 = ((y % 100) + 100) % 100,
                       r400 = ((y % 400) + 400) % 400;
    return r4 == 0 && (julian || r100 != 0 || r400 == 0);
  };
  constexpr int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const auto next = [&](std::int64_t& year, int& month, int& day) {
    if (++day > kLength[month - 1] + (month == 2 && leap(year) ? 1 : 0)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  };
  // From the anchor, count forward to the start of the walk's range first.
  std::int64_t year = julian ? 1969 : 1970;
  int month = julian ? 12 : 1, day = julian ? 19 : 1;
  std::int64_t days = 0;
  const auto previous = [&](std::int64_t& y, int& m, int& d) {
    if (--d < 1) {
      if (--m < 1) {
        m = 12;
        --y;
      }
      d = kLength[m - 1] + (m == 2 && leap(y) ? 1 : 0);
    }
  };
  while (year > -33000 || month != 1 || day != 1) {
    previous(year, month, day);
    --days;
  }
  while (year <= 33000) {
    ASSERT_EQ(DaysFromCivil(calendar, year, month, day), days)
        << (julian ? "Julian " : "Gregorian ") << year << "-" << month << "-" << day;
    const auto date = CivilFromDays(calendar, days);
    ASSERT_TRUE(date.year == year && date.month == month && date.day == day)
        << (julian ? "Julian day " : "Gregorian day ") << days;
    ASSERT_EQ(DaysInMonth(calendar, year, 2), leap(year) ? 29 : 28) << year;
    ++days;
    next(year, month, day);
  }
}

TEST(CivilCalendar, EveryGregorianDayFollowsTheLast) { WalkEveryDay(Calendar::Gregorian); }
TEST(CivilCalendar, EveryJulianDayFollowsTheLast) { WalkEveryDay(Calendar::Julian); }

// The reform: Julian 1582-10-04 is followed by Gregorian 1582-10-15; a date
// is read in the Julian calendar up to 1582-10-04 and in the Gregorian from
// 1582-10-05 on (the skipped days count as Gregorian), and a day is named in
// the Gregorian calendar from 1582-10-15 on.
TEST(CivilCalendar, SwitchesAtTheReform) {
  struct Case {
    std::int64_t year, month, day;
    Calendar read;
    bool skipped;
  };
  const Case cases[] = {
      {1582, 10, 4, Calendar::Julian, false},    {1582, 10, 5, Calendar::Gregorian, true},
      {1582, 10, 14, Calendar::Gregorian, true}, {1582, 10, 15, Calendar::Gregorian, false},
      {1582, 9, 30, Calendar::Julian, false},    {1582, 11, 1, Calendar::Gregorian, false},
      {1583, 1, 1, Calendar::Gregorian, false},  {-44, 3, 15, Calendar::Julian, false},
      // Fields outside their ranges are taken as they come: 1582-09-99 is read
      // as Julian, 1581-13-01 likewise.
      {1582, 9, 99, Calendar::Julian, false},    {1581, 13, 1, Calendar::Julian, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CalendarOfDate(c.year, c.month, c.day), c.read) << c.year << "-" << c.month << "-"
                                                              << c.day;
    EXPECT_EQ(IsSkippedByTheReform(c.year, static_cast<int>(c.month), static_cast<int>(c.day)),
              c.skipped)
        << c.year << "-" << c.month << "-" << c.day;
  }
  const std::int64_t first = DaysFromCivil(Calendar::Gregorian, 1582, 10, 15);
  EXPECT_EQ(first, 2299160 - 2440587);  // JD 2299160.5 at 0h
  EXPECT_EQ(CalendarOfDay(first), Calendar::Gregorian);
  EXPECT_EQ(CalendarOfDay(first - 1), Calendar::Julian);
  const auto lastJulian = CivilFromDays(CalendarOfDay(first - 1), first - 1);
  EXPECT_TRUE(lastJulian.year == 1582 && lastJulian.month == 10 && lastJulian.day == 4);
}

}  // namespace
