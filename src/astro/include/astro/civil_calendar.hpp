#pragma once
// The proleptic civil calendars of the program, in one place: leap rules and
// month lengths of the Julian and the Gregorian calendar, day counts from a
// date and back in closed form, and the switch from one to the other at the
// reform of 1582. The core, the evaluation and the runtime's date values all
// count days here. Pure arithmetic; all constexpr.
//
// Years are numbered astronomically (year 0 is 1 BC). Days are counted from
// 1970-01-01 (Gregorian), day 0, in both calendars: the same day has the same
// number whatever calendar names it, and its Julian Day at 0h UT is
// days + 2440587.5. The day-count algorithms are Howard Hinnant's
// days_from_civil and civil_from_days ("chrono-Compatible Low-Level Date
// Algorithms", 2013), which count in eras (400 Gregorian or 4 Julian years)
// starting on March 1 so that the leap day falls at the end of each computed
// year; the Julian ones are the same with the era of 4 years.
#include <cstdint>
#include <optional>

namespace astro::civil {

enum class Calendar { Julian, Gregorian };

struct Date {
  std::int64_t year;
  int month;  // 1..12
  int day;    // 1..31
};

// Division rounding toward minus infinity, so that negative years and days
// fall into the right era. `b` must not be 0.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// Julian: every fourth year. Gregorian: every fourth year except the
// centuries that 400 does not divide. Any year, negative ones included.
constexpr bool IsLeapYear(Calendar calendar, std::int64_t year) {
  if (FloorDiv(year, 4) * 4 != year) return false;
  if (calendar == Calendar::Julian) return true;
  return FloorDiv(year, 100) * 100 != year || FloorDiv(year, 400) * 400 == year;
}

// Days of `month` (1..12) of `year`; nothing for a month outside 1..12.
constexpr std::optional<int> DaysInMonth(Calendar calendar, std::int64_t year, int month) {
  constexpr int kCommonYear[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return std::nullopt;
  return kCommonYear[month - 1] + (month == 2 && IsLeapYear(calendar, year) ? 1 : 0);
}

namespace detail {
// Day of the year counted from March 1 (0..365) of a month 1..12 and day.
constexpr std::int64_t DayOfMarchYear(int month, int day) {
  return (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
}
// The date of day `dayOfYear` (0..365) of the March year of astronomical year
// `marchYear` (which begins on March 1 of that year).
constexpr Date FromMarchYear(std::int64_t marchYear, std::int64_t dayOfYear) {
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;  // 0..11, from March
  const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return Date{marchYear + (month <= 2 ? 1 : 0), month, day};
}
}  // namespace detail

// Days from 1970-01-01 to the date in `calendar` (negative before it). The
// date must be a real one (see DaysInMonth); the year within +-2^50.
constexpr std::int64_t DaysFromCivil(Calendar calendar, std::int64_t year, int month, int day) {
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t dayOfYear = detail::DayOfMarchYear(month, day);
  if (calendar == Calendar::Julian) {
    const std::int64_t era = FloorDiv(y, 4);
    const std::int64_t yearOfEra = y - era * 4;  // 0..3
    return era * 1461 + yearOfEra * 365 + dayOfYear - 719470;
  }
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yearOfEra = y - era * 400;  // 0..399
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// The date in `calendar` of the day `days` after 1970-01-01 (before it if
// negative); `days` within +-2^50.
constexpr Date CivilFromDays(Calendar calendar, std::int64_t days) {
  if (calendar == Calendar::Julian) {
    const std::int64_t z = days + 719470;
    const std::int64_t era = FloorDiv(z, 1461);
    const std::int64_t dayOfEra = z - era * 1461;                         // 0..1460
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460) / 365;    // 0..3
    return detail::FromMarchYear(yearOfEra + era * 4, dayOfEra - 365 * yearOfEra);
  }
  const std::int64_t z = days + 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t dayOfEra = z - era * 146097;  // 0..146096
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // 0..399
  return detail::FromMarchYear(yearOfEra + era * 400,
                               dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100));
}

// The Gregorian calendar, the one of the runtime's date values.
constexpr std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  return DaysFromCivil(Calendar::Gregorian, year, month, day);
}
constexpr Date CivilFromDays(std::int64_t days) {
  return CivilFromDays(Calendar::Gregorian, days);
}

// The reform of 1582: Thursday 4 October (Julian) was followed by Friday 15
// October (Gregorian). kReformDay is 1582-10-15, the first Gregorian day; its
// Julian Day at 0h is kReformDay + 2440587.5 = 2299160.5.
inline constexpr std::int64_t kReformDay = DaysFromCivil(Calendar::Gregorian, 1582, 10, 15);
static_assert(DaysFromCivil(Calendar::Julian, 1582, 10, 4) + 1 == kReformDay);

// The calendar a date given as year, month and day is read in: Julian up to
// 1582-10-04, Gregorian after it, decided on year * 10000 + month * 100 + day
// (formed in 64 bits, so no argument wraps) before any adjustment of the
// month, so the ten days 1582-10-05..14 that never existed count as Gregorian
// and fields outside their usual ranges are taken as they are.
inline constexpr std::int64_t kLastJulianDateKey = 15821004;
constexpr Calendar CalendarOfDate(std::int64_t year, std::int64_t month, std::int64_t day) {
  return year * 10000 + month * 100 + day > kLastJulianDateKey ? Calendar::Gregorian
                                                              : Calendar::Julian;
}

// The calendar in which the day `days` after 1970-01-01 is named: Gregorian
// from kReformDay on, Julian before it.
constexpr Calendar CalendarOfDay(std::int64_t days) {
  return days >= kReformDay ? Calendar::Gregorian : Calendar::Julian;
}

// True for the dates 1582-10-05 to 1582-10-14, which the reform skipped.
constexpr bool IsSkippedByTheReform(std::int64_t year, int month, int day) {
  return year == 1582 && month == 10 && day >= 5 && day <= 14;
}

}  // namespace astro::civil
