// Julian Day and calendar conversion: exact doubles where the results are
// whole or binary fractions, and the day counts of both proleptic calendars.
#include "astro/calendar.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "test_support.hpp"

namespace {

using astro_test::GregorianMJD;
using astro_test::IsGregorianLeap;
using astro_test::IsJulianLeap;
using astro_test::JulianMJD;
using astro_test::MonthDays;

// The fields stand in the parameter order of DateTimeToMJD and DateTimeToJD and are bound by no
// range: the tests below also use month 0, hour 24 and the 32-bit extremes. The zone is in hours
// and is subtracted, so 06:30:15 in zone 2 is the same moment as 04:30:15 in zone 0.
struct Moment {
  std::int32_t year, month, day, hour, minute, second;
  double zone;
};

std::ostream& operator<<(std::ostream& os, const Moment& m) {
  return os << m.year << '-' << m.month << '-' << m.day << ' ' << m.hour << ':' << m.minute << ':'
            << m.second << " zone " << m.zone;
}

// One table row serves both functions: the expected Julian Day is derived from `mjd`, so only that
// number has to be given.
struct DayCountCase {
  const char* what;
  Moment moment;
  double mjd;  // bit-exact (within 1 ulp where long double is not x87)
};

// Prints the label alone, so a failing parameter shows up by its description; the failure message
// adds the moment itself.
std::ostream& operator<<(std::ostream& os, const DayCountCase& c) { return os << c.what; }

class DayCount : public ::testing::TestWithParam<DayCountCase> {};

// MJD bit-exact, and JD exactly MJD + 2400000.5.
TEST_P(DayCount, GivesTheModifiedAndTheJulianDay) {
  const auto& [what, m, mjd] = GetParam();
  EXPECT_TRUE(astro_test::IsExtendedResult(
      astro::DateTimeToMJD(m.year, m.month, m.day, m.hour, m.minute, m.second, m.zone), mjd))
      << m;
  // The expected sum is itself rounded to a double. Near 2.4 million neighbouring doubles lie
  // 2^-31 day apart, about 40 microseconds, so the Julian Day holds less of the time of day than
  // the MJD above.
  EXPECT_TRUE(astro_test::IsExtendedResult(
      astro::DateTimeToJD(m.year, m.month, m.day, m.hour, m.minute, m.second, m.zone),
      mjd + 2400000.5))
      << m;
}

// Many rows come in pairs that must give one number: month 0 of 2024 and December 2023 both give
// 60293, and 1582-10-10, counted back five days from the first Gregorian day, meets Julian 09-30
// at -100845. In the early years the offsets are plain day counts back from JD 0: 1461 is four
// years with one leap day, and 1767 adds the 306 days from 1 March to 1 January. The tests are
// named by index because the labels hold spaces, which a gtest name may not.
INSTANTIATE_TEST_SUITE_P(
    Calendar, DayCount,
    ::testing::Values(
        DayCountCase{"J2000", {2000, 1, 1, 12, 0, 0, 0}, 51544.5},
        DayCountCase{"MJD epoch", {1858, 11, 17, 0, 0, 0, 0}, 0.0},
        DayCountCase{"JD epoch", {-4712, 1, 1, 12, 0, 0, 0}, -2400000.5},
        DayCountCase{"last Julian day", {1582, 10, 4, 0, 0, 0, 0}, -100841.0},
        DayCountCase{"first Gregorian day", {1582, 10, 15, 0, 0, 0, 0}, -100840.0},
        DayCountCase{"skipped day read as Gregorian", {1582, 10, 10, 0, 0, 0, 0}, -100845.0},
        DayCountCase{"Gregorian 1582-10-10 is Julian 09-30", {1582, 9, 30, 0, 0, 0, 0}, -100845.0},
        DayCountCase{"zone +2", {2024, 3, 15, 6, 30, 15, 2}, 60384.18767361111},
        DayCountCase{"zone 0", {2024, 3, 15, 4, 30, 15, 0}, 60384.18767361111},
        DayCountCase{"month 0 is December before", {2024, 0, 15, 0, 0, 0, 0}, 60293.0},
        DayCountCase{"December", {2023, 12, 15, 0, 0, 0, 0}, 60293.0},
        DayCountCase{"day 0 is the last day before", {2024, 1, 0, 0, 0, 0, 0}, 60309.0},
        DayCountCase{"December 31", {2023, 12, 31, 0, 0, 0, 0}, 60309.0},
        DayCountCase{"February 30", {2024, 2, 30, 0, 0, 0, 0}, 60370.0},
        DayCountCase{"March 1", {2024, 3, 1, 0, 0, 0, 0}, 60370.0},
        DayCountCase{"hour 24", {2024, 3, 14, 24, 0, 0, 0}, 60384.0},
        DayCountCase{"zone 5.5 back to midnight", {2024, 3, 15, 5, 30, 0, 5.5}, 60384.0},
        // Years before -4716: the Julian term's dividend is negative.
        DayCountCase{"Julian leap year -4716", {-4716, 1, 1, 12, 0, 0, 0}, -2400000.5 - 1461},
        DayCountCase{"Julian common year -4713", {-4713, 1, 1, 12, 0, 0, 0}, -2400000.5 - 365},
        DayCountCase{"March of -4717", {-4717, 3, 1, 12, 0, 0, 0}, -2400000.5 - 1767},
        DayCountCase{"leap day of -4720",
                     {-4720, 2, 29, 0, 0, 0, 0},
                     static_cast<double>(JulianMJD(-4720, 2, 29))}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(DateTimeToJD, LandsJustBelowTenOClock) {
  // The extended reciprocal of 24 carries 10 h a hair below 10/24 of a day.
  EXPECT_TRUE(astro_test::IsExtendedResult(astro::DateTimeToJD(2024, 3, 15, 10, 0, 0, 0),
                                           2460384.9166666665));
  // Zone 5.5 leaves 4.5 h, which is 0.1875 of a day, a binary fraction, so the expected value is
  // exact here, unlike 10/24 above.
  EXPECT_TRUE(astro_test::IsExtendedResult(astro::DateTimeToJD(2024, 3, 15, 10, 0, 0, 5.5),
                                           2460384.6875));
}

// Every year of the 16-bit range follows its proleptic calendar: Julian up to
// 1582-10-04, Gregorian after; checked on the days where the leap rules bite.
TEST(DateTimeToMJD, CountsDaysOfBothCalendarsInEveryYear) {
  for (std::int64_t year = -32768; year <= 32767; ++year) {
    for (const auto& [month, day] : {std::pair{1u, 1u}, std::pair{2u, 28u}, std::pair{2u, 29u},
                                     std::pair{3u, 1u}, std::pair{7u, 16u}, std::pair{12u, 31u}}) {
      // The date packed into one number, so that one comparison places it: 1582-07-16 gives
      // 15820716 and is Julian, 1582-12-31 gives 15821231 and is Gregorian. The 64-bit year keeps
      // the sum signed; with a 32-bit one the unsigned month and day would turn a negative year
      // into a huge positive number, read as Gregorian.
      const bool gregorian = year * 10000 + month * 100 + day > 15821004;
      // 29 February is tried only where the calendar in force has it: 1500 keeps it as a Julian
      // leap year, 1700 drops it.
      if (month == 2 && day == 29 && !(gregorian ? IsGregorianLeap(year) : IsJulianLeap(year))) {
        continue;
      }
      const std::int64_t expected =
          gregorian ? GregorianMJD(year, month, day) : JulianMJD(year, month, day);
      const double mjd =
          astro::DateTimeToMJD(static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
                               static_cast<std::int32_t>(day), 0, 0, 0, 0.0);
      // At 0h in zone 0 the count is a whole number, which a double holds exactly, so no tolerance
      // is needed. The assertion ends the test at the first wrong day instead of reporting
      // thousands.
      ASSERT_EQ(mjd, static_cast<double>(expected)) << year << '-' << month << '-' << day;
    }
  }
}

// JD == MJD + 2400000.5 in double arithmetic for any arguments, and no
// argument, however far outside its range, overflows (the sanitizer build
// checks the 32-bit arithmetic).
TEST(DateTimeToJD, IsTheModifiedDayPlusTheOffsetForAnyArguments) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // The first two rows push every field to its limit at once, with zones far beyond any day count;
  // the others mix signs and overshoot each field modestly, and 0.1 is a zone with no exact binary
  // form.
  std::vector<Moment> moments{
      {kMax, kMax, kMax, kMax, kMax, kMax, 1e300},
      {kMin, kMin, kMin, kMin, kMin, kMin, -1e300},
      {-32768, -5, 400, -30, 70, -1, -13.25},
      {32767, 14, -40, 100, -100, 86400, 14.0},
      {0, 0, 0, 0, 0, 0, 0.0},
      {1, 1, 1, 0, 0, 0, 0.1},
  };
  std::mt19937 random(20240315);
  for (int i = 0; i < 2000; ++i) {
    // Draws from low to high, both included: pick(-30, 30) adds a remainder of 0 to 60 to -30. The
    // remainder is taken unsigned, before the cast, so it is never negative; high - low + 1 must
    // fit in 32 signed bits.
    const auto pick = [&](std::int32_t low, std::int32_t high) {
      return low + static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(high - low + 1));
    };
    // The braces fix the order of the draws from left to right, so the seed gives the same moments
    // with every compiler; arguments in parentheses would not promise that. The zone runs from -18
    // to 18 hours in hundredths.
    moments.push_back({pick(-40000, 40000), pick(-30, 30), pick(-100, 100), pick(-48, 48),
                       pick(-200, 200), pick(-100000, 100000), pick(-1800, 1800) / 100.0});
  }
  for (const Moment& m : moments) {
    const double mjd =
        astro::DateTimeToMJD(m.year, m.month, m.day, m.hour, m.minute, m.second, m.zone);
    const double jd =
        astro::DateTimeToJD(m.year, m.month, m.day, m.hour, m.minute, m.second, m.zone);
    // Compares the two functions with each other, not with a known date, and demands the very same
    // double. A NaN from either would fail too, since it equals nothing.
    ASSERT_EQ(jd, mjd + 2400000.5) << m;
  }
}

struct CalendarDate {
  std::int32_t year, month, day, hour, minute, second;
  bool operator==(const CalendarDate&) const = default;
};

std::ostream& operator<<(std::ostream& os, const CalendarDate& d) {
  return os << d.year << '-' << d.month << '-' << d.day << ' ' << d.hour << ':' << d.minute << ':'
            << d.second;
}

// Copies the result into the local type, so that one EXPECT_EQ compares all six fields and prints
// both dates when they differ.
CalendarDate ToDate(double jd, bool gregorian) {
  const astro::CivilDateTime t = astro::JDToDateTime(jd, gregorian);
  return CalendarDate{t.year, t.month, t.day, t.hour, t.minute, t.second};
}

// `gregorian` chooses the calendar in which the day is named; it does not follow from `jd`. The
// same 2299159.5 is 14 October in one calendar and 4 October in the other.
struct DateCase {
  const char* what;
  double jd;
  bool gregorian;
  CalendarDate expected;
};

std::ostream& operator<<(std::ostream& os, const DateCase& c) { return os << c.what; }

class DateOfJulianDay : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateOfJulianDay, GivesTheCalendarDateAndTime) {
  const DateCase& c = GetParam();
  EXPECT_EQ(ToDate(c.jd, c.gregorian), c.expected) << "JD " << c.jd;
}

