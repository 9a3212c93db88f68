#pragma once
// Julian Day and calendar conversion.
// Meeus, Astronomical Algorithms, 2nd ed., chapter 7.
#include <cstdint>

#include "astro/civil_calendar.hpp"
#include "astro/constants.hpp"

namespace astro {

// Local civil date and time read in the zone `zone` (hours east of Greenwich,
// local = UT + zone). Julian calendar up to 1582-10-04, Gregorian after it
// (test on year*10000 + month*100 + day before the Jan/Feb adjustment).
// Arguments need not be in their usual ranges; they enter linearly.
// Returns the Modified Julian Day (JD - 2400000.5) or the Julian Day, in days
// of Universal Time, which the rest of the core takes as Terrestrial Time.
double DateTimeToMJD(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                     std::int32_t minute, std::int32_t second, double zone);
double DateTimeToJD(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                    std::int32_t minute, std::int32_t second, double zone);

// A calendar date and a time of day. The year is the true one, in
// astronomical numbering (0 is 1 BC).
struct CivilDateTime {
  std::int32_t year;
  std::int32_t month;   // 1..12
  std::int32_t day;     // 1..31
  std::int32_t hour;    // 0..23
  std::int32_t minute;  // 0..59
  std::int32_t second;  // 0..59
};

// Given a Julian Day in days, the calendar date and time of day: proleptic
// Gregorian with `gregorian`, proleptic Julian without; the time of day
// rounded to the nearest whole second (carrying into the date), counted from
// JD + 0.5 in extended precision, the date by the integer civil calendar. A
// JD that names no date (NaN, infinite, beyond 1e15 days either way) gives
// INT32_MIN for year, month and day and 00:00:00; so does a year beyond 32
// bits. Any double JD returns.
CivilDateTime JDToDateTime(double jd, bool gregorian);

// The calendar reform of 1582: 1582-10-04 (Julian) was followed by
// 1582-10-15 (Gregorian). JD 2299160.5 is 1582-10-15 00:00 UT.
inline constexpr double kGregorianReformJD = 2299160.5;
static_assert(kGregorianReformJD == static_cast<double>(civil::kReformDay) + kUnixEpochJd);

// True when the moment of `jd` (UT) lies on or after 1582-10-15 00:00 UT, from
// which on dates are given in the Gregorian calendar; before it, in the Julian
// one. Meeus, Astronomical Algorithms, chapter 7.
bool IsGregorianJD(double jd);

}  // namespace astro
