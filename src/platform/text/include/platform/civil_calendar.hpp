#pragma once
// Civil-calendar arithmetic shared by the program's dates: leap rules and month
// lengths of the Julian and the Gregorian calendar, and day counts from a
// Gregorian date and back in closed form. No Qt, no state; all constexpr.
//
// Years are numbered astronomically (year 0 is 1 BC). The day-count algorithms
// are Howard Hinnant's days_from_civil and civil_from_days ("chrono-Compatible
// Low-Level Date Algorithms", 2013), which count in 400-year eras starting on
// March 1 so that the leap day falls at the end of each computed year.
#include <cstdint>

namespace platform::civil {

enum class Calendar { Julian, Gregorian };

struct Date {
  std::int64_t year;
  int month;  // 1..12
  int day;    // 1..31
};

// Floor division, so that negative years and days fall into the right era.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// Julian: every fourth year. Gregorian: every fourth year except the
// centuries that 400 does not divide. Valid for negative years too.
constexpr bool IsLeapYear(Calendar calendar, std::int64_t year) {
  if (FloorDiv(year, 4) * 4 != year) return false;
  if (calendar == Calendar::Julian) return true;
  return FloorDiv(year, 100) * 100 != year || FloorDiv(year, 400) * 400 == year;
}

// Days of `month` (1..12) of `year`; 0 for a month outside 1..12.
constexpr int DaysInMonth(Calendar calendar, std::int64_t year, int month) {
  constexpr int kCommonYear[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return kCommonYear[month - 1] + (month == 2 && IsLeapYear(calendar, year) ? 1 : 0);
}

// Days from 1970-01-01 to the proleptic Gregorian date (negative before it).
// The date must be a real one (see DaysInMonth).
constexpr std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yearOfEra = y - era * 400;                                  // 0..399
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// The proleptic Gregorian date `days` after 1970-01-01 (before it if negative).
constexpr Date CivilFromDays(std::int64_t days) {
  const std::int64_t z = days + 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t dayOfEra = z - era * 146097;                                // 0..146096
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // 0..399
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;  // 0..11, from March
  const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return Date{yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace platform::civil