// One second in days, about 25,000 steps between neighbouring doubles at today's Julian Days, so
// the tenths of a second added below survive the rounding.
constexpr double kSecond = 1.0 / 86400.0;

// A Julian Day begins at noon, so midnights end in .5 and JD -0.75 is a quarter of a day before
// the midnight at -0.5: 18:00 on the day before. The rounding rows start from 23:59:59.9 or
// 23:59:59.8, where the nearest second belongs to the next day or year. In the computed rows,
// 2400000.5 added to an MJD gives 0h, 2400000.75 gives 06:00 and 2400001.0 gives noon.
INSTANTIATE_TEST_SUITE_P(
    Calendar, DateOfJulianDay,
    ::testing::Values(
        DateCase{"J2000", 2451545.0, true, {2000, 1, 1, 12, 0, 0}},
        DateCase{"reform day, Gregorian", 2299159.5, true, {1582, 10, 14, 0, 0, 0}},
        DateCase{"reform day, Julian", 2299159.5, false, {1582, 10, 4, 0, 0, 0}},
        // A double a hair below 10 h still gives 10:00:00, and so does an
        // exact 04:30 that the reciprocal of 24 would carry below.
        DateCase{"just below 10 h", 2460384.9166666665, true, {2024, 3, 15, 10, 0, 0}},
        DateCase{"exact 04:30", 2460384.6875, true, {2024, 3, 15, 4, 30, 0}},
        DateCase{"noon", 2460385.0, true, {2024, 3, 15, 12, 0, 0}},
        DateCase{"0.4 s rounds down", 2460385.0 + 0.4 * kSecond, true, {2024, 3, 15, 12, 0, 0}},
        DateCase{"0.6 s rounds up", 2460385.0 + 0.6 * kSecond, true, {2024, 3, 15, 12, 0, 1}},
        DateCase{"rounding carries into the day",
                 2460384.5 - 0.1 * kSecond,
                 true,
                 {2024, 3, 15, 0, 0, 0}},
        DateCase{"rounding carries into the year",
                 2460310.5 - 0.2 * kSecond,
                 true,
                 {2024, 1, 1, 0, 0, 0}},
        DateCase{"last second of a year", 2460310.5 - kSecond, true, {2023, 12, 31, 23, 59, 59}},
        // Before year 1 and before JD 0.
        DateCase{"Gregorian, where a quarter of a negative century matters",
                 77528.0,
                 true,
                 {-4500, 3, 1, 12, 0, 0}},
        DateCase{"JD 0", 0.0, false, {-4712, 1, 1, 12, 0, 0}},
        DateCase{"negative JD, Julian", -0.75, false, {-4713, 12, 31, 18, 0, 0}},
        DateCase{"midnight before JD 0", -0.5, false, {-4712, 1, 1, 0, 0, 0}},
        DateCase{"negative JD at midnight", -1.5, false, {-4713, 12, 31, 0, 0, 0}},
        DateCase{"negative JD, first of a month", -31.5, false, {-4713, 12, 1, 0, 0, 0}},
        DateCase{"negative JD, Gregorian", -1.0, true, {-4713, 11, 23, 12, 0, 0}},
        DateCase{"year -32768",
                 static_cast<double>(JulianMJD(-32768, 1, 1)) + 2400000.5,
                 false,
                 {-32768, 1, 1, 0, 0, 0}},
        // Past 16 bits the year comes back whole.
        DateCase{"year 32768",
                 static_cast<double>(GregorianMJD(32768, 1, 1)) + 2400000.5,
                 true,
                 {32768, 1, 1, 0, 0, 0}},
        DateCase{"year -1000000, Julian",
                 static_cast<double>(JulianMJD(-1000000, 3, 1)) + 2400001.0,
                 false,
                 {-1000000, 3, 1, 12, 0, 0}},
        DateCase{"year 1000000, Gregorian",
                 static_cast<double>(GregorianMJD(1000000, 12, 31)) + 2400000.75,
                 true,
                 {1000000, 12, 31, 6, 0, 0}}),
    [](const auto& info) { return std::to_string(info.index); });

