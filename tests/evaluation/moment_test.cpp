// The evaluation of a moment: Julian Days, equation of time, the Universal Time
// in the calendar of its day, and the day limit of the entry.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "astro/earth.hpp"
#include "astro/nutation.hpp"
#include "evaluation/moment.hpp"
#include "evaluation/texts.hpp"
#include "platform/error.hpp"

namespace {

using evaluation::Moment;
using evaluation::Offset;
using evaluation::Calendar;

class Evaluation : public ::testing::Test {};

TEST_F(Evaluation, JulianDaysAndEquationOfTime) {
  // J2000.0: JD 2451545.0 exactly; the equation of time of that instant is
  // -3.281229 minutes (Meeus's method, worked independently).
  const auto noon = evaluation::Evaluate(Moment{{2000, 1, 1, 12, 0, 0}, Offset{0}});
  EXPECT_EQ(noon.jd, 2451545.0);
  EXPECT_EQ(noon.mjd, 51544.5);
  EXPECT_NEAR(noon.equationOfTime, -3.281229, 1e-6);

  // The same instant read two hours east: the same numbers.
  const auto east = evaluation::Evaluate(Moment{{2000, 1, 1, 14, 0, 0}, Offset{7200}});
  EXPECT_EQ(east.jd, 2451545.0);
  EXPECT_EQ(east.equationOfTime, noon.equationOfTime);

  // 10:00 is a hair below the exact value in a double; MJD 60384.18767361111
  // for 04:30:15 at zone 0 and 06:30:15 at zone 2 alike.
  EXPECT_EQ(evaluation::Evaluate(Moment{{2024, 3, 15, 10, 0, 0}, Offset{0}}).jd, 2460384.9166666665);
  EXPECT_EQ(evaluation::Evaluate(Moment{{2024, 3, 15, 6, 30, 15}, Offset{7200}}).mjd, 60384.18767361111);
  EXPECT_EQ(evaluation::Evaluate(Moment{{2024, 3, 15, 4, 30, 15}, Offset{0}}).mjd, 60384.18767361111);

  // Meeus, example 28.b: 1992-10-13 0h, E = 13.70940 minutes.
  EXPECT_NEAR(evaluation::Evaluate(Moment{{1992, 10, 13, 0, 0, 0}, Offset{0}}).equationOfTime, 13.709405,
              1e-6);
}

struct UtCase {
  const char* name;
  Moment moment;
  const char* label;
  Calendar calendar;
};

// The window's UT label for the same entries: the Julian calendar before
// 1582-10-15 00:00 UT, the Gregorian from then on.
const UtCase kUtCases[] = {
    {"whole hour", {{2024, 3, 15, 10, 0, 0}, Offset{0}}, "UT = 10:00:00  2024.03.15", Calendar::Gregorian},
    {"half-hour zone", {{2024, 3, 15, 10, 0, 0}, Offset{19800}}, "UT = 04:30:00  2024.03.15",
     Calendar::Gregorian},
    {"negative zone", {{2000, 1, 1, 0, 0, 0}, Offset{-3600}}, "UT = 01:00:00  2000.01.01",
     Calendar::Gregorian},
    {"back into the old year", {{2024, 1, 1, 0, 30, 0}, Offset{3600}}, "UT = 23:30:00  2023.12.31",
     Calendar::Gregorian},
    {"last Julian day", {{1582, 10, 4, 0, 0, 0}, Offset{0}}, "UT = 00:00:00  1582.10.04", Calendar::Julian},
    {"first Gregorian day", {{1582, 10, 15, 0, 0, 0}, Offset{0}}, "UT = 00:00:00  1582.10.15",
     Calendar::Gregorian},
    {"an hour before the reform", {{1582, 10, 15, 0, 0, 0}, Offset{3600}}, "UT = 23:00:00  1582.10.04",
     Calendar::Julian},
    {"Ides of March", {{-44, 3, 15, 12, 0, 0}, Offset{0}}, "UT = 12:00:00  -44.03.15", Calendar::Julian},
    {"Julian leap day", {{1500, 3, 1, 0, 30, 0}, Offset{3600}}, "UT = 23:30:00  1500.02.29",
     Calendar::Julian},
    // The ends of the window's years, a day's zone beyond them: the UT year
    // lies outside 16 bits and is shown whole.
    {"past the last year", {{32767, 12, 31, 23, 0, 0}, Offset{-86400}}, "UT = 23:00:00  32768.01.01",
     Calendar::Gregorian},
    {"last year", {{32767, 12, 31, 23, 0, 0}, Offset{0}}, "UT = 23:00:00  32767.12.31",
     Calendar::Gregorian},
    {"before the first year", {{-32768, 1, 1, 0, 0, 0}, Offset{86400}}, "UT = 00:00:00  -32769.12.31",
     Calendar::Julian},
    {"first year", {{-32768, 1, 1, 0, 0, 0}, Offset{0}}, "UT = 00:00:00  -32768.01.01",
     Calendar::Julian},
};

TEST_F(Evaluation, UniversalTimeInTheCalendarOfItsDay) {
  for (const UtCase& c : kUtCases) {
    const auto result = evaluation::Evaluate(c.moment);
    EXPECT_EQ(evaluation::UtLabelText(result.ut), c.label) << c.name;
    EXPECT_EQ(result.ut.calendar, c.calendar) << c.name;
  }
}

struct LimitCase {
  std::int32_t year, month;
  std::optional<int> days;  // nothing for no month
};

// Julian leap years up to 1582, Gregorian ones after.
const LimitCase kLimitCases[] = {
    {1500, 2, 29}, {1300, 2, 29}, {1582, 2, 28}, {1600, 2, 29}, {1700, 2, 28}, {-44, 2, 29},
    {2023, 2, 28}, {2024, 2, 29}, {2024, 4, 30}, {1582, 10, 31}, {2024, 0, {}},  {2024, 13, {}},
};

TEST(DaysInEntryMonth, FollowsTheCalendarTheEntryIsReadIn) {
  for (const LimitCase& c : kLimitCases) {
    EXPECT_EQ(evaluation::DaysInEntryMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
  }
}

// Julian 4 October 1582 was followed by Gregorian 15 October.
TEST(IsSkippedByTheReform, TheTenDaysBetween) {
  for (int day = 1; day <= 31; ++day) {
    EXPECT_EQ(evaluation::IsSkippedByTheReform(1582, 10, day), day >= 5 && day <= 14) << day;
  }
  EXPECT_FALSE(evaluation::IsSkippedByTheReform(1582, 9, 10));
  EXPECT_FALSE(evaluation::IsSkippedByTheReform(1582, 11, 10));
  EXPECT_FALSE(evaluation::IsSkippedByTheReform(1583, 10, 10));
  EXPECT_FALSE(evaluation::IsSkippedByTheReform(1582 - 65536, 10, 10));
}

TEST(IsWithinMethodYears, MinusTwoThousandToSixThousand) {
  for (const std::int64_t year : {-2000, 0, 2024, 6000}) {
    EXPECT_TRUE(evaluation::IsWithinMethodYears(year)) << year;
  }
  for (const std::int64_t year : {-2001, 6001, -32768, 32767}) {
    EXPECT_FALSE(evaluation::IsWithinMethodYears(year)) << year;
  }
}

// The operands of a local date and time: the date first (its form, the
// entry's years, the month's length in the calendar it is read in, the
// reform's ten days), then the time of day.
TEST(ReadLocalTime, DateThenTimeOrWhyNot) {
  using Reason = evaluation::DateRefusal::Reason;
  using evaluation::LocalTime;
  const struct {
    const char* date;
    std::optional<const char*> time;
    std::optional<LocalTime> local;  // else `reason`
    Reason reason;
    int daysInMonth;  // kNoSuchDay
  } cases[] = {
      {"2024-03-15", "10:00:00", LocalTime{2024, 3, 15, 10, 0, 0}, {}, 0},
      {"2024-03-15", std::nullopt, LocalTime{2024, 3, 15, 0, 0, 0}, {}, 0},
      {"-44-03-15", "12:34:56", LocalTime{-44, 3, 15, 12, 34, 56}, {}, 0},
      {"002024-3-5", "23:59:59", LocalTime{2024, 3, 5, 23, 59, 59}, {}, 0},
      {"-32768-01-01", std::nullopt, LocalTime{-32768, 1, 1, 0, 0, 0}, {}, 0},
      {"32767-12-31", std::nullopt, LocalTime{32767, 12, 31, 0, 0, 0}, {}, 0},
      {"1500-02-29", std::nullopt, LocalTime{1500, 2, 29, 0, 0, 0}, {}, 0},  // Julian leap year
      {"1582-10-04", std::nullopt, LocalTime{1582, 10, 4, 0, 0, 0}, {}, 0},
      {"1582-10-15", std::nullopt, LocalTime{1582, 10, 15, 0, 0, 0}, {}, 0},
      {"32768-01-01", std::nullopt, std::nullopt, Reason::kNotADate, 0},
      {"-32769-12-31", std::nullopt, std::nullopt, Reason::kNotADate, 0},
      {"1234567-01-01", std::nullopt, std::nullopt, Reason::kNotADate, 0},
      {"-123456-01-01", std::nullopt, std::nullopt, Reason::kNotADate, 0},
      {"+2024-03-15", std::nullopt, std::nullopt, Reason::kNotADate, 0},
      {"2024-13-01", std::nullopt, std::nullopt, Reason::kNotADate, 0},
      {"2024-00-01", std::nullopt, std::nullopt, Reason::kNotADate, 0},
      {"2024-01-00", std::nullopt, std::nullopt, Reason::kNotADate, 0},
      {"2024-001-01", std::nullopt, std::nullopt, Reason::kNotADate, 0},
      {"2024-03", std::nullopt, std::nullopt, Reason::kNotADate, 0},
      {"-", std::nullopt, std::nullopt, Reason::kNotADate, 0},
      {"", std::nullopt, std::nullopt, Reason::kNotADate, 0},
      {"1700-02-29", std::nullopt, std::nullopt, Reason::kNoSuchDay, 28},  // Gregorian, not leap
      {"2024-04-31", "10:00:00", std::nullopt, Reason::kNoSuchDay, 30},
      {"1582-10-05", std::nullopt, std::nullopt, Reason::kReformGap, 0},
      {"1582-10-14", std::nullopt, std::nullopt, Reason::kReformGap, 0},
      // The date is refused before the time is read.
      {"2024-13-01", "nonsense", std::nullopt, Reason::kNotADate, 0},
      {"2024-03-15", "24:00:00", std::nullopt, Reason::kNotATime, 0},
      {"2024-03-15", "10:60:00", std::nullopt, Reason::kNotATime, 0},
      {"2024-03-15", "10:00:60", std::nullopt, Reason::kNotATime, 0},
      {"2024-03-15", "10:00", std::nullopt, Reason::kNotATime, 0},
      {"2024-03-15", "1:00:000", std::nullopt, Reason::kNotATime, 0},
      {"2024-03-15", "", std::nullopt, Reason::kNotATime, 0},
  };
  for (const auto& c : cases) {
    const auto read = evaluation::ReadLocalTime(
        c.date, c.time ? std::optional<std::string_view>(*c.time) : std::nullopt);
    const auto* local = std::get_if<LocalTime>(&read);
    ASSERT_EQ(local != nullptr, c.local.has_value()) << c.date;
    if (local != nullptr) {
      EXPECT_EQ(*local, *c.local) << c.date;
      continue;
    }
    const auto& refusal = std::get<evaluation::DateRefusal>(read);
    EXPECT_EQ(refusal.reason, c.reason) << c.date;
    if (c.reason == Reason::kNoSuchDay) {
      EXPECT_EQ(refusal.daysInMonth, c.daysInMonth) << c.date;
      EXPECT_EQ(refusal.read.day, c.daysInMonth + 1) << c.date;  // both one day past the end
    }
  }
}

}  // namespace