// Every year of the 16-bit range and a little beyond, negative Julian Days
// included, in both calendars, on the days where the leap rules bite, at 06:00.
TEST(JDToDateTime, GivesProlepticDatesInEveryYear) {
  for (std::int64_t year = -33000; year <= 33000; ++year) {
    // The caller picks the calendar, so each one is checked over the whole range, on both sides of
    // the reform.
    for (const bool gregorian : {false, true}) {
      const bool leap = gregorian ? IsGregorianLeap(year) : IsJulianLeap(year);
      for (const auto& [month, day] : {std::pair{1u, 1u}, std::pair{2u, 28u}, std::pair{2u, 29u},
                                       std::pair{3u, 1u}, std::pair{12u, 31u}}) {
        if (day > MonthDays(month, leap)) continue;
        const std::int64_t mjd =
            gregorian ? GregorianMJD(year, month, day) : JulianMJD(year, month, day);
        // The half turns the day number into the midnight's Julian Day and the quarter adds six
        // hours. Both are binary fractions, so the sum is exact. MJD -2400002 becomes -1.25, which
        // must still be read as 06:00 of its own day, where cutting the fraction towards zero
        // would go wrong.
        const double jd = static_cast<double>(mjd) + 2400000.5 + 0.25;
        const CalendarDate expected{static_cast<std::int32_t>(year),
                                    static_cast<std::int32_t>(month),
                                    static_cast<std::int32_t>(day),
                                    6,
                                    0,
                                    0};
        ASSERT_EQ(ToDate(jd, gregorian), expected)
            << "JD " << jd << (gregorian ? " Gregorian" : " Julian");
      }
    }
  }
}

// Values that no calendar holds still return, with some date and a valid time.
TEST(JDToDateTime, ReturnsForAnyDouble) {
  // C++ leaves the conversion of a NaN, an infinity or a too large double to an integer undefined,
  // so such values need handling before any cast. 1e15 days is finite but lies some 2.7 million
  // million years away, more than a 32-bit year can hold; denorm_min is in effect JD 0.
  for (const double jd :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), 1e300, -1e300, 1e15, -1e15,
        std::numeric_limits<double>::denorm_min()}) {
    for (const bool gregorian : {false, true}) {
      // Year, month and day are left unchecked, as no date is right for these values; only the
      // time has a range to keep. EXPECT lets the remaining values run after a failure.
      const CalendarDate d = ToDate(jd, gregorian);
      EXPECT_TRUE(d.hour >= 0 && d.hour < 24) << jd;
      EXPECT_TRUE(d.minute >= 0 && d.minute < 60) << jd;
      EXPECT_TRUE(d.second >= 0 && d.second < 60) << jd;
    }
  }
}

}  // namespace
